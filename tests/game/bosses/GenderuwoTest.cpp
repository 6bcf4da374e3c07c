// The Genderuwo's fight: its attack choice with the forced stomp loop, the idle-walk-attack
// cycle on its animator, the countered rocks that hurt it, its phase roars, and a death that
// pays once and loads the ending instead of the menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GenderuwoFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/support/Random.h"
#include "engine/support/Time.h"

namespace {

using boss_testing::GenderuwoFixture;
using game::BossGenderuwoController;
using game::BossState;
using game::GenderuwoCounterRock;

// Gives the plain tests a suite name of their own; the parameterized suites below derive from the
// same fixture.
class GenderuwoTest : public GenderuwoFixture {};

// After four attacks other than the stomp loop the fifth is the loop, whatever the list holds. In
// the first case the list has no index 2 at all, and the loop still comes.
TEST_F(GenderuwoTest, TheAttackChoiceForcesTheStompLoopAfterFourOthersWithoutADraw) {
    // Each stomp loop also draws its length; the last value is left over when no choice draw
    // was taken beyond the listed ones.
    struct Case {
        const char* name;
        std::vector<int> list;
        // Values are used in order. A choice draw picks by its share of the list: with {0, 1, 3},
        // 0.5 falls on the second entry, the slam, and 0.9 on the third, the jump. With {0, 2},
        // 0.9 falls on the stomp loop.
        std::vector<float> draws;
        std::vector<std::string> states;
        // Attacks counted since the last stomp loop. In the second case it goes 1, 0, 1: a grab,
        // the drawn loop that clears it, and another grab.
        int countAfter;
        int indexLogs;
    };
    // Any value would do, since the loop's range has equal ends; it is there to be used up by the
    // length draw.
    constexpr float kLength = 0.5f;
    constexpr float kLeftOver = 0.25f;
    const std::vector<Case> cases = {
        {"four others, then the forced stomp",
         {0, 1, 3},
         {0.0f, 0.5f, 0.9f, 0.0f, kLength, kLeftOver},
         {BossGenderuwoController::kGrabThrowState, BossGenderuwoController::kHandSlamState,
          BossGenderuwoController::kJumpState, BossGenderuwoController::kGrabThrowState,
          BossGenderuwoController::kStompLoopState},
         0,
         4},
        {"a drawn stomp resets the count",
         {0, 2},
         {0.0f, 0.9f, kLength, 0.0f, kLeftOver},
         {BossGenderuwoController::kGrabThrowState, BossGenderuwoController::kStompLoopState,
          BossGenderuwoController::kGrabThrowState},
         1,
         3},
        {"a list of only the stomp loop stomps every time",
         {2},
         {0.0f, kLength, 0.0f, kLength, 0.0f, kLength, kLeftOver},
         {BossGenderuwoController::kStompLoopState, BossGenderuwoController::kStompLoopState,
          BossGenderuwoController::kStompLoopState},
         0,
         3},
    };
    // Holding comes before the first script, so that nothing drawn on entering idle can use up a
    // scripted value. No frame runs inside the loop either, so the attacks follow one another
    // without playing out.
    Hold();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        genderuwo->activeAttackIndexList = c.list;
        // The count lives on the boss and would carry over from one case to the next.
        genderuwo->nonCounterableAttackChosenAmount = 0;
        engine::Random::Script(c.draws);
        log.Clear();
        for (const std::string& expected : c.states) {
            genderuwo->OnAttack();
            EXPECT_EQ(genderuwo->bossCurrentState, BossState::ATTACKING);
            EXPECT_EQ(State(), expected);
        }
        // Exactly one value must remain. In the first case four choices and one length use five of
        // the six; a choice draw for the forced loop would take the sixth as well.
        EXPECT_EQ(engine::Random::ScriptedLeft(), 1u) << "the forced stomp takes no choice draw";
        engine::Random::ClearScript();
        EXPECT_EQ(genderuwo->nonCounterableAttackChosenAmount, c.countAfter);
        EXPECT_EQ(log.Count("CURRENT ATTACK INDEX: "), c.indexLogs) << "the forced stomp is not logged";
    }
}

