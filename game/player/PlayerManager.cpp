/*
 * Gathers the player's components at creation and publishes itself as Instance and as the
 * PlayerLocator, so that other code can reach them. The freeze is a flag that others read, plus an
 * event for each direction. The time button flips between normal and half speed through the
 * GameManager, or on the engine's clock when there is none, and curTimeScale remembers the result
 * for the next press and for the clean-up.
 */
#include "game/player/PlayerManager.h"

#include "engine/physics/CharacterController.h"
#include "engine/support/Time.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceHooks.h"
#include "game/player/ObjectVisibility.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerModelController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkill.h"
#include "game/player/PlayerTreasureCollect.h"
#include "game/services/AudioManager.h"

namespace game {

void PlayerManager::OnCreate() {
    Instance = this;
    ServiceHook<PlayerLocator>::Set(this);
    playerMovement = GetComponent<PlayerMovement>();
    playerHealth = GetComponent<PlayerHealthState>();
    playerAnimator = GetComponent<PlayerAnimator>();
    playerSkill = GetComponent<PlayerSkill>();
    playerModel = gameObject().GetComponentInChildren<PlayerModelController>(true);
    playerTreasure = GetComponent<PlayerTreasureCollect>();
    characterController = GetComponent<engine::CharacterController>();
}

void PlayerManager::OnFirstFrame() {
    SetVisible(vignetteEffectTimeManipulation, false);
    const GameManager* gm = GameManager::Instance.Get();
    SetVisible(timeManipulationSkillBtn, gm != nullptr && gm->unlockedSkillTimeManipulation);
}

void PlayerManager::OnDestroyed() {
    // A newer hub may have taken Instance over by now, and resetting it then would hide that hub
    // from its scene.
    if (Instance.Get() == this) Instance.Reset();
    ServiceHook<PlayerLocator>::Clear(this);
    // Half speed belongs to this level: the next scene (a reload after a death included) starts
    // at normal speed, as its own hub and button expect.
    if (curTimeScale < 1.0f && engine::Time::timeScale == curTimeScale) engine::Time::timeScale = 1.0f;
}

void PlayerManager::FreezePlayer(bool freeze) {
    // Set before the event, so a listener that reads the flag sees the new state.
    freezePlayer = freeze;
    (freeze ? onFreezePlayer : onUnfreezePlayer).Invoke();
}

void PlayerManager::TimeManipulationBtn() {
    // The hub's own scale decides, not the engine's, so a time scale changed elsewhere does not
    // flip the button: from 1 a press gives 0.5, and the next gives 1 again.
    const bool backToNormal = curTimeScale < 1.0f;
    const engine::AudioClip* sound = backToNormal ? stopTimeManipulationSfx : useTimeManipulationSfx;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(sound);
    const float scale = backToNormal ? 1.0f : kHalfTimeScale;
    SetVisible(vignetteEffectTimeManipulation, !backToNormal);

    curTimeScale = scale;
    if (GameManager* gm = GameManager::Instance.Get()) gm->SetPlayerTimeScale(scale);
    else engine::Time::timeScale = scale;
    if (engine::Text* caption = timeManipulationSkillBtnText.Get())
        caption->text = backToNormal ? kTimeNormalCaption : kTimeHalfCaption;
}

bool PlayerManager::IsPlayerDead() const {
    const PlayerHealthState* health = playerHealth.Get();
    return health != nullptr && health->IsDead();
}

// The hub holds only the interface; the cast also gives null when some other class implements it.
PlayerHealth* PlayerManager::Health() const { return dynamic_cast<PlayerHealth*>(playerHealth.Get()); }

}  // namespace game
