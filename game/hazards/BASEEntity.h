#pragma once
// The common root of the creatures designers tag as entities; it holds nothing and does nothing.
#include "engine/core/Component.h"

namespace game {

class BASEEntity : public engine::Component {};

}  // namespace game
