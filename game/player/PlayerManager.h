#pragma once
// The player's hub: one per level scene, on the player object. It finds the player's other
// components and hands them out, holds the freeze state, and runs the half-speed time button.
// Other subsystems reach the player through Instance. Half speed ends with the hub that set it.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerHealthState.h"
#include "game/services/PlayerLocator.h"

namespace engine {
class CharacterController;
}

namespace game {

class PlayerMovement;
class PlayerHealth;
class PlayerAnimator;
class PlayerModelController;
class PlayerSkill;
class PlayerTreasureCollect;

class PlayerManager : public engine::Component, public PlayerLocator {
public:
    static constexpr const char* kTimeNormalCaption = "Time 1x";
    static constexpr const char* kTimeHalfCaption = "Time 0.5x";
    static constexpr float kHalfTimeScale = 0.5f;

    // The hub of the current scene: the latest one created.
    static inline engine::Ref<PlayerManager> Instance;

    // Found on the player object at creation (the model also among its children).
    engine::Ref<PlayerMovement> playerMovement;
    engine::InterfaceRef<PlayerHealthState> playerHealth;
    engine::Ref<PlayerAnimator> playerAnimator;
    engine::Ref<PlayerSkill> playerSkill;
    engine::Ref<PlayerModelController> playerModel;
    engine::Ref<PlayerTreasureCollect> playerTreasure;
    engine::Ref<engine::CharacterController> characterController;

    engine::Event<> onFreezePlayer;
    engine::Event<> onUnfreezePlayer;
    // While set the player neither moves nor turns.
    bool freezePlayer = false;

    engine::Ref<engine::GameObject> timeManipulationSkillBtn;        // shown only with its VIP reward
    engine::Ref<engine::GameObject> vignetteEffectTimeManipulation;  // shown while time runs at half speed
    engine::Ref<engine::Text> timeManipulationSkillBtnText;
    const engine::AudioClip* useTimeManipulationSfx = nullptr;
    const engine::AudioClip* stopTimeManipulationSfx = nullptr;
    // The scale the button last set.
    float curTimeScale = 1.0f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    engine::GameObject* PlayerObject() override { return &gameObject(); }

    void FreezePlayer(bool freeze);
    // Toggles the game between normal and half speed.
    void TimeManipulationBtn();

    // Whether the player's health says it is dead; false without a health component.
    bool IsPlayerDead() const;
    // The health component behind playerHealth, for damage; null when there is none.
    PlayerHealth* Health() const;
};

}  // namespace game
