/*
 * Chains tweens end to end: each finished leg flips the direction and starts the next, from end
 * points fixed once at the first frame.
 */
#include "game/services/FloatingObject.h"

#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "engine/tween/Tween.h"

namespace game {

void FloatingObject::OnFirstFrame() {
    engine::GameObject* target = objectToFloating.Get();
    if (target == nullptr) {
        engine::Log::Warning("FloatingObject on \"" + gameObject().name + "\": no objectToFloating; nothing floats");
        return;
    }
    const engine::Vec3 p = target->transform().position();
    // From a height of 2, offsets of -0.5 and 1 give end points at 1.5 and 3.
    pointA_ = p + engine::Vec3(0.0f, floatTargetPos.x, 0.0f);
    pointB_ = p + engine::Vec3(0.0f, floatTargetPos.y, 0.0f);
    NextLeg();
}

void FloatingObject::NextLeg() {
    engine::GameObject* target = objectToFloating.Get();
    // With the target gone no new tween starts, which ends the chain.
    if (target == nullptr) return;
    const bool up = isGoingUp;
    engine::Tween::Move(target->transform(), up ? pointB_ : pointA_, floatSpeed)
        .SetEase(up ? engine::Ease::Linear : engine::Ease::InSine)
        .OnComplete(engine::WeakCallback(this, &FloatingObject::LegDone));
}

void FloatingObject::LegDone() {
    isGoingUp = !isGoingUp;
    NextLeg();
}

}  // namespace game
