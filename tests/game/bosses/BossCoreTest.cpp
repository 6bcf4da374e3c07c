// The boss core: the start of a fight, the phase window, the dispatch by state, and the
// defeat with its pay, record and timeline back to the menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/core/SceneManager.h"
#include "game/core/SaveManager.h"
#include "engine/support/Time.h"

namespace {

using boss_testing::BossFixture;
using boss_testing::PhaseAt;
using boss_testing::TestBoss;
using game::BossState;

// Narrowed to float to match the timeline entries, so that two events of the same frame give equal
// values.
float Now() { return static_cast<float>(engine::Time::time); }

// Adds nothing to the fixture. It gives the plain tests a suite name of their own, apart from the
// parameterized suite below.
class BossCoreTest : public BossFixture {};

// Pins the state the later tests start from: 100 health, phase 0, idle, no change pending, and
// thresholds of 70, 40 and 10. The damage numbers further down are chosen against these.
TEST_F(BossCoreTest, TheFightStartsWithTheHudFullBarBossMusicAndThresholdsInPhaseOrder) {
    EnterArena();
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_EQ(nameText->text, "Kuntilanak") << "the record's plain name";
    EXPECT_EQ(hud->transform().Find("BossIcon")->gameObject().GetComponent<engine::Image>()->sprite, "icon_boss_test");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(boss->targetAttack.Get(), player);
    EXPECT_FLOAT_EQ(boss->BossCurrentHealth(), 100.0f);
    EXPECT_EQ(boss->changePhaseHpThreshold, (std::vector<float>{70.0f, 40.0f, 10.0f}));
    EXPECT_EQ(boss->currentPhase, 0);
    EXPECT_FALSE(boss->allowChangePhase);
    EXPECT_EQ(boss->bossCurrentState, BossState::IDLE);
    EXPECT_EQ(music->clip(), bgm);
}

// Each step is a hit and the frames run after it; thresholds are 70, 40 and 10 of 100.
struct PhaseCase {
    const char* name;
    // Damage first, then frames. With 0 frames the next hit lands before the boss has had a turn
    // to act on this one.
    std::vector<std::pair<float, int>> steps;
    // Phases start at 0 and go up one at a time, so this is also the number of changes expected.
    int expectedPhase;
};

// Joins the boss fixture with gtest's parameter support, so each case starts with a fresh arena
// and a boss at full health.
class PhaseWindowTest : public BossFixture, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseWindowTest, OnlyHealthInsideTheCurrentPhasesWindowChangesThePhase) {
    EnterArena();
    int applied = 0;
    // The listeners go on after the fight has begun, so the count covers only what the hits below
    // bring about.
    for (auto& setting : boss->bossPhaseSettings) setting.onChangePhase.AddSceneListener([&] { ++applied; });
    for (const auto& [damage, frames] : GetParam().steps) {
        boss->TakeDamage(damage);
        Frame(frames);
    }
    // Gives a change still pending time to happen, which the cases ending on 0 frames need, and
    // would also show a change made once too often.
    Frame(3);
    EXPECT_EQ(boss->currentPhase, GetParam().expectedPhase);
    EXPECT_EQ(applied, GetParam().expectedPhase) << "each change applies the new phase's setting once";
    EXPECT_EQ(boss->bossCurrentState, BossState::IDLE) << "a change goes back to idle at once";
    EXPECT_FALSE(boss->allowChangePhase);
}

