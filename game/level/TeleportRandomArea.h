#pragma once
// Marks an area that scenes teleport to; it has no behaviour of its own.
#include "engine/core/Component.h"

namespace game {

class TeleportRandomArea : public engine::Component {};

}  // namespace game