// Follows one full cycle with the boss's own logic running. The limits leave room around 1 s of
// idling and 1 s of walking.
TEST_F(GenderuwoTest, ItIdlesWalksToThePlayerAttacksAndComesBackToIdleThroughTheHook) {
    animator->Play(BossGenderuwoController::kIdleState);
    EXPECT_EQ(genderuwo->bossCurrentState, BossState::IDLE);
    EXPECT_TRUE(genderuwo->lookAnimator->enabled());
    EXPECT_FALSE(genderuwo->lookAtPlayer->enabled());
    const engine::Vec3 start = bossObject->transform().position();
    ASSERT_TRUE(RunUntil([&] { return genderuwo->bossCurrentState == BossState::MOVING; }, 1.5f));
    EXPECT_EQ(State(), BossGenderuwoController::kWalkState);
    RunFor(0.5f);
    EXPECT_TRUE(genderuwo->lookAtPlayer->enabled());
    const engine::Vec3 walked = bossObject->transform().position();
    // Half a second at 2 units a second is 1 unit. The height is compared separately, so a walk
    // that climbed or sank would show.
    EXPECT_NEAR(engine::Distance(start, walked), 1.0f, 0.1f) << "2 units a second toward the player";
    EXPECT_FLOAT_EQ(walked.y, start.y);
    ASSERT_TRUE(RunUntil([&] { return genderuwo->bossCurrentState == BossState::ATTACKING; }, 1.0f));
    // The slowest attack in the first phase's list is the jump, with 1 s in the air and a 1 s
    // dive, so 3 s is enough for whichever one is drawn.
    ASSERT_TRUE(RunUntil([&] { return genderuwo->bossCurrentState == BossState::IDLE; }, 3.0f))
        << "the attack's clip goes back to idle, whose hook idles the boss";
    EXPECT_TRUE(genderuwo->lookAnimator->enabled());
}

TEST_F(GenderuwoTest, AnEmptyAttackListIsLoggedAndTheBossStaysIdle) {
    genderuwo->activeAttackIndexList.clear();
    animator->Play(BossGenderuwoController::kIdleState);
    // Four seconds would hold several idle times of 1 s, so a count of one shows that the message
    // is not repeated as the boss keeps waiting. Calling OnAttack directly takes a different path,
    // with a message of its own.
    RunFor(4.0f);
    EXPECT_EQ(genderuwo->bossCurrentState, BossState::IDLE);
    EXPECT_EQ(State(), BossGenderuwoController::kIdleState);
    EXPECT_EQ(log.Count("the phase has no attack; it stays idle"), 1);
    genderuwo->OnAttack();
    EXPECT_EQ(genderuwo->bossCurrentState, BossState::IDLE);
    EXPECT_EQ(log.Count("the phase has no attack to choose"), 1);
}

// A loop ends when its timer sets the idle trigger. If the timer of a loop already cut short still
// did so, the trigger would stay set with nothing to use it, and the next loop would end as soon
// as it began.
TEST_F(GenderuwoTest, AStompLoopCutShortByAHitLeavesTheNextLoopItsWholeLength) {
    Hold();
    genderuwo->AttackJumpStompLoop();
    RunFor(0.5f);
    // Health falls from 100 to 55. A roar here would take the place of the hit and spoil the
    // timing below.
    genderuwo->TakeDamage(45.0f);  // a countered rock's hit, past the next phase's band
    EXPECT_EQ(State(), BossGenderuwoController::kHitState);
    RunFor(3.0f);  // the cut loop's 2 s are over
    genderuwo->AttackJumpStompLoop();
    // The second loop is also 2 s long: at 1.9 s it must still be running, and at 2.1 s it must
    // have gone back to idle.
    RunFor(1.9f);
    EXPECT_EQ(State(), BossGenderuwoController::kStompLoopState);
    RunFor(0.2f);
    EXPECT_EQ(State(), BossGenderuwoController::kIdleState);
}

