/*
 * Builds a complete Si Manis fight that a test can start, step and inspect. The constructor
 * registers the model's animator controller by name, and BuildArena then makes the objects, wires
 * them into the boss while it is still off, applies the test's changes and switches the boss on.
 * Clip events go from the animator to the relay beside it, which passes them on to the boss. Tests
 * then drive the boss directly and read the results through the shared object pointers, State and
 * ActivePlatforms. BuildArena has to run before any of these is used, and ClearArena has to run
 * before a second BuildArena in the same test.
 */
#pragma once
// A small Si Manis arena: the boss with its model, relay and animator (the tide and rose clips
// call the relay half way), a player whose skill holder carries a flesh hook, the water, the
// platforms' pool and box, the electric objects' pool and box, the pivot with its turner, the
// grounds, the rose with its marker and the chaser. Phase values are fixed ranges unless a
// test says otherwise; the boss's first frame comes with the first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "game/bosses/BossSiManisController.h"
#include "game/bosses/SiManisAnimationEvent.h"
#include "game/hazards/DirectedMoveController.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSkill.h"
#include "game/player/skills/SKILLHook.h"
#include "support/WorldFixture.h"

namespace boss_testing {

inline constexpr const char* kSiManisTestController = "Si Manis Test";
inline constexpr float kClipSeconds = 1.0f;

// The second constructor argument is the state the model starts in. The two attack clips carry
// their relay calls at 0.5 of a one-second clip, so the tide logic and the rose throw come half a
// second after their states begin, not on the frame the attack starts. Tests that wait for the
// rose or the water depend on that gap.
inline void RegisterSiManisTestController() {
    using C = game::BossSiManisController;
    engine::AnimatorController c(kSiManisTestController, C::kIdleState);
    c.AddState(C::kIdleState, "idle", 2.0f, true);
    c.AddState(C::kWaterTideState, "tide", kClipSeconds).AddEvent(engine::ClipEvent(0.5f, "RaiseWaterTideLogic"));
    c.AddState(C::kThrowBloodRoseState, "rose", kClipSeconds).AddEvent(engine::ClipEvent(0.5f, "ThrowRoseBullet"));
    // These states carry no clip events, so they need only a name and a length. State names double
    // as clip names, and tests compare State() with the same strings.
    for (const char* s : {C::kElectricFlyState, C::kFlyAwayState, C::kMoveState, C::kStartFireWaterBucketState,
                          C::kStunnedState, C::kHitState, C::kRiseUpState, C::kDeathState})
        c.AddState(s, s, kClipSeconds);
    engine::AnimatorControllers::Register(std::move(c));
}

// Each range has equal ends, so a draw from it gives the same value whatever the random source
// returns. The draw itself still takes place and still uses up a scripted number, which tests that
// script the random source must count. The percentage is of the boss's maximum health: 60 with a
// maximum of 110 means 66 points.
inline game::SiManisPhaseSetting FixedPhase(float percent) {
    game::SiManisPhaseSetting s;
    s.healthPercentageThreshold = {percent, percent};
    s.obstacleChasingSpeed = {2.0f, 2.0f};
    s.obstacleChasingHookTargetSpeed = {1.0f, 1.0f};
    s.obstacleBulletSpeed = {10.0f, 10.0f};
    s.fireBucketWaterAttackDuration = {2.0f, 2.0f};
    s.safeGroundAmount = {2.0f, 2.0f};
    s.attackDeathWaterTideNeededVect2 = {1.0f, 1.0f};
    s.delayBeforeWaterTide = {0.5f, 0.5f};
    s.waterTideDuration = {1.0f, 1.0f};
    s.flyOffsetRange = {4.0f, 4.0f};
    s.backAndForthDelayDuration = {5.0f, 5.0f};
    s.delayBetweenSpawnElectricObj = {0.2f, 0.2f};
    s.electricObjAmount = {3.0f, 3.0f};
    return s;
}

class SiManisFixture : public testing_support::WorldFixture {
protected:
    SiManisFixture() { RegisterSiManisTestController(); }

