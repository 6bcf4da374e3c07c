#pragma once
// The Genderuwo model's relay: its clips call these by name at the marked frames, and they
// carry out the moves the controller starts: the thrown rocks, the hand slam's shock wave, the
// stomp ring of rocks (about half of them counterable), the leap and dive with its arena-wide
// shock wave, the steps and the roar's effects. Once the boss is dead its attacks do nothing.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/bosses/AnimationEvent.h"
#include "game/bosses/BossGenderuwoController.h"

namespace game::Velkarino {

class BossGenderuwoAnimationEvent : public AnimationEvent {
public:
    static constexpr float kLeapHeight = 25.0f;
    static constexpr float kLeapSeconds = 0.8f;
    // How long the hand slam's deadly area and the dive's shock wave stay on.
    static constexpr float kDeadlyAreaSeconds = 0.3f;

    // --- fields, in declaration order; playerTarget and targetJumpAttackStomp2Hand are set at run time ---
    glm::ivec2 rockThrowAmount{1, 2};  // rocks per throw: from x up to, not including, y
    engine::Ref<engine::GameObject> rootTransform;
    engine::Ref<engine::GameObject> playerTarget;
    engine::Ref<BossGenderuwoController> bossGenderuwoController;
    int rockStompAmount = 0;
    engine::Vec2 rockStompRotationRandom{0.0f, 0.0f};            // degrees
    engine::Vec2 jumpDurationAttackStomp2Hand{0.0f, 0.0f};      // seconds from the mark to the dive
    engine::Vec2 jumpMarkDurationAttackStomp2Hand{0.0f, 0.0f};  // seconds in the air before the mark
    engine::Vec3 targetJumpAttackStomp2Hand{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> targetJumpStompArea;  // its local scale is the box size
    float jumpSpeedAttackStomp2Hand = 0.0f;               // seconds of the dive
    engine::Ref<engine::GameObject> handSlamDeathArea;
    engine::Ref<engine::GameObject> rightHandPoint;
    engine::Ref<engine::GameObject> feetPoint;
    engine::Ref<engine::GameObject> handStompPoint;
    engine::Ref<engine::GameObject> rHandGrabRockPoint;
    engine::Ref<engine::GameObject> leftFootPoint;
    engine::Ref<engine::GameObject> rightFootPoint;
    engine::Ref<engine::GameObject> bodyPoint;
    engine::Ref<engine::ParticleEffect> rockBurstVfxSmall;
    engine::Ref<engine::ParticleEffect> rockBurstVfxLarge;
    engine::Ref<engine::ParticleEffect> fullBodyWindVfx;
    engine::Ref<engine::ParticleEffect> jumpGroundWindVfx;
    engine::Ref<engine::ParticleEffect> stompShockWaveVfx;
    engine::Ref<engine::ParticleEffect> leftHandWindVfx;
    engine::Ref<engine::ParticleEffect> rightHandWindVfx;
    engine::Ref<engine::ParticleEffect> shockWaveAllAreaVfx;
    engine::Ref<engine::ParticleEffect> leftHandChargeVfx;
    engine::Ref<engine::GameObject> vfxRageAura;
    engine::Ref<engine::GameObject> vfxRageEye;
    engine::Ref<engine::GameObject> rockGrabbedModel;
    engine::Prefab rockObstacleThrow;
    engine::Prefab rockStompTemplate;
    engine::Prefab counterableRockStompTemplate;
    engine::Ref<engine::GameObject> markJumpAttackStomp2Hand;
    engine::Ref<engine::GameObject> shockWaveAllAreaCol;
    engine::Prefab shockwaveBulletAttackHandSlam;
    const engine::AudioClip* hitStompAttack2HandSfx = nullptr;
    std::vector<const engine::AudioClip*> footStepSfxs;

    void OnFirstFrame() override;

    // Walking.
    void FootStep();
    void LookAtPlayer();
    void RightFootStomp();
    void LeftFootStomp();
    // Grab-throw.
    void ActivateHandThrowVfx();
    void SpawnRockBurstOnHand();
    void ThrowRock();
    // Hand slam.
    void ChargeHandSlamAttack();
    void HitGroundHandSlam();
    // Stomp loop.
    void StartStompLoop();
    void StompGroundLoop();
    void SpawnRockStomp();
    // Jump smash.
    void StartJumpLoop();
    void StartJumpAttackStomp2Hand();
    void StartStompAttackStomp2Hand();
    void HitGroundStompAttackStomp2Hand();
    // Roar.
    void RoarChangePhase();
    void OnFinishRoarChangePhase();

    // Rocks per throw for the range: none when y is not above x.
    static int RockThrowCount(const glm::ivec2& range);
    // Yaw of rock i of a ring of `amount` turned by `offset`: whole-degree steps of 360 div amount.
    static float RingYaw(float offset, int amount, int i);

    const engine::AnimationEventTable& AnimationEvents() const override;

private:
    bool BossIsDead() const;
    void PlaceAndPlay(engine::ParticleEffect* effect, const engine::GameObject* at);
    engine::GameObject* Spawn(const engine::Prefab& prefab, const engine::Vec3& position);
    void TurnRootToward(const engine::Vec3& point);
    void TurnRootTowardPlayer();
    engine::Routine HandSlamEndRoutine();
    engine::Routine LeapRoutine();
    engine::Routine ShockWaveEndRoutine();
};

}  // namespace game::Velkarino
