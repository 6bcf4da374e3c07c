/*
 * Flies a pooled bullet by its rigid body and ends the flight by a timer. Activation prepares turn
 * speed, target, body and countdown; each physics step then sets the velocity from the current
 * heading and asks TurnToward for the next one. A shot that does not home has a turn speed of 0.
 */
#include "game/hazards/ITEMBullet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/support/Log.h"
#include "game/player/PlayerManager.h"

namespace game {

void ITEMBullet::SetHoming(bool value) {
    homing_ = value;
    // Written here as well as at activation, because a shooter may call this on a bullet that is
    // already flying.
    currentTurnSpeed = homing_ ? turnSpeed : 0.0f;
}

void ITEMBullet::OnActivated() {
    currentTurnSpeed = homing_ ? turnSpeed : 0.0f;
    if (!target) {
        if (PlayerManager* hub = PlayerManager::Instance.Get()) target = &hub->gameObject();
    }
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody>();
    rocketLocalTrans = &transform();
    // A bullet switched off and on within one frame keeps only the new countdown.
    engine::StopRoutine(lifetime_);
    lifetime_ = engine::StartRoutine(*this, LifetimeRoutine(lifeTime));
}

void ITEMBullet::OnDeactivated() {
    engine::StopRoutine(lifetime_);
    lifetime_ = {};
}

engine::Routine ITEMBullet::LifetimeRoutine(float seconds) {
    co_await engine::WaitSeconds{seconds};
    gameObject().SetActive(false);
}

engine::Quat ITEMBullet::TurnToward(const engine::Quat& current, const engine::Quat& desired, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap
    // absorbs rounding above 1.
    const float closeness = std::min(std::abs(engine::Dot(current, desired)), 1.0f);
    // Taking the aim directly also keeps the division below away from a zero angle. The dot
    // product is the cosine of half the angle, so the snap begins at about 0.16 degrees.
    if (closeness > kSnapDot) return desired;
    const float angle = engine::Angle(current, desired);
    // With 90 degrees to go and a limit of 1, the fraction is 1/90; with 0.5 degrees to go it is
    // capped at 1, so the unclamped slerp does not overshoot.
    return engine::SlerpUnclamped(current, desired, std::min(1.0f, maxDegrees / angle));
}

void ITEMBullet::FixedTick() {
    engine::Rigidbody* body = rb.Get();
    if (body == nullptr) {
        if (!reportedNoBody_)
            engine::Log::Warning("ITEMBullet on \"" + gameObject().name + "\": no rigid body; it stays where it is");
        reportedNoBody_ = true;
        return;
    }
    engine::Transform& own = rocketLocalTrans != nullptr ? *rocketLocalTrans : transform();
    body->velocity = own.forward() * flySpeed;

    const engine::GameObject* aim = target.Get();
    if (aim == nullptr) return;  // nothing to turn toward: it flies on as it heads
    const engine::Vec3 toAim = aim->transform().position() + targetOffset - own.position();
    if (glm::length(toAim) < 1e-6f) return;
    const engine::Quat desired = engine::LookRotation(toAim);
    body->MoveRotation(TurnToward(own.rotation(), desired, currentTurnSpeed));
}

}  // namespace game