    // Builds the arena; `configure` may change the boss before it is switched on.
    template <class Configure>
    void BuildArena(Configure configure) {
        player = engine::CreateObject("Player");
        // The player stays off until its skill holder has its hook, so nothing on it comes alive
        // half wired. The hook component itself is left disabled, because the tests set its hooked
        // object by hand and do not want it to act by itself.
        player->SetActive(false);
        player->tag = "Player";
        player->AddComponent<game::PlayerManager>();
        hook = player->AddComponent<game::SKILLHook>();
        hook->SetEnabled(false);
        player->AddComponent<game::PlayerSkill>()->skillHook = hook;
        player->SetActive(true);

        water = engine::CreateObject("DeathWater");
        // The water rests at -2 and rises to the 0.5 of its marker. Tests therefore treat any
        // height above 0 as the water being up, and a move of either position must keep 0 between
        // them.
        water->transform().SetPosition({0.0f, -2.0f, 0.0f});
        waterUp = engine::CreateObject("WaterUp");
        waterUp->transform().SetPosition({0.0f, 0.5f, 0.0f});
        platforms = engine::CreateObject("SafeGrounds");
        platforms->SetActive(false);
        platforms->transform().SetPosition({0.0f, -3.0f, 0.0f});
        platformsUp = engine::CreateObject("SafeGroundsUp");
        platformsUp->transform().SetPosition({0.0f, 1.0f, 0.0f});
        platformsWarn = engine::CreateObject("SafeGroundsWarn");
        platformsWarn->transform().SetPosition({0.0f, -1.0f, 0.0f});
        engine::GameObject* platformBox = engine::CreateObject("SafeGroundArea");
        // The scale of the box is the size of the spawn area: 8 by 8 around the origin gives
        // points from -4 to 4 on x and z, and the zero height keeps them all on the ground. The
        // box for the electric objects works the same way.
        platformBox->transform().localScale = {8.0f, 0.0f, 8.0f};
        sparks = engine::CreateObject("ElectricObjects");
        engine::GameObject* sparkBox = engine::CreateObject("ElectricArea");
        sparkBox->transform().localScale = {8.0f, 0.0f, 8.0f};
        pivot = engine::CreateObject("Pivot");
        pivot->transform().SetPosition({0.0f, 3.0f, 0.0f});
        turner = pivot->AddComponent<game::Rotate>();
        turner->rotateSpeed = 30.0f;
        home = engine::CreateObject("SiManisHome");
        // Home is the very place where the boss is put below, so a boss that has not moved is
        // already home and a finished flight can be checked against this object.
        home->transform().SetPosition({0.0f, 4.0f, 8.0f});
        ring = engine::CreateObject("CircularGround");
        rose = engine::CreateObject("BloodRose");
        rose->SetActive(false);
        marker = engine::CreateObject("RoseMarker");
        marker->SetActive(false);
        chaser = engine::CreateObject("Chaser");
        chaser->SetActive(false);
        agent = chaser->AddComponent<engine::NavAgent>();
        targetPivot = engine::CreateObject("HookTargets");

        bossObject = engine::CreateObject("SiManis");
        bossObject->SetActive(false);
        bossObject->transform().SetPosition({0.0f, 4.0f, 8.0f});
        bossObject->AddComponent<engine::AudioSource>();
        boss = bossObject->AddComponent<game::BossSiManisController>();
        // The relay sits on the same object as the animator, since that is where the clip events
        // are delivered, and it holds a pointer back to the boss one level up. The controller
        // found here by name must already be registered, which the fixture's constructor sees to.
        engine::GameObject* model = engine::CreateObject("SiManisModel", bossObject);
        animator = model->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorControllers::Find(kSiManisTestController));
        model->AddComponent<game::SiManisAnimationEvent>()->siManisController = boss;
        boss->animatorController = animator;
        // One electrocution takes 55, so 110 is exactly two strikes: a full boss is left with 55,
        // and a boss at 55 is left with 0 and dies.
        boss->bossMaxHealth = 110.0f;
        boss->idleDurationNeeded = 1000.0f;  // tests start the attacks
        boss->phaseSettings = {FixedPhase(100.0f)};
        // Entry 0 is the water tide, 1 the blood rose and 2 the fire and water bucket. The
        // electric fly has no entry, because it comes by itself once the bag is empty, so an empty
        // list makes the first attack the fly.
        boss->attackMovesets = {0, 1, 2};
        boss->pivotRotation = pivot;
        boss->rotateSpeed = turner;
        boss->defaultPosSiManis = home;
        boss->deathWaterTransform = water;
        boss->targetYPosWater = waterUp;
        boss->safeGroundParent = platforms;
        boss->targetYPosSafeGround = platformsUp;
        boss->telegraphTargetYPosSafeGround = platformsWarn;
        boss->randomSpawnAreaSafeGround = platformBox;
        boss->safeGroundObj = Template("SafeGround");
        boss->parentElectricObj = sparks;
        boss->randomSpawnAreaElectricObj = sparkBox;
        boss->yOffsetSpawnElectricObj = 10.0f;
        boss->electricObj = Template("ElectricObject");
        boss->siManisCol = bossObject->AddComponent<engine::SphereCollider>();
        boss->siManisCol->SetEnabled(false);
        boss->colliderForElectric = engine::CreateObject("ElectricContact", bossObject);
        boss->colliderForElectric->SetActive(false);
        boss->circularGround = ring;
        boss->obstacleBulletObj = rose;
        boss->indicatorTargetBullet = marker;
        boss->obstacleChasingObj = chaser;
        boss->obstacleChasingAgent = agent;
        boss->obstacleChasingTargetPivot = targetPivot;
        // The template adds the mover because the boss writes the phase's hook target speed into
        // that component when it makes the target.
        boss->obstacleChasingHookTargetObjTemplate = engine::Prefab{"HookTarget", [](engine::GameObject* parent) {
            engine::GameObject* target = engine::CreateObject("HookTarget", parent);
            target->AddComponent<game::DirectedMoveController>();
            return target;
        }};
        // The changes come after all the defaults, so they win, and before the switch-on, so the
        // bag is filled from the changed list. The frame that follows gives the boss its first
        // frame, after which it is idle with a full bag.
        configure(*boss);
        bossObject->SetActive(true);
        Frame();
    }
    void BuildArena() {
        BuildArena([](game::BossSiManisController&) {});
    }

