#pragma once
// What every mover shares: when its patrol starts and how fast each leg may go.
#include "engine/core/Component.h"
#include "engine/support/Math.h"

namespace game {

class BaseMoveController : public engine::Component {
public:
    bool canMove = false;              // set once the patrol has started
    float delayStartMovement = 0.0f;   // seconds from the first frame to the start
    engine::Vec2 randomMovementSpeed{0.0f, 0.0f};  // units per second, drawn per leg, both ends included
};

}  // namespace game
