// The lava-and-hook round: the circling water bowl and its crow, the fire lamps, and putting
// the fires out with the bowl.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/Random.h"
#include "game/hazards/CrowFlyingTag.h"
#include "game/hazards/GroundLavaHookSurvivalArea.h"
#include "game/hazards/ObstacleLampDropFire.h"
#include "tests/game/hazards/SurvivalFixture.h"

using namespace engine;
using game::CrowFlyingTag;
using game::GroundLavaHookSetting;
using game::GroundLavaHookSurvivalArea;
using game::ObstacleLampDropFire;

namespace {

// Plays rounds in which a bowl circles a pivot with its crow, fire lamps drop from a pool, and a
// delivered bowl puts out those that burn. The fixture makes the objects, and AddArea wires them
// into the area, hands it to the manager and switches it on last. Tests about the countdown call
// Start, the others drive the area directly. Where both ends of a range are equal the draw is
// fixed, so times and radii can be worked out. Step takes four ranges of the same type, so swapped
// arguments still compile.
GroundLavaHookSetting Step(int timeFlag, Vec2 reversal, Vec2 lampDelay, Vec2 speed, Vec2 range) {
    GroundLavaHookSetting s;
    s.timeFlag = timeFlag;
    s.backAndForthRandomTimeWaterBowl = reversal;
    s.spawnLavaDelay = lampDelay;
    s.waterBowlSpeed = speed;
    s.waterBowlRange = range;
    return s;
}

class LavaRound : public survival_test::SurvivalFixture {
protected:
    // Members are initialised in the order they are declared, so a parent has to stand above its
    // children: areaObject before lamps and pivot, pivot before bowl, bowl before crowObject.
    GameObject* areaObject = CreateObject("LavaArea");
    GameObject* lamps = CreateObject("LampPool", areaObject);
    GameObject* pivot = CreateObject("BowlPivot", areaObject);
    GameObject* bowl = CreateObject("WaterBowl", pivot);
    GameObject* crowObject = CreateObject("Crow", bowl);
    GameObject* crowModel = CreateObject("CrowModel", crowObject);
    GameObject* hookedVfx = CreateObject("CrowHookedVfx", crowObject);
    GameObject* landing = CreateObject("LampLandingBox");
    CrowFlyingTag* crow = nullptr;
    game::Rotate* rotate = nullptr;
    ParticleEffect* splash = nullptr;
    GroundLavaHookSurvivalArea* area = nullptr;
    float lampFall = 1.0f;

    LavaRound() {
        // Stays off until AddArea has filled the component, so that the area does not start on
        // empty fields.
        areaObject->SetActive(false);
        // The z of 2 is the bowl's distance from its pivot, the value a step's range changes. This
        // whole position is also where a delivered bowl must return.
        bowl->transform().localPosition = {0.0f, 1.0f, 2.0f};
        crow = crowObject->AddComponent<CrowFlyingTag>();
        crow->crowModel = crowModel;
        crow->hookedVfx = hookedVfx;
        rotate = pivot->AddComponent<game::Rotate>();
        splash = CreateObject("WaterSplash", areaObject)->AddComponent<ParticleEffect>();
        // Otherwise the splash would play as soon as the area is switched on, and isPlaying()
        // would say nothing about the delivery.
        splash->playOnActivation = false;
        landing->transform().SetPosition({20.0f, 0.0f, 0.0f});
        landing->transform().localScale = {4.0f, 0.0f, 4.0f};
    }

    // A fire lamp that falls for `lampFall` seconds and then burns.
    Prefab Lamp() {
        // The builder captures the fixture and reads lampFall each time a lamp is built, so a test
        // may still change it after AddArea.
        return Prefab{"FireLamp", [this](GameObject* parent) {
                          GameObject* root = CreateObject("FireLamp", parent);
                          auto* lamp = root->AddComponent<ObstacleLampDropFire>();
                          lamp->lampObj = CreateObject("Lamp", root);
                          lamp->lampLandIndicator = CreateObject("LandIndicator", root);
                          lamp->lampBreakVfx = CreateObject("BreakVfx", root);
                          lamp->lampSpawnPoint = CreateObject("SpawnPoint", root);
                          lamp->lampLandingPoint = CreateObject("LandingPoint", root);
                          lamp->fireObj = CreateObject("Fire", root);
                          lamp->landingLampSpeed = lampFall;
                          lamp->randomArea = landing;
                          return root;
                      }};
    }

