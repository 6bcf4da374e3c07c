/*
 * Copies the movement's idle flag to the animator frame by frame, reaching the movement through
 * the hub found at creation, and plays the death animation when PlayerHealth asks for it.
 */
#include "game/player/PlayerAnimator.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"

namespace game {

void PlayerAnimator::OnCreate() { playerManager = GetComponent<PlayerManager>(); }

void PlayerAnimator::Tick() {
    engine::Animator* model = animator.Get();
    const PlayerManager* hub = playerManager.Get();
    if (model == nullptr || hub == nullptr) return;
    if (const PlayerMovement* movement = hub->playerMovement.Get()) model->SetBool(idleParam, movement->isIdle);
}

void PlayerAnimator::PlayDeathAnim() {
    // The upper bound is outside the draw: Range(1, 4) gives 1, 2 or 3, and a 2 plays "dead 2".
    const int which = engine::Random::Range(1, kDeathStates + 1);
    engine::Animator* model = animator.Get();
    if (model == nullptr) {
        engine::Log::Warning("PlayerAnimator on " + gameObject().name + ": no animator for the death animation");
        return;
    }
    model->Play(kDeathStatePrefix + std::to_string(which));
}

}  // namespace game