// In phase 0 the window runs from 70 down to just above 40, and in phase 1 from 40 down to just
// above 10. A hit of 30 leaves 70 and changes; 29.9 leaves 70.1 and does not. A hit of 60 leaves
// 40, already below the first window, so the boss stays in phase 0 at 20 and 5 as well. Hits to 70
// and then 60 without a frame between them give one change. In phase 2, the last, health of 15 and
// then 5 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, PhaseWindowTest,
    ::testing::Values(PhaseCase{"ExactlyThresholdZeroChanges", {{30.0f, 1}}, 1},
                      PhaseCase{"JustAboveThresholdZeroDoesNot", {{29.9f, 1}}, 0},
                      PhaseCase{"ExactlyTheNextThresholdIsASkippedBand", {{60.0f, 1}}, 0},
                      PhaseCase{"ASkippedBandStaysForTheFight", {{60.0f, 1}, {20.0f, 1}, {15.0f, 1}}, 0},
                      PhaseCase{"TwoHitsWithIdlesGiveTwoChanges", {{30.0f, 1}, {30.0f, 1}}, 2},
                      PhaseCase{"TwoHitsBeforeAnIdleTakeOnePhase", {{30.0f, 0}, {10.0f, 0}}, 1},
                      PhaseCase{"TheLastPhaseNeverChanges", {{30.0f, 1}, {30.0f, 1}, {25.0f, 1}, {10.0f, 1}}, 2}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

TEST_F(BossCoreTest, ABossWithOnePhaseNeverChangesAndOneWithoutAnyFightsOn) {
    EnterArena([](TestBoss& b) { b.bossPhaseSettings = {PhaseAt(50.0f)}; });
    // Nine hits of 10 take health from 100 to 10. That passes the only threshold, 50, and stops
    // short of a defeat, which would end the fight for another reason.
    for (int i = 0; i < 9; ++i) {
        boss->TakeDamage(10.0f);
        Frame();
    }
    EXPECT_EQ(boss->currentPhase, 0);
    EXPECT_FALSE(boss->allowChangePhase);
}

TEST_F(BossCoreTest, ABossWithoutPhaseSettingsIsLoggedAndFightsInOnePhase) {
    EnterArena([](TestBoss& b) { b.bossPhaseSettings.clear(); });
    EXPECT_TRUE(log.Contains("no phase setting"));
    EXPECT_TRUE(boss->changePhaseHpThreshold.empty());
    // Drops the calls made while entering, so the list holds the dispatch of a single frame.
    boss->calls.clear();
    Frame();
    EXPECT_EQ(boss->calls, (std::vector<std::string>{"Idle"})) << "it still fights";
    // Three hits of 30 leave 10 health. They go through all the usual thresholds without killing,
    // and each must still bring its hit reaction.
    for (float damage : {30.0f, 30.0f, 30.0f}) {
        boss->TakeDamage(damage);
        Frame();
    }
    EXPECT_EQ(boss->currentPhase, 0);
    EXPECT_EQ(boss->hitReactions, 3);
}

// Reductions multiply, each taken from what the last one left: idle time {2, 4} halves to {1, 2},
// then loses 20 percent to become {0.8, 1.6}. Moving time goes from {1, 3} through {0.5, 1.5} to
// {0.4, 1.2}. Speed is a plain sum, 1 + 0.25 + 0.5 = 1.75. The attack list is replaced, not
// extended.
TEST_F(BossCoreTest, ApplyingPhasesAddsUpAndCopiesTheAttackList) {
    EnterArena([](TestBoss& b) {
        b.bossIdleDuration = {2.0f, 4.0f};
        b.bossMovingDuration = {1.0f, 3.0f};
        b.bossAnimSpeed = 1.0f;
        // No settings of its own, so nothing but the two Apply calls below can alter the starting
        // numbers.
        b.bossPhaseSettings = {};
    });
    game::PhaseSetting first;
    first.reduceDelayPercentage = 50.0f;
    first.addAnimSpeed = 0.25f;
    first.attackIndexList = {0, 1};
    game::PhaseSetting second;
    second.reduceDelayPercentage = 20.0f;
    second.addAnimSpeed = 0.5f;
    second.attackIndexList = {1, 2, 3};
    int raised = 0;
    first.onChangePhase.AddSceneListener([&] { ++raised; });
    // One listener adds 1 and the other 10, so a total of 11 means each was raised exactly once.
    second.onChangePhase.AddSceneListener([&] { raised += 10; });

    boss->Apply(first);
    EXPECT_EQ(boss->bossIdleDuration, engine::Vec2(1.0f, 2.0f));
    EXPECT_EQ(boss->activeAttackIndexList, (std::vector<int>{0, 1}));
    boss->Apply(second);
    EXPECT_FLOAT_EQ(boss->bossIdleDuration.x, 0.8f);
    EXPECT_FLOAT_EQ(boss->bossIdleDuration.y, 1.6f);
    EXPECT_FLOAT_EQ(boss->bossMovingDuration.x, 0.4f);
    EXPECT_FLOAT_EQ(boss->bossMovingDuration.y, 1.2f);
    EXPECT_FLOAT_EQ(boss->bossAnimSpeed, 1.75f);
    EXPECT_EQ(raised, 11);
    // Both lists are changed after the phase was applied. Shared storage would show the 9 in the
    // boss's list or the 7 in the setting's.
    second.attackIndexList.push_back(9);
    boss->activeAttackIndexList.push_back(7);
    EXPECT_EQ(second.attackIndexList, (std::vector<int>{1, 2, 3, 9})) << "the list is a copy both ways";
    EXPECT_EQ(boss->activeAttackIndexList, (std::vector<int>{1, 2, 3, 7}));
}

// Each state is set by hand and given one frame, and the calls recorded in that frame are
// compared. CHANGEPHASE has no action, so its list is empty.
TEST_F(BossCoreTest, TheDispatchCallsTheActionOfTheStateAndTheDebugKeysActEvenWithoutAi) {
    EnterArena();
    const std::vector<std::pair<BossState, std::vector<std::string>>> table{
        {BossState::IDLE, {"Idle"}},           {BossState::MOVING, {"Moving"}},
        {BossState::PREPAREATTACK, {"PrepareAttack"}}, {BossState::ATTACKING, {"Attack"}},
        {BossState::STUNNED, {"Stunned"}},     {BossState::CHANGEPHASE, {}},
    };
    for (const auto& [state, expected] : table) {
        SCOPED_TRACE(std::string(game::EnumName(state)));
        boss->bossCurrentState = state;
        boss->calls.clear();
        Frame();
        EXPECT_EQ(boss->calls, expected);
    }

    boss->bossCurrentState = BossState::IDLE;
    // With the AI off the idle state calls nothing, so whatever is recorded from here on comes
    // from the keys.
    boss->disableAI = true;
    boss->calls.clear();
    PressKeys({engine::KeyCode::Alpha3});
    EXPECT_TRUE(boss->calls.empty()) << "the keys are off unless asked for";
    boss->useCheatKeyboard = true;
    // Pressed as 4, 1, 3 but answered as 1, 3, 4: the keys are checked in a fixed order within the
    // frame.
    PressKeys({engine::KeyCode::Alpha4, engine::KeyCode::Alpha1, engine::KeyCode::Alpha3});
    EXPECT_EQ(boss->calls, (std::vector<std::string>{"Test1", "Test3", "Test4"})) << "in key order, no action";
    boss->calls.clear();
    // Put straight into the held set to stay down for three frames, and taken out by hand
    // afterwards. Only the frame in which it goes down may act.
    world().input.held.insert(engine::KeyCode::Alpha2);
    Frame(3);
    world().input.held.erase(engine::KeyCode::Alpha2);
    EXPECT_EQ(boss->calls, (std::vector<std::string>{"Test2"})) << "a held key acts once";
}

// Follows one defeat from the killing hit to the menu. Record, pay, HUD and music change within
// TakeDamage itself, the save comes in the frames after, and the rest runs on a timeline: fade in
// at 6 seconds, onBossDead and the fade out at 9.
TEST_F(BossCoreTest, TheDefeatPaysRecordsAndGoesBackToTheMenuOnItsTimeline) {
    EnterArena([](TestBoss& b) { b.useCheatKeyboard = true; });
    std::vector<std::pair<std::string, float>> timeline;
    ui->sceneTransAnim->onStateEnter.AddListener([&](const std::string& s) { timeline.emplace_back(s, Now()); });
    boss->onBossDead.AddSceneListener([&] {
        timeline.emplace_back("onBossDead", Now());
        EXPECT_FALSE(gm->IsSwitchingScene()) << "the event comes before the way back";
    });
    // Taken before the hit, so the checks measure only what the defeat itself adds.
    const int savesBefore = saves;
    const std::int64_t gemsBefore = gm->Gem();

    const float start = Now();
    boss->TakeDamage(120.0f);
    EXPECT_EQ(boss->bossCurrentState, BossState::DEAD);
    EXPECT_EQ(gm->bossesBeatenId, (game::IdList{"boss_test"}));
    EXPECT_EQ(beatBossEvents, 1);
    EXPECT_GE(gm->Gem() - gemsBefore, 30) << "the default range and the boss's extra";
    EXPECT_LE(gm->Gem() - gemsBefore, 40);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_EQ(music->clip(), calm) << "back to the music from before the fight";
    EXPECT_TRUE(music->isPaused());
    EXPECT_EQ(boss->hitReactions, 1);

    // Later hits move the bar and nothing else.
    boss->SetBossCurrentHealth(50.0f);
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    // Health goes from 50 to -20, below 0 a second time. The bar stops at 0, and neither a second
    // record nor a second event follows.
    boss->TakeDamage(70.0f);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    EXPECT_EQ(beatBossEvents, 1);
    EXPECT_EQ(gm->bossesBeatenId.size(), 1u);
    const std::int64_t paid = gm->Gem();
    boss->calls.clear();
    // The debug keys were switched on when the arena was entered, so the silence comes from the
    // defeat and not from the setting.
    PressKeys({engine::KeyCode::Alpha1});
    EXPECT_TRUE(boss->calls.empty()) << "no dispatch and no debug keys after the defeat";
    Frame(5);
    EXPECT_EQ(saves, savesBefore + 1) << "the record is saved once";
    // Read back from the saved data, which shows that the record was written and is not only held
    // in memory.
    EXPECT_EQ(ReadBack()->Load<std::vector<std::string>>(game::SaveManager::BEATEN_BOSS_ID, {}),
              (std::vector<std::string>{"boss_test"}));
    EXPECT_EQ(gm->Gem(), paid) << "paid once";

    // The switch begins about 9 seconds after the hit, so the limit of 12 leaves room. The
    // timeline is checked before the menu arrives, while it holds just these three entries.
    ASSERT_TRUE(RunUntil([&] { return gm->IsSwitchingScene(); }, 12.0f));
    ASSERT_EQ(timeline.size(), 3u);
    EXPECT_EQ(timeline[0].first, game::UIManager::kFadeIn);
    EXPECT_NEAR(timeline[0].second - start, 6.0f, 2 * testing_support::kFrame);
    EXPECT_EQ(timeline[1].first, "onBossDead");
    EXPECT_NEAR(timeline[1].second - start, 9.0f, 2 * testing_support::kFrame);
    EXPECT_EQ(timeline[2].first, game::UIManager::kFadeOut);
    EXPECT_FLOAT_EQ(timeline[2].second, timeline[1].second);
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 5.0f));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), core_testing::kMenuScene);
    EXPECT_EQ(beatBossEvents, 1);
}

