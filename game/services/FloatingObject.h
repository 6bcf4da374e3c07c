#pragma once
// Floats an object up and down between two heights for as long as it lives: a linear leg up
// to the second height, an eased-in leg down to the first, and so on. Started once, at the
// first frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/support/Math.h"

namespace game {

class FloatingObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> objectToFloating;
    engine::Vec2 floatTargetPos{0.0f, 0.0f};  // x, y: the two height offsets from the start
    float floatSpeed = 0.0f;                  // seconds per leg
    bool isGoingUp = false;                   // which leg comes next

    void OnFirstFrame() override;

private:
    void NextLeg();
    void LegDone();

    engine::Vec3 pointA_{0.0f, 0.0f, 0.0f};
    engine::Vec3 pointB_{0.0f, 0.0f, 0.0f};
};

}  // namespace game
