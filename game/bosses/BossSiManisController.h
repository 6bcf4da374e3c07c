#pragma once
// Si Manis, the floating boss over the water arena. Between idles it draws its attacks from a
// bag (the water tide, the blood rose, the fire and water bucket) and, once the bag is empty,
// flies the electric fly: it circles on a pivot while electric objects fall, and only then can
// the flesh hook catch it. Dragged into an electric object it is electrocuted, loses
// kElectrocuteDamage health and recovers. Its clips call it through SiManisAnimationEvent.
#include <string_view>
#include <vector>

#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/bosses/BaseBossController.h"
#include "game/bosses/SiManisPhaseSetting.h"
#include "game/hazards/GroundLavaHookSurvivalArea.h"
#include "game/services/ConstantMotion.h"
#include "game/services/FacingBehaviours.h"

namespace game {

class BossSiManisController : public BaseBossController {
public:
    enum Attack { kWaterTide = 0, kBloodRose = 1, kFireWaterBucket = 2 };
    static constexpr float kElectrocuteDamage = 55.0f;

    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kWaterTideState = "Atk Water Tide";
    static constexpr const char* kThrowBloodRoseState = "Throw Blood Rose";
    static constexpr const char* kElectricFlyState = "Atk Electric Fly";
    static constexpr const char* kFlyAwayState = "Fly Away";
    static constexpr const char* kMoveState = "Move 1";
    static constexpr const char* kStartFireWaterBucketState = "Start Fire Water Bucket";
    static constexpr const char* kStunnedState = "Stunned";
    static constexpr const char* kHitState = "Hit";
    static constexpr const char* kRiseUpState = "Rise Up";
    static constexpr const char* kDeathState = "Death";

    std::vector<SiManisPhaseSetting> phaseSettings;
    engine::Ref<engine::GameObject> pivotRotation;  // circled during the electric fly; turned by rotateSpeed
    engine::Ref<engine::GameObject> mainGround;
    engine::Ref<engine::GameObject> defaultPosSiManis;
    engine::Ref<LookatPlayer> lookAtPlayer;  // off while stunned
    engine::Vec3 defaultPosMainGround{0.0f};
    engine::Ref<engine::Collider> siManisCol;  // on only in the electric fly
    const SiManisPhaseSetting* activePhaseSettings = nullptr;
    std::vector<int> attackMovesets;              // one cycle's attacks
    std::vector<int> currentAvailAttackMovesets;  // the bag: those not yet used this cycle
    std::vector<const engine::AudioClip*> effortVoiceSfxs;
    std::vector<const engine::AudioClip*> electricLandingSfxs;
    const engine::AudioClip* laughVoiceSfx = nullptr;
    const engine::AudioClip* hurtVoiceSfx = nullptr;
    const engine::AudioClip* riseUpVoiceSfx = nullptr;
    const engine::AudioClip* deathVoiceSfx = nullptr;
    const engine::AudioClip* stunnedVoiceSfx = nullptr;
    const engine::AudioClip* groundMoveSfx1 = nullptr;
    const engine::AudioClip* groundMoveSfx2 = nullptr;
    engine::Ref<engine::AudioSource> waterTideLoopSfx;
    engine::Ref<engine::GameObject> leftRaiseWaterTideVfx;
    engine::Ref<engine::GameObject> rightRaiseWaterTideVfx;
    engine::Ref<engine::GameObject> explosionBloodRoseVfx;  // leaves its parent at the first frame
    engine::Ref<engine::GameObject> electrocutedVfx;
    engine::Ref<engine::GameObject> electrocutedExplosionVfx;
    engine::Ref<engine::GameObject> bloodRoseStopperVfx;
    engine::Ref<engine::ParticleEffect> bodyTrailVfx;
    engine::Ref<GroundLavaHookSurvivalArea> groundLavaHookSurvivalArea;  // run by the fire and water bucket
    engine::Ref<engine::GameObject> circularGround;  // shown only in the fire and water bucket
    engine::Ref<engine::GameObject> targetMainGroundPosFireWaterBucketAttack;
    engine::Ref<engine::GameObject> targetPosSiManis;
    engine::Vec2 fireBucketWaterAttackDuration{0.0f, 0.0f};
    engine::Ref<engine::GameObject> obstacleBulletObj;   // the thrown rose
    engine::Ref<engine::GameObject> obstacleChasingObj;  // the chaser it becomes
    engine::Prefab obstacleChasingHookTargetObjTemplate;
    engine::Ref<engine::GameObject> indicatorTargetBullet;
    engine::Ref<engine::GameObject> obstacleChasingHookTargetObj;  // the current chaser's hook target
    engine::Ref<engine::NavAgent> obstacleChasingAgent;
    engine::Ref<engine::GameObject> obstacleBulletSpawnPoint;
    engine::Ref<engine::GameObject> obstacleChasingTargetPivot;
    engine::Vec2 obstacleChasingSpeed{0.0f, 0.0f};
    engine::Vec2 obstacleChasingHookTargetSpeed{0.0f, 0.0f};
    engine::Vec2 obstacleBulletSpeed{0.0f, 0.0f};
    engine::Ref<engine::GameObject> targetYPosWater;
    engine::Ref<engine::GameObject> targetYPosSafeGround;
    engine::Ref<engine::GameObject> telegraphTargetYPosSafeGround;
    engine::Vec3 defaultYPosWater{0.0f};
    engine::Vec3 defaultYPosSafeGround{0.0f};
    engine::Ref<engine::GameObject> safeGroundParent;  // the platforms' pool
    engine::Ref<engine::GameObject> deathWaterTransform;
    engine::Ref<engine::GameObject> randomSpawnAreaSafeGround;  // a box: its scale is its size
    engine::Prefab safeGroundObj;
    engine::Vec2 safeGroundAmount{0.0f, 0.0f};
    int attackDeathWaterTideNeeded = 0;  // drawn when a phase is applied
    engine::Vec2 delayBeforeWaterTide{0.0f, 0.0f};
    engine::Vec2 waterTideDuration{0.0f, 0.0f};
    int attackDeathWaterTideAmount = 0;  // tides done in the current attack
    engine::Ref<engine::GameObject> randomSpawnAreaElectricObj;  // also where the rose lands
    engine::Ref<engine::GameObject> parentElectricObj;           // the electric objects' pool
    engine::Ref<Rotate> rotateSpeed;  // turns the pivot; negated to reverse the circling
    float yOffsetSpawnElectricObj = 0.0f;
    engine::Prefab electricObj;
    engine::Ref<engine::GameObject> colliderForElectric;  // on while the boss is hooked
    engine::Vec2 flyOffsetRange{0.0f, 0.0f};
    engine::Vec2 backAndForthDelayDuration{0.0f, 0.0f};
    engine::Vec2 delayBetweenSpawnElectricObj{0.0f, 0.0f};
    engine::Vec2 electricObjAmount{0.0f, 0.0f};
    // Copied from each phase; the survival area runs with its own.
    engine::Vec2 backAndForthRandomTimeWaterBowl{0.0f, 0.0f};
    engine::Vec2 spawnLavaDelay{0.0f, 0.0f};
    engine::Vec2 waterBowlSpeed{0.0f, 0.0f};
    engine::Vec2 waterBowlRange{0.0f, 0.0f};