// The defeat's timeline belongs to the object, not to the component being enabled. The first half
// disables the component and still reaches the event and the menu; the second switches the object
// off and reaches neither.
TEST_F(BossCoreTest, DisablingTheBossKeepsItsDefeatGoingButSwitchingItsObjectOffEndsIt) {
    EnterArena();
    int deadEvents = 0;
    boss->onBossDead.AddSceneListener([&] { ++deadEvents; });
    boss->TakeDamage(100.0f);
    boss->SetEnabled(false);
    ASSERT_TRUE(RunUntil([&] { return deadEvents == 1; }, 10.0f));
    // The way back to the menu has to finish before the arena is entered again, or the two scene
    // switches would overlap.
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 5.0f));

    EnterArena();
    deadEvents = 0;
    boss->onBossDead.AddSceneListener([&] { ++deadEvents; });
    boss->TakeDamage(100.0f);
    // One second in, the timeline is running but far from its event at 9 seconds. With the 10
    // seconds that follow, that moment is well past.
    RunFor(1.0f);
    bossObject->SetActive(false);
    RunFor(10.0f);
    EXPECT_EQ(deadEvents, 0);
    EXPECT_FALSE(gm->IsSwitchingScene());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), boss_testing::kArenaScene);
}

// Zero and a negative maximum are both refused at the start: the calm music stays, no action is
// called, and hits lead to no defeat although health is not above 0.
TEST_F(BossCoreTest, ABossWithoutHealthIsLoggedAndNeitherFightsNorPays) {
    for (const float maxHealth : {0.0f, -5.0f}) {
        SCOPED_TRACE(maxHealth);
        log.Clear();
        const std::int64_t gemsBefore = gm->Gem();
        EnterArena([maxHealth](TestBoss& b) { b.bossMaxHealth = maxHealth; });
        EXPECT_TRUE(log.Contains("is not above 0"));
        EXPECT_FALSE(boss->CanFight());
        EXPECT_FLOAT_EQ(Bar(), 0.0f) << "an empty bar, not a division by zero";
        EXPECT_EQ(music->clip(), calm);
        boss->calls.clear();
        Frame();
        boss->TakeDamage(10.0f);
        // Longer than the 9 seconds a defeat takes, so one started by mistake would have reached
        // its event and the scene switch by now.
        RunFor(10.0f);
        EXPECT_TRUE(boss->calls.empty());
        EXPECT_NE(boss->bossCurrentState, BossState::DEAD);
        EXPECT_TRUE(gm->bossesBeatenId.empty());
        EXPECT_EQ(beatBossEvents, 0);
        EXPECT_EQ(gm->Gem(), gemsBefore);
        EXPECT_FALSE(gm->IsSwitchingScene());
        EXPECT_EQ(boss->currentPhase, 0);
    }
}

