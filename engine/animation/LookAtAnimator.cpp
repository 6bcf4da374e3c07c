/*
 * Works out the look's strength and point afresh from target and weight on each call.
 */
#include "engine/animation/LookAtAnimator.h"

#include <algorithm>
#include <cmath>

namespace engine {

float LookAtAnimator::EffectiveWeight() const {
    if (!isActiveAndEnabled() || target.Get() == nullptr || !std::isfinite(weight)) return 0.0f;
    return std::clamp(weight, 0.0f, 1.0f);
}

std::optional<Vec3> LookAtAnimator::LookPoint() const {
    if (!IsLooking()) return std::nullopt;
    // IsLooking has already ruled out a null target here.
    return target->transform().position();
}

}  // namespace engine