    // Everything BuildArena made, gone, for a table that builds it again.
    void ClearArena() {
        // The boss goes first, while the objects it points to still exist. The member pointers are
        // not reset, so none of them may be used until BuildArena has assigned them again.
        engine::DestroyImmediate(bossObject);
        for (engine::GameObject* go : {player, water, waterUp, platforms, platformsUp, platformsWarn, sparks, pivot,
                                       home, ring, rose, marker, chaser, targetPivot})
            engine::DestroyImmediate(go);
        Frame();
    }

    // An empty object by that name.
    static engine::Prefab Template(std::string name) {
        // The name is captured by value because the prefab keeps the function and calls it long
        // after this call has returned.
        return engine::Prefab{name, [name](engine::GameObject* parent) { return engine::CreateObject(name, parent); }};
    }
    std::string State() const { return animator->currentStateName(); }
    int ActivePlatforms() const {
        int n = 0;
        // Counts each child's own switch and not whether it is on in the scene, so the parent
        // being off does not hide platforms that are still switched on. It reads 0 when the pool
        // is empty.
        for (engine::Transform* child : platforms->transform().children()) n += child->gameObject().activeSelf();
        return n;
    }

    // These pointers do not own anything. They are null until BuildArena, and the component
    // pointers among them live and die with the object that carries them: the hook with the
    // player, the turner with the pivot, the agent with the chaser.
    engine::GameObject* player = nullptr;
    game::SKILLHook* hook = nullptr;
    engine::GameObject* water = nullptr;
    engine::GameObject* waterUp = nullptr;
    engine::GameObject* platforms = nullptr;
    engine::GameObject* platformsUp = nullptr;
    engine::GameObject* platformsWarn = nullptr;
    engine::GameObject* sparks = nullptr;
    engine::GameObject* pivot = nullptr;
    game::Rotate* turner = nullptr;
    engine::GameObject* home = nullptr;
    engine::GameObject* ring = nullptr;
    engine::GameObject* rose = nullptr;
    engine::GameObject* marker = nullptr;
    engine::GameObject* chaser = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::GameObject* targetPivot = nullptr;
    engine::GameObject* bossObject = nullptr;
    game::BossSiManisController* boss = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace boss_testing
