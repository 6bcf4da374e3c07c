#pragma once
// Marks a decoration object: the level run's authoring find collects these into the list
// that the decoration setting shows or hides.
#include "engine/core/Component.h"

namespace game {

class DecorationTag : public engine::Component {};

}  // namespace game
