/*
 * Waits for a player collider inside a sphere, then chases the player. Tick calls CheckSpotting
 * until isChasing is set; nothing here clears the flag, so the overlap query stops for good after
 * that.
 */
#include "game/hazards/HOSTILEKuyang.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/support/Math.h"
#include "engine/support/Time.h"
#include "game/hazards/HostileTarget.h"

namespace game {

void HOSTILEKuyang::OnFirstFrame() {
    if (hostileData != nullptr) {
        checkRange = hostileData->checkRange;
        moveSpeed = hostileData->moveSpeed;
    }
    TakeHostileTarget(*this, "HOSTILEKuyang", player, targetPlayer);
}

void HOSTILEKuyang::Tick() {
    if (!isChasing) CheckSpotting();
    // Tested again because the check above may just have set the flag; the chase then begins in
    // the same frame.
    if (!isChasing) return;
    engine::GameObject* target = targetPlayer.Get();
    if (target == nullptr) return;
    const engine::Vec3 goal = target->transform().position();
    transform().LookAt(goal);
    // MoveTowards stops at the goal, so a long frame does not carry the creature past the player.
    transform().SetPosition(engine::MoveTowards(transform().position(), goal, moveSpeed * engine::Time::deltaTime));
}

void HOSTILEKuyang::CheckSpotting() {
    const engine::Ref<HOSTILEKuyang> self = this;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(transform().position(), checkRange)) {
        if (collider == nullptr || collider->gameObject().tag != kPlayerTag) continue;
        onSpottingPlayer.Invoke();
        // A listener may have removed the creature.
        if (!self) return;
        isChasing = true;
    }
}

}  // namespace game