// The same hazard as with the stomp loop, this time with the stomp trigger: one left over from the
// cut leap would send the next jump into its dive at once.
TEST_F(GenderuwoTest, ALeapCutShortByAHitLeavesTheNextLeapItsMarkAndItsWait) {
    Hold();
    genderuwo->AttackJumpSmash();
    RunFor(0.2f);  // in the air
    genderuwo->TakeDamage(45.0f);  // a countered rock's hit, past the next phase's band
    EXPECT_EQ(State(), BossGenderuwoController::kHitState);
    RunFor(2.0f);  // the cut leap's wait is over and its dive asked for
    ASSERT_EQ(State(), BossGenderuwoController::kIdleState);
    // The cut leap may have left its mark showing. Clearing it means that the mark seen later can
    // only come from the second leap.
    relay->markJumpAttackStomp2Hand->SetActive(false);

    const engine::Vec3 before = bossObject->transform().position();
    genderuwo->AttackJumpSmash();
    // The checks fall at 0.3 s, before the mark; at 0.6 s, between the mark at 0.5 and the dive at
    // 1.0; and at 1.1 s, inside the dive.
    RunFor(0.3f);
    EXPECT_EQ(State(), BossGenderuwoController::kJumpState) << "no dive before this leap's mark";
    EXPECT_GT(bossObject->transform().position().y, before.y) << "it leaps";
    RunFor(0.3f);
    EXPECT_TRUE(relay->markJumpAttackStomp2Hand->activeSelf());
    EXPECT_EQ(State(), BossGenderuwoController::kJumpState);
    RunFor(0.5f);
    EXPECT_EQ(State(), "Genderuwo Jump Stomp") << "the dive after its own mark and wait";
}

TEST_F(GenderuwoTest, ABossWithoutPhaseSettingsStandsIdleAndLogsIt) {
    // SetUp has already built a boss with phases. The flag is read in BuildBoss, so it takes
    // entering the arena again to get one without them, and `genderuwo` then points to the new
    // boss.
    withoutPhases = true;
    EnterArena();
    RunFor(4.0f);
    EXPECT_EQ(genderuwo->bossCurrentState, BossState::IDLE);
    EXPECT_TRUE(genderuwo->activeAttackIndexList.empty());
    EXPECT_EQ(log.Count("no phase setting; it fights in one phase"), 1);
    EXPECT_EQ(log.Count("the phase has no attack; it stays idle"), 1);
}

TEST_F(GenderuwoTest, EachDebugDigitStartsItsTestAttackOncePerPress) {
    Hold();
    genderuwo->useCheatKeyboard = true;
    genderuwo->nonCounterableAttackChosenAmount = 0;
    // The digits do not follow the attack indices: 2 starts the jump, which is index 3, and 4
    // starts the slam, which is index 1.
    const std::vector<std::pair<engine::KeyCode, std::string>> keys = {
        {engine::KeyCode::Alpha1, BossGenderuwoController::kGrabThrowState},
        {engine::KeyCode::Alpha2, BossGenderuwoController::kJumpState},
        {engine::KeyCode::Alpha3, BossGenderuwoController::kStompLoopState},
        {engine::KeyCode::Alpha4, BossGenderuwoController::kHandSlamState},
    };
    for (const auto& [key, state] : keys) {
        // No wait between presses, so each attack also has to break off the one before it.
        PressKeys({key});
        EXPECT_EQ(State(), state);
    }
    EXPECT_EQ(genderuwo->nonCounterableAttackChosenAmount, 0) << "test attacks are not chosen ones";
}

