/*
 * Moves the player's transform along a tweened arc, with the character controller off until the
 * tween completes. PerformSkill starts the effects and the animation first, then switches the
 * controller off and starts the jump. SkillLogic is not part of this path.
 */
#include "game/player/skills/SKILLLeap.h"

#include "engine/animation/Animator.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/CharacterController.h"
#include "engine/support/Log.h"
#include "engine/tween/Tween.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/ObjectVisibility.h"
#include "game/player/PlayerManager.h"
#include "game/services/AudioManager.h"

namespace game {

void SKILLLeap::OnCreate() { playerManager = GetComponent<PlayerManager>(); }

// The base is not called, so skillParent is left as it is and only skillModel is shown.
void SKILLLeap::OnActivateSkill() {
    isUsed = true;
    SetVisible(skillModel, true);
}

void SKILLLeap::OnDeactivateSkill() {
    SetVisible(skillModel, false);
    SKILLBase::OnDeactivateSkill();
}

void SKILLLeap::PerformSkill() {
    const engine::GameObject* target = leapTargetPoint.Get();
    // Checked before anything else, so a use without a target plays no effect and leaves the
    // controller on.
    if (target == nullptr) {
        engine::Log::Warning("SKILLLeap on " + gameObject().name + ": no leap target; the leap does nothing");
        return;
    }
    if (engine::ParticleEffect* trail = jumpTrailVfx.Get()) trail->Play();
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(jumpSfx);
    const PlayerManager* hub = playerManager.Get();
    if (hub != nullptr)
        if (const PlayerAnimator* relay = hub->playerAnimator.Get())
            if (engine::Animator* animator = relay->animator.Get())
                animator->CrossFadeInFixedTime(kJumpState, kJumpFadeSeconds);

    // Without a PlayerManager the leap still runs, just with no animation and no controller to
    // switch.
    engine::CharacterController* body = hub != nullptr ? hub->characterController.Get() : nullptr;
    if (body != nullptr) body->SetEnabled(false);
    engine::TweenHandle leap =
        engine::Tween::Jump(transform(), target->transform().position(), leapHeight, 1, leapSpeed);
    // The lambda holds a raw pointer, so it is tied to the controller in case that is destroyed
    // before the landing.
    if (body != nullptr) leap.OnComplete(engine::WeakCallback(body, [body] { body->SetEnabled(true); }));
}

}  // namespace game
