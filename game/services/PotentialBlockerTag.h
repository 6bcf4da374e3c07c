#pragma once
// Marks scenery that may stand between the camera and the player; the camera makes such a
// mesh see-through while it hides the player. It does nothing itself.
#include "engine/core/Component.h"

namespace game {

class PotentialBlockerTag : public engine::Component {};

}  // namespace game