    void AddArea(std::vector<GroundLavaHookSetting> steps, bool withCrow = true) {
        area = areaObject->AddComponent<GroundLavaHookSurvivalArea>();
        area->obstacleParent = lamps;
        area->lavaObj = Lamp();
        area->waterVfx = splash;
        area->waterSplashSfx1 = AudioClips::Define("sfx splash 1", 0.5f);
        area->waterSplashSfx2 = AudioClips::Define("sfx splash 2", 0.5f);
        area->delaySpawnNewWaterBowlTime = {2.0f, 2.0f};
        area->waterBowlObj = bowl;
        area->waterBowlPivotParent = pivot;
        if (withCrow) area->crowFlyingTag = crow;
        area->difSetting = std::move(steps);
        area->rotateScript = rotate;
        manager->baseSurvivalArea = area;
        // Comes after the last assignment, since switching the object on lets the area begin.
        areaObject->SetActive(true);
    }
    // The rotation is local to the bowl, so circling does not affect it: no yaw gives z = 1 and a
    // half turn gives z = -1.
    Vec3 CrowFacing() const { return crowObject->transform().localRotation * kVecForward; }
    // Lamps switched on that burn (or that are still falling).
    int Lamps(bool burning) const {
        int n = 0;
        for (Transform* c : lamps->transform().children()) {
            auto* lamp = c->gameObject().GetComponent<ObstacleLampDropFire>();
            // Lamps resting in the pool are switched off and do not count. The null check comes
            // before the flag is read, because a child may be no lamp at all.
            n += c->gameObject().activeSelf() && lamp != nullptr && lamp->isFireActivate == burning ? 1 : 0;
        }
        return n;
    }
    int Burning() const { return Lamps(true); }
    int Falling() const { return Lamps(false); }
};

TEST_F(LavaRound, TheBowlCirclesAtTheStepsRadiusAndSpeedAndItsReversalsTurnTheCrow) {
    // Reversal waits of 1 s; speed 40 to 60; radius 3 to 5.
    AddArea({Step(0, {1.0f, 1.0f}, {9.0f, 9.0f}, {40.0f, 60.0f}, {3.0f, 5.0f})});
    Frame(2);
    EXPECT_GE(rotate->rotateSpeed, 40.0f);
    EXPECT_LE(rotate->rotateSpeed, 60.0f);
    RunFor(0.2f);
    EXPECT_GE(bowl->transform().localPosition.z, 3.0f) << "tweened to the step's radius in 0.1 s";
    EXPECT_LE(bowl->transform().localPosition.z, 5.0f);
    // The drawn speed is known just to lie between 40 and 60, so the reversals are compared with
    // the value found here.
    const float speed = rotate->rotateSpeed;

    RunFor(0.8f);  // 1 s from the first frame: the first reversal
    EXPECT_FLOAT_EQ(rotate->rotateSpeed, -speed);
    EXPECT_NEAR(CrowFacing().z, 1.0f, 1e-4f) << "the old speed was positive: (0, 0, 0)";
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(rotate->rotateSpeed, speed);
    EXPECT_NEAR(CrowFacing().z, -1.0f, 1e-4f) << "the old speed was negative: (0, 180, 0)";

    // A new speed keeps the circling's direction.
    RunFor(1.0f);
    // The third reversal, at about 3 s, leaves the speed negative, which the sign check below
    // needs.
    ASSERT_LT(rotate->rotateSpeed, 0.0f);
    // A draw of 1 gives the top of the range, 40 + 20 × 1 = 60, and the sign of the current speed
    // is kept.
    Random::Script({1.0f});
    area->SetWaterBowlSpeed();
    EXPECT_FLOAT_EQ(rotate->rotateSpeed, -60.0f);

    // Two reversal loops side by side: each reverses at its own times.
    area->ChangeRotation();
    const float before = rotate->rotateSpeed;
    // Long enough for one reversal from the first loop and one from the second. Two changes of
    // sign cancel out, so the speed ends as it was.
    RunFor(1.05f);
    EXPECT_FLOAT_EQ(rotate->rotateSpeed, before) << "reversed twice in the same second";
}

TEST_F(LavaRound, AHookedBowlLeavesItsPivotAndNoRangeChangeReachesIt) {
    AddArea({Step(0, {5.0f, 5.0f}, {9.0f, 9.0f}, {30.0f, 30.0f}, {4.0f, 4.0f})});
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(bowl->transform().localPosition.z, 4.0f);
    area->OnWaterBowlHooked();
    EXPECT_TRUE(area->waterBowlIsHooked);
    EXPECT_EQ(bowl->transform().parent(), nullptr);
    const Vec3 at = bowl->transform().position();
    // A range far from the current radius of 4. Had the call reached the bowl, the tween of 0.1 s
    // would have moved it within the 0.2 s run below.
    area->waterBowlRange = {9.0f, 9.0f};
    area->SetWaterBowlRange();
    RunFor(0.2f);
    EXPECT_EQ(bowl->transform().position(), at) << "the hook pulls it, nothing else";
}

TEST_F(LavaRound, DeliveringTheBowlPutsOutTheBurningFiresOnlyAndTheBowlComesBackWithItsCrow) {
    lampFall = 1.0f;
    manager->setTimer = 30;
    // A reversal wait of 50 s keeps reversals out of this test, and a lamp comes every 0.6 s.
    AddArea({Step(0, {50.0f, 50.0f}, {0.6f, 0.6f}, {30.0f, 30.0f}, {2.0f, 2.0f})});
    // A child of the pool without a lamp component: putting out the fires must report it and leave
    // it on.
    GameObject* stray = CreateObject("NotALamp", lamps);
    Start();
    RunFor(2.0f + 1.5f);  // lamps at 2.0 (burning from 3.0), 2.6 (from 3.6), 3.2 (from 4.2)
    EXPECT_EQ(Burning(), 1);
    EXPECT_EQ(Falling(), 2);

    crow->GotHooked();
    EXPECT_FALSE(crowModel->activeSelf());
    EXPECT_TRUE(hookedVfx->activeSelf());
    EXPECT_EQ(hookedVfx->transform().parent(), nullptr) << "the effect stays where the crow was";
    area->OnWaterBowlHooked();
    // The test moves the bowl itself, as no hook is simulated. The distance makes its return to
    // the first position visible.
    bowl->transform().SetPosition({0.0f, 1.0f, 40.0f});  // pulled to the player
    area->OnExtinguishLava();
    EXPECT_EQ(Burning(), 0);
    EXPECT_EQ(Falling(), 2) << "lamps still falling keep falling";
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_TRUE(log.Contains("\"NotALamp\" under obstacleParent is no fire lamp"));
    EXPECT_TRUE(splash->isPlaying());
    EXPECT_EQ(Played(area->waterSplashSfx1), 1);
    EXPECT_EQ(Played(area->waterSplashSfx2), 1);
    EXPECT_EQ(bowl->transform().parent(), &pivot->transform());
    EXPECT_EQ(bowl->transform().localPosition, (Vec3{0.0f, 1.0f, 2.0f})) << "back where it first sat";
    EXPECT_FALSE(bowl->activeSelf());

    // Now at 4.5 s: the lamps that landed at 3.6 and 4.2 burn, while the one from 3.8 falls until
    // 4.8.
    RunFor(1.0f);
    EXPECT_EQ(Burning(), 2) << "the falling lamps landed and burn";
    // Brings the time since the delivery to 2.1 s, just past the 2 s set for a new bowl.
    RunFor(1.1f);
    EXPECT_TRUE(bowl->activeSelf());
    EXPECT_FALSE(area->waterBowlIsHooked);
    EXPECT_TRUE(crowModel->activeSelf());
    EXPECT_FALSE(hookedVfx->activeSelf());
    EXPECT_EQ(hookedVfx->transform().parent(), &crowObject->transform());
    EXPECT_EQ(hookedVfx->transform().localPosition, kVecZero);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(bowl->transform().localPosition.z, 2.0f) << "sent back out to the step's radius";
}

TEST_F(LavaRound, TheEndDestroysTheBowlAndPivotAndStopsEveryLoop) {
    manager->setTimer = 2;
    AddArea({Step(0, {0.5f, 0.5f}, {0.4f, 0.4f}, {30.0f, 30.0f}, {2.0f, 2.0f})}, /*withCrow=*/false);
    // Refs, because the end of the round destroys both objects and the fixture's raw pointers
    // cannot tell.
    Ref<GameObject> bowlRef = bowl;
    Ref<GameObject> pivotRef = pivot;
    Start();
    RunFor(5.5f);
    EXPECT_FALSE(managerObject->activeSelf());
    EXPECT_FALSE(bowlRef);
    EXPECT_FALSE(pivotRef);
    EXPECT_FALSE(lamps->activeSelf());
    // Counts resting lamps too. With a lamp every 0.4 s, a loop still running would start about
    // twelve more in the 5 s below.
    const int pooled = lamps->transform().childCount();
    area->OnExtinguishLava();  // a late delivery finds no bowl
    RunFor(5.0f);
    EXPECT_EQ(lamps->transform().childCount(), pooled) << "no lamp after the round";
    EXPECT_TRUE(areaObject->activeSelf());
}

TEST_F(LavaRound, AnAreaWithoutStepsSaysSoAndItsRoundStillEnds) {
    manager->setTimer = 1;
    AddArea({});
    Start();
    RunFor(2.5f);
    EXPECT_TRUE(log.Contains("difSetting has no step 0"));
    EXPECT_EQ(lamps->transform().childCount(), 0) << "no lamp loop without a step";
    // Nothing else here sets a speed, so a value other than zero would have to come from the area.
    EXPECT_FLOAT_EQ(rotate->rotateSpeed, 0.0f) << "nor a reversal loop";
    RunFor(2.5f);
    EXPECT_FALSE(managerObject->activeSelf());
}

}  // namespace
