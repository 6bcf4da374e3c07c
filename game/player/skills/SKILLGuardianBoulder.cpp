/*
 * Runs a timed protection whose uses may overlap, and counts them to know when the last one ends.
 * SkillLogic starts one routine per use, which puts the armour on, waits and calls EndUse. A
 * cut-off goes through the same EndUse once for each use still counted, so the god mode holds and
 * the count stay in step.
 */
#include "game/player/skills/SKILLGuardianBoulder.h"

#include "engine/core/Objects.h"
#include "engine/animation/Animator.h"
#include "engine/support/Log.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerHealth.h"
#include "game/player/ObjectVisibility.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/services/AudioManager.h"

namespace game {
namespace {

void PlaySfx(const engine::AudioClip* clip) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(clip);
}

}  // namespace

void SKILLGuardianBoulder::OnFirstFrame() { TakeHubParts(); }

void SKILLGuardianBoulder::TakeHubParts() {
    const PlayerManager* hub = GetComponent<PlayerManager>();
    // Without a PlayerManager on this object the references stay as they were, and the later steps
    // skip each part that is null.
    if (hub == nullptr) return;
    playerHealth = hub->Health();
    playerMovement = hub->playerMovement;
    playerAnimator = hub->playerAnimator;
}

void SKILLGuardianBoulder::OnUnlockedSkill() {
    isUsed = true;
    SetVisible(rockGauntlet, true);
}

void SKILLGuardianBoulder::OnDeactivateSkill() {
    SetVisible(rockGauntlet, false);
    SKILLBase::OnDeactivateSkill();
}

void SKILLGuardianBoulder::SkillLogic() { engine::StartRoutine(*this, PerformCor()); }

engine::Routine SKILLGuardianBoulder::PerformCor() {
    engine::Log::Info("SkILL Boulder ON");
    PlaySfx(skillSfx);
    PutOnArmour();
    co_await engine::WaitSeconds{performTime};
    EndUse();
}

void SKILLGuardianBoulder::EndCutOffUses() {
    if (runningUses_ == 0) return;
    // The waiting routines must stop first, or each would wake later and end a use that the loop
    // below has already ended.
    engine::StopAllRoutines(*this);
    while (runningUses_ > 0) EndUse();
}

void SKILLGuardianBoulder::EndUse() {
    engine::Log::Info("SKILL Boulder OFF");
    PlaySfx(skillSfx);
    TakeOffArmour();
}

void SKILLGuardianBoulder::PutOnArmour() {
    if (playerHealth.Get() == nullptr) TakeHubParts();  // used before its first frame
    PlayerMovement* movement = playerMovement.Get();
    // Only the first use samples the movement state: a second one would find it already switched
    // off by the first, and the player would stay locked at the end.
    if (runningUses_++ == 0) movementWasOn_ = movement != nullptr && movement->enabled();
    SetVisible(rockArmor, true);
    if (const PlayerAnimator* relay = playerAnimator.Get())
        if (engine::Animator* animator = relay->animator.Get()) animator->Play(kArmourState);
    if (PlayerHealth* health = playerHealth.Get()) health->godMode.Hold();
    if (movement != nullptr) movement->SetEnabled(false);
}

void SKILLGuardianBoulder::TakeOffArmour() {
    if (engine::ParticleEffect* vfx = skillVfx.Get()) vfx->Play();
    if (PlayerHealth* health = playerHealth.Get()) health->godMode.Release();
    // With the default 0.5 seconds and uses started at 0 and 0.3, the end at 0.5 takes the count
    // from 2 to 1 and returns here; the end at 0.8 takes it to 0 and removes the armour.
    if (--runningUses_ > 0) return;  // a later use still holds it
    runningUses_ = 0;
    SetVisible(rockArmor, false);
    // Movement that was already off before the first use stays off.
    if (PlayerMovement* movement = playerMovement.Get(); movement != nullptr && movementWasOn_)
        movement->SetEnabled(true);
}

}  // namespace game