    void OnFirstFrame() override;
    void OnDead() override;
    // Draws the next attack from the bag; an empty bag gives the electric fly and refills it.
    void OnAttack() override;
    void OnIdle() override;
    void IdleAction() override;
    // A pending phase change applies the next phase and idles again.
    void OnBaseChangePhase() override;
    void TestAttack1() override;
    void TestAttack2() override;
    void TestAttack3() override;
    void TestAttack4() override;

    void AttackWaterTide();
    void RaiseWaterTide1();
    void RaiseWaterTide2();
    void RaiseWaterTideLogic();
    void AttackChasingObstacle();
    void ThrowRoseBullet();
    // Ends the blood rose; outside it nothing happens.
    void StopAttackChasingObstacle();
    void AttackFireWaterBucket();
    void AttackElectricFly();
    void OnGettingHooked();
    // Acts once per catch, and only on a boss hooked in the electric fly.
    void GettingElectrocuted();
    // (Re)starts the circling reversals, which run for the whole fight.
    void ChangeRotation();

protected:
    void SetBossSetting(PhaseSetting& phaseSetting) override;

private:
    void FillBag();
    void CrossFadeBoss(std::string_view state, float normalizedDuration);
    void PlayBoss(std::string_view state);
    void PlayVoice(const engine::AudioClip* clip);
    void PlayEffortVoice();
    void FlyTo(const engine::Ref<engine::GameObject>& target, float seconds, bool idleOnArrival);
    void OnRoseLanded();
    void DropElectricObject();

    engine::Routine ReverseCircling();
    engine::Routine WaterTide();
    engine::Routine FireWaterBucket();
    engine::Routine ElectricFly();
    engine::Routine Electrocuted();

    engine::RoutineHandle circling_;
    bool bloodRoseRunning_ = false;
    bool electricFlyRunning_ = false;
    bool hooked_ = false;
    bool reportedBadMovesets_ = false;
};

}  // namespace game
