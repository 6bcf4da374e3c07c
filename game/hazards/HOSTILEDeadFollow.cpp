/*
 * Closes in on the player in a straight line once they have been within checkRange, moving by
 * frame time. The first frame settles range, speed and target and starts the countdown that
 * switches the creature off; Tick then does the chasing.
 */
#include "game/hazards/HOSTILEDeadFollow.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/support/Math.h"
#include "engine/support/Time.h"
#include "game/hazards/HostileTarget.h"

namespace game {

namespace {
constexpr float kNoDirection = 0.00001f;
}

void HOSTILEDeadFollow::OnFirstFrame() {
    if (hostileData != nullptr) {
        checkRange = hostileData->checkRange;
        moveSpeed = hostileData->moveSpeed;
    }
    TakeHostileTarget(*this, "HOSTILEDeadFollow", player, targetPlayer);
    // The countdown starts whether or not a player was found.
    engine::StartRoutine(*this, LifeTimeRoutine(lifeTime));
}

engine::Routine HOSTILEDeadFollow::LifeTimeRoutine(float seconds) {
    co_await engine::WaitSeconds{seconds};
    gameObject().SetActive(false);
}

void HOSTILEDeadFollow::Tick() {
    engine::GameObject* target = targetPlayer.Get();
    if (target == nullptr) return;
    const engine::Vec3 toPlayer = target->transform().position() - transform().position();
    distanceToPlayer = glm::length(toPlayer);
    if (distanceToPlayer <= checkRange) isChasing = true;
    // The second test keeps the division below away from a zero distance.
    if (!isChasing || distanceToPlayer <= kNoDirection) return;
    transform().Translate(toPlayer / distanceToPlayer * (moveSpeed * engine::Time::deltaTime));
}

}  // namespace game