TEST_F(GenderuwoTest, ARockOffAVulnerablePlayerKillsItAndOffAnInvulnerableOneHurtsTheBossOnce) {
    Hold();
    GenderuwoCounterRock* rock = RockAt(60.0f, 25.0f);
    // The rock destroys itself when it lands, which leaves `rock` dangling; the Ref turns false
    // instead and can be asked at any time.
    engine::Ref<engine::GameObject> rockObject(&rock->gameObject());
    health->godMode = true;
    rock->DamagePlayer();
    EXPECT_TRUE(rock->isCountering);
    EXPECT_TRUE(rock->counterVfx->activeSelf());
    // The time scale and the vignette are checked after a frame has passed, not straight after the
    // touch.
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, game::GameplayManager::kHitLagTimeScale);
    auto* vignette = game::GameplayUIManager::Instance->vignetteUi.Get();
    EXPECT_TRUE(vignette->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(vignette->alpha, 0.5f);
    EXPECT_FALSE(rockObject->GetComponent<game::ForwardMovement>()->enabled()) << "its outward flight stops";
    ASSERT_FALSE(camera->shakes.empty());
    EXPECT_FLOAT_EQ(camera->shakes.back().intensity, 3.0f);
    EXPECT_FLOAT_EQ(camera->shakes.back().duration, 0.5f);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f) << "the lag lasts 0.2 s of real time";

    // The armour ends while the rock still touches the player: its own rock does not kill it.
    health->godMode = false;
    rock->DamagePlayer();
    EXPECT_FALSE(health->isDead);

    // By now 2.5 s have gone by since the counter: longer than the template's 2 s timer, shorter
    // than the 3 s the rock needs for 60 units at 20 a second. It must still exist and the boss
    // must still be unhurt.
    RunFor(2.2f);
    ASSERT_TRUE(rockObject) << "the template's self-destroy was cancelled";
    EXPECT_FLOAT_EQ(genderuwo->BossCurrentHealth(), 100.0f);
    ASSERT_TRUE(RunUntil([&] { return !rockObject; }, 2.0f));
    EXPECT_FLOAT_EQ(genderuwo->BossCurrentHealth(), 75.0f) << "one hit";
    EXPECT_EQ(log.Count("Hit genderuwo"), 1);
    EXPECT_EQ(State(), BossGenderuwoController::kHitState);

    // Last, since a death restarts the arena.
    GenderuwoCounterRock* deadly = RockAt(3.0f, 25.0f);
    // God mode is off and this rock was never countered, so the touch takes the deadly path.
    deadly->DamagePlayer();
    EXPECT_TRUE(health->isDead);
    EXPECT_FALSE(deadly->isCountering);
}

// Loses one of the two links at a time, after the counter has begun. From 30 units the flight
// would take 1.5 s, so a rock gone within two frames cannot have reached the boss, and the full
// health at the end confirms it.
TEST_F(GenderuwoTest, ACounteredRockWithoutItsBossOrHitPointEndsItself) {
    Hold();
    for (bool dropBoss : {true, false}) {
        GenderuwoCounterRock* rock = CounteredRock(30.0f, 25.0f);
        engine::Ref<engine::GameObject> object(&rock->gameObject());
        if (dropBoss) rock->baseBoss = nullptr;
        else rock->genderuwoHitPoint = nullptr;
        Frame(2);
        EXPECT_FALSE(object) << (dropBoss ? "no boss" : "no hit point");
    }
    EXPECT_FLOAT_EQ(genderuwo->BossCurrentHealth(), 100.0f);
}

// The killing rock lands while the boss roars or attacks.
class GenderuwoDeathTest : public GenderuwoFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(GenderuwoDeathTest, TheKillingRockPaysOnceAndTheEndingLoadsOnceWhateverComesAfter) {
    const bool inRoar = GetParam();
    Hold();
    if (inRoar) {
        // 100 less 30 is 70, which brings on the second phase. The roar comes even though the boss
        // is held.
        genderuwo->TakeDamage(30.0f);
        ASSERT_TRUE(RunUntil([&] { return genderuwo->bossCurrentState == BossState::CHANGEPHASE; }, 1.0f));
        EXPECT_EQ(State(), BossGenderuwoController::kRoarState);
    } else {
        // The held boss will not attack by itself, so the attack is started by hand.
        genderuwo->OnAttack();
    }
    const std::int64_t gemsBefore = gm->Gem();
    // Two rocks are in flight together. The first needs 0.05 s of game time for its 1 unit and
    // does more damage than the boss has health; the second needs 0.5 s for its 10 units and so
    // meets a boss that is already dead.
    CounteredRock(1.0f, 200.0f);
    CounteredRock(10.0f, 10.0f);  // arrives later
    ASSERT_TRUE(RunUntil([&] { return genderuwo->bossCurrentState == BossState::DEAD; }, 0.5f));
    EXPECT_EQ(State(), BossGenderuwoController::kDeathState) << "the killing hit plays no hit over the death";
    EXPECT_FALSE(genderuwo->enabled());
    EXPECT_TRUE(genderuwo->deathCol->activeSelf());
    EXPECT_EQ(beatBossEvents, 1);
    // Taken right after the death, so that the later comparison catches a second payment from
    // anything that follows.
    const std::int64_t paid = gm->Gem();
    EXPECT_GT(paid, gemsBefore);
    // The references are read a frame later, once the removal of those parts has gone through.
    Frame();
    EXPECT_FALSE(genderuwo->damageObject) << "the body no longer kills";
    EXPECT_FALSE(genderuwo->lookAnimator);