TEST_F(BossCoreTest, AnArenaWithoutInLevelUiStillFightsAndIsBeaten) {
    // Set before the arena is entered, because EnterArena is what builds the scene from it.
    withHud = false;
    EnterArena();
    EXPECT_EQ(log.Count("has no in-level UI"), 1);
    // Leaves 70, the first threshold, so the phase change is shown to work without a bar. The hit
    // of 80 further down then leaves -10 and kills.
    boss->TakeDamage(30.0f);
    Frame();
    EXPECT_EQ(boss->currentPhase, 1);
    boss->TakeDamage(80.0f);
    EXPECT_EQ(boss->bossCurrentState, BossState::DEAD);
    EXPECT_EQ(gm->bossesBeatenId, (game::IdList{"boss_test"}));
    EXPECT_EQ(log.Count("has no in-level UI"), 1) << "logged once, not at every hit";
    ASSERT_TRUE(RunUntil([&] { return gm->IsSwitchingScene(); }, 10.0f));
}

// Health that is not a number or endless compares false with 0 for good: such a damage is
// refused, so the boss stays beatable. An endless damage leaves health below 0, and kills.
TEST_F(BossCoreTest, OnlyADamageThatWouldLeaveTheBossUnbeatableIsIgnored) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMax = std::numeric_limits<float>::max();
    EnterArena();
    struct Case {
        const char* what;
        float health;
        float damage;
        // The health expected afterwards. For a refused damage it equals the health before, so a
        // refusal must leave the value untouched.
        float after;
        bool refused;
    };
    // Taking NaN from 100 gives NaN, taking minus infinity gives plus infinity, and taking the
    // lowest float from the largest overflows to infinity. No later finite hit could bring any of
    // these down to 0. A heal of 20 gives 120, above the maximum but finite, and is allowed.
    for (const Case& c : {Case{"not a number", 100.0f, std::numeric_limits<float>::quiet_NaN(), 100.0f, true},
                          Case{"endless healing", 100.0f, -kInf, 100.0f, true},
                          Case{"healing past the largest health", kMax, -kMax, kMax, true},
                          Case{"a heal", 100.0f, -20.0f, 120.0f, false}}) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // Sets the health anew for each case, so none depends on what the last one left.
        boss->SetBossCurrentHealth(c.health);
        boss->TakeDamage(c.damage);
        EXPECT_EQ(log.Contains("can never fall to 0; ignored"), c.refused);
        EXPECT_FLOAT_EQ(boss->BossCurrentHealth(), c.after);
        EXPECT_NE(boss->bossCurrentState, BossState::DEAD);
    }
    log.Clear();
    // Health is 120 here, from the last case. Taking infinity from it gives minus infinity, which
    // does compare below 0, so the hit counts and the bar shows empty.
    boss->TakeDamage(kInf);
    EXPECT_FALSE(log.Contains("ignored"));
    EXPECT_EQ(boss->bossCurrentState, BossState::DEAD) << "an endless damage beats the boss";
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    EXPECT_EQ(gm->bossesBeatenId, (game::IdList{"boss_test"}));
}

}  // namespace
