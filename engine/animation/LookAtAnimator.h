#pragma once
// Turns a model's head toward a target on top of its animation. Headless there is no head to
// bend, so it is data a front end draws from: the target, how strongly it looks (weight) and
// whether it looks at all (the component's enabled switch).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/support/Math.h"

namespace engine {

class LookAtAnimator : public Component {
public:
    Ref<GameObject> target;
    float weight = 1.0f;  // 0: the animation alone; 1: looking fully at the target

    // The weight in force: held in [0, 1], and 0 while switched off, without a live target, or
    // given a value that is no number.
    float EffectiveWeight() const;
    bool IsLooking() const { return EffectiveWeight() > 0.0f; }
    // The world point looked at, while looking.
    std::optional<Vec3> LookPoint() const;
};

}  // namespace engine
