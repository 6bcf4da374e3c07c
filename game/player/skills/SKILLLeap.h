#pragma once
// Leap: jumps the player in one arc to leapTargetPoint, read at each use. The character
// controller is off during the jump, so the body passes through whatever lies between, and
// comes back on when it lands.
#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/player/skills/SKILLBase.h"

namespace game {

class PlayerManager;

class SKILLLeap : public SKILLBase {
public:
    static constexpr const char* kJumpState = "Jump";
    static constexpr float kJumpFadeSeconds = 0.1f;

    float leapSpeed = 0.6f;   // seconds the leap takes
    float leapHeight = 2.0f;  // units of the arc above the straight way
    engine::Ref<engine::GameObject> skillModel;        // shown while the skill is active
    engine::Ref<engine::GameObject> leapTargetPoint;   // where the leap lands
    engine::Ref<PlayerManager> playerManager;          // found at creation
    engine::Ref<engine::ParticleEffect> jumpTrailVfx;
    const engine::AudioClip* jumpSfx = nullptr;

    void OnCreate() override;
    // Replaces the base: the leap is the whole use.
    void PerformSkill() override;
    void OnActivateSkill() override;
    void OnDeactivateSkill() override;
};

}  // namespace game