    RunFor(1.0f);  // the later rock lands
    // From here on every way back into the fight is tried on the dead boss: the idle hook, the
    // state calls and the end of a phase change. None may revive it, pay again or count the defeat
    // twice.
    animator->Play(BossGenderuwoController::kIdleState);  // and anything that would idle it
    genderuwo->OnIdle();
    genderuwo->OnMoving();
    genderuwo->OnAttack();
    genderuwo->AfterChangePhase();
    // Moves already under way (a leap's dive, a ring's clip event) harm nothing any more.
    const std::size_t rocksBefore = engine::FindObjectsOfType<game::ForwardMovement>().size();
    // The rock count and the shock wave area are compared across these calls, since a relay still
    // at work would show up in one or the other.
    relay->SpawnRockStomp();
    relay->ThrowRock();
    relay->HitGroundStompAttackStomp2Hand();
    EXPECT_EQ(engine::FindObjectsOfType<game::ForwardMovement>().size(), rocksBefore);
    EXPECT_FALSE(relay->shockWaveAllAreaCol->activeSelf());
    EXPECT_EQ(genderuwo->bossCurrentState, BossState::DEAD);
    EXPECT_EQ(beatBossEvents, 1);
    EXPECT_EQ(gm->Gem(), paid);
    EXPECT_EQ(gm->bossesBeatenId, (game::IdList{"boss_test"}));

    engine::Ref<engine::GameObject> body(bossObject);
    ASSERT_TRUE(RunUntil([&] { return endingLoads > 0; }, 10.0f));
    // Two more seconds after the first load give a second one time to happen; stopping at once
    // would miss it.
    RunFor(2.0f);
    EXPECT_EQ(endingLoads, 1);
    EXPECT_FALSE(body) << "the boss goes once the ending is loaded";
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(boss_testing::kTestEndingScene) != nullptr);
    EXPECT_FALSE(gm->IsSwitchingScene()) << "the ending, not the menu";
}

INSTANTIATE_TEST_SUITE_P(Moments, GenderuwoDeathTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "InARoar" : "InAnAttack"; });

// The ending named on the boss is not among the scenes (misspelt, or never set).
class GenderuwoMissingEndingTest : public GenderuwoFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(GenderuwoMissingEndingTest, TheDefeatLogsTheMissingEndingAndGoesBackToTheMenu) {
    const std::string ending = GetParam();
    // Changed after the boss was built, which works because the name is looked up on defeat.
    genderuwo->cutsceneEdDemoScene = ending;
    Hold();
    // More damage than the full 100 health, dealt without a rock. The death is checked at once,
    // with no frame in between.
    genderuwo->TakeDamage(200.0f);
    ASSERT_EQ(genderuwo->bossCurrentState, BossState::DEAD);

    ASSERT_TRUE(RunUntil([&] { return gm->IsSwitchingScene(); }, 12.0f)) << "not left in the faded arena";
    // The switch has to finish before the active scene is read, or the arena could still be the
    // active one.
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 5.0f));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), core_testing::kMenuScene);
    EXPECT_EQ(endingLoads, 0);
    EXPECT_EQ(log.Count("no ending scene \"" + ending + "\"; back to the menu instead"), 1);
    EXPECT_EQ(beatBossEvents, 1);
}

