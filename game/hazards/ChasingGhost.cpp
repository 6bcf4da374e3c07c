/*
 * Runs the ghost's chase as a two-state machine, with isChasing as the state. The first frame
 * settles ranges, target and agent; each tick then measures the distance, starts, continues or
 * stops the chase, and turns the ghost to its target.
 */
#include "game/hazards/ChasingGhost.h"

#include "engine/core/Transform.h"
#include "engine/support/Math.h"
#include "engine/support/Random.h"
#include "game/hazards/HostileTarget.h"
#include "game/services/UtilityCode.h"

namespace game {

void ChasingGhost::OnCreate() { audioSource = GetComponent<engine::AudioSource>(); }

void ChasingGhost::OnFirstFrame() {
    if (hostileData != nullptr) {
        checkRange = hostileData->checkRange;
        moveSpeed = hostileData->moveSpeed;
        outRange = hostileData->outRange;
    }
    TakeHostileTarget(*this, "ChasingGhost", player, targetPlayer);
    // An agent assigned beforehand is kept; only an empty reference is filled from the ghost
    // itself.
    if (navigationAgent.Get() == nullptr) navigationAgent = GetComponent<engine::NavAgent>();
    if (engine::NavAgent* agent = navigationAgent.Get()) agent->SetEnabled(true);
}

void ChasingGhost::Tick() {
    engine::GameObject* target = targetPlayer.Get();
    if (target == nullptr) return;
    distanceToPlayer = engine::Distance(transform().position(), target->transform().position());
    // Two ranges keep the ghost from flickering between states. With 5 and 10, a distance of 7
    // continues a running chase but starts none, and 12 ends it.
    if (isChasing && distanceToPlayer > outRange) {
        StopChase();
    } else if (isChasing || distanceToPlayer <= checkRange) {
        Chase();
    }
    UtilityCode::LookAtYOnly(transform(), target->transform());
}

void ChasingGhost::Chase() {
    // Must run before isChasing is set, because the old value tells the first tick of a chase from
    // later ones and keeps the sound from repeating.
    if (!isChasing && !sfxsOnStartChasing.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(sfxsOnStartChasing.size()));
        if (engine::AudioSource* source = audioSource.Get())
            source->PlayOneShot(sfxsOnStartChasing[static_cast<std::size_t>(pick)]);
    }
    isChasing = true;
    if (engine::NavAgent* agent = navigationAgent.Get()) {
        // Set on each chasing tick, which also undoes the zero left by StopChase.
        agent->speed = moveSpeed;
        // targetPlayer is not checked here, as Tick returns early when it is empty.
        agent->SetDestination(targetPlayer->transform().position());
    }
}

void ChasingGhost::StopChase() {
    isChasing = false;
    if (engine::NavAgent* agent = navigationAgent.Get()) agent->speed = 0.0f;
}

}  // namespace game
