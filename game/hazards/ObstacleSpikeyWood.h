#pragma once
// Marks a piece of spiky wood; its killing is done by the DamageObject beside it.
#include "engine/core/Component.h"

namespace game {

class ObstacleSpikeyWood : public engine::Component {};

}  // namespace game