INSTANTIATE_TEST_SUITE_P(Names, GenderuwoMissingEndingTest, ::testing::Values("SCENE Missing Ending", ""),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so a scene name with spaces cannot be used as it is.
                             return std::string(info.param).empty() ? "Unset" : "Unknown";
                         });

// Takes the boss through both phase changes with its own logic running. The same roar clip serves
// both, and what its closing event leads to depends on the phase just entered.
TEST_F(GenderuwoTest, RoarsLeadIntoAJumpSmashInPhaseOneAndBackToIdleInPhaseTwo) {
    genderuwo->TakeDamage(30.0f);  // 70: phase 1 is due
    ASSERT_TRUE(RunUntil([&] { return State() == BossGenderuwoController::kRoarState; }, 1.0f));
    EXPECT_EQ(genderuwo->currentPhase, 1);
    // This is the second setting's list, so the phase number counts from zero.
    EXPECT_EQ(genderuwo->activeAttackIndexList, (std::vector<int>{0, 2}));
    EXPECT_EQ(log.Count("Change phase 2, keluarin mata merah"), 1);
    ASSERT_TRUE(RunUntil([&] { return State() == BossGenderuwoController::kJumpState; }, 1.5f));
    EXPECT_TRUE(relay->vfxRageEye->activeSelf());
    EXPECT_FALSE(relay->vfxRageAura->activeSelf());
    EXPECT_EQ(genderuwo->bossCurrentState, BossState::CHANGEPHASE) << "until the jump smash ends in idle";
    EXPECT_FLOAT_EQ(animator->GetFloat(BossGenderuwoController::kAnimSpeedParameter), 1.5f);

    // Set by hand to cut the leap's wait of 1 s short; the dive then runs for 1 s and returns to
    // idle within the limit.
    animator->SetTrigger(BossGenderuwoController::kStompTrigger);
    ASSERT_TRUE(RunUntil([&] { return genderuwo->bossCurrentState == BossState::IDLE; }, 2.0f));

    // 70 less 25 is 45. The hit lands as soon as the boss is idle, before it can walk off or
    // choose an attack.
    genderuwo->TakeDamage(25.0f);  // 45: phase 2 is due
    ASSERT_TRUE(RunUntil([&] { return State() == BossGenderuwoController::kRoarState; }, 1.0f));
    EXPECT_EQ(genderuwo->currentPhase, 2);
    ASSERT_TRUE(RunUntil([&] { return genderuwo->bossCurrentState == BossState::IDLE; }, 1.5f));
    EXPECT_TRUE(relay->vfxRageAura->activeSelf());
    // The steps add up: 1.0, then 1.5, now 2.0.
    EXPECT_FLOAT_EQ(animator->GetFloat(BossGenderuwoController::kAnimSpeedParameter), 2.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentState().speed, 1.0f) << "a state without the parameter keeps its speed";
}

TEST_F(GenderuwoTest, AChangeDueInTheFrameTheIdleTimeRunsOutIsReplacedByTheWalk) {
    animator->Play(BossGenderuwoController::kIdleState);
    // Puts the end of the idle time and the phase change into the same frame. Health is set
    // directly because TakeDamage would also play the hit and take the boss out of idle.
    genderuwo->idleDuration = genderuwo->idleDurationNeeded;
    genderuwo->SetBossCurrentHealth(70.0f);
    Frame();
    EXPECT_EQ(genderuwo->currentPhase, 1) << "the phase is taken";
    EXPECT_EQ(genderuwo->bossCurrentState, BossState::MOVING);
    EXPECT_EQ(State(), BossGenderuwoController::kWalkState);
    // Long enough for both roar events, at 0.3 and 0.9 s, had the roar gone on playing. The phase
    // number moves on all the same, so the boss has the new attacks without the red eye.
    RunFor(1.5f);
    EXPECT_FALSE(relay->vfxRageEye->activeSelf()) << "that roar's events never come";
}

}  // namespace
