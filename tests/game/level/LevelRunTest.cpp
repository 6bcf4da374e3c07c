// The run of one level: where the player starts, the return with no life left, the gem
// rewards, the walkthrough reminder, the area groups, the goal sequence, the hit lag, the
// decoration setting, the treasure counts and the restart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/support/Random.h"
#include "engine/support/Time.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceHooks.h"
#include "LevelRunFixture.h"

namespace {

using engine::Time;

class LevelRunTest : public level_testing::LevelRunFixture {
protected:
    void BackToMenu() {
        gm->SwitchScene(core_testing::kMenuScene);
        ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 5.0f));
    }
    float PlayerZ() const { return level.player->transform().position().z; }
    bool Dynamic(int k) const { return level.areas[static_cast<std::size_t>(k)]->dynamicObjParent->activeSelf(); }
    bool Ground(int k) const { return level.areas[static_cast<std::size_t>(k)]->groundAndDecorParent->activeSelf(); }
};

TEST_F(LevelRunTest, ThePlayerStartsAtTheStoredAreasCheckpointAndABadIndexStartsAtTheFirst) {
    struct Case {
        int stored;
        float expectedZ;
        bool complains;
    };
    for (const Case c : {Case{0, 0.0f, false}, Case{2, 60.0f, false}, Case{3, 0.0f, true}, Case{7, 0.0f, true},
                         Case{-1, 0.0f, true}}) {
        SCOPED_TRACE(c.stored);
        BackToMenu();
        log.Clear();
        gm->currentAreaIndex = c.stored;
        EnterLevel();
        EXPECT_NEAR(PlayerZ(), c.expectedZ, 0.01f);
        EXPECT_TRUE(log.Contains("PLAYER LOADED"));
        EXPECT_EQ(log.Contains("outside the level's 3 checkpoints"), c.complains);
        // The spawn touch records the area it really is in.
        EXPECT_EQ(gm->currentAreaIndex, c.expectedZ == 0.0f ? 0 : 2);
    }
}

// The level start asks for the menu while the menu-to-level switch still runs.
TEST_F(LevelRunTest, EnteringWithNoLifeLeftOpensTheRefillWindowAndReturnsToTheMenu) {
    BackToMenu();
    gm->SetLife(0);
    EnterLevel();
    EXPECT_TRUE(log.Contains("SwitchScene to \"SCENE Inventory\" kept")) << "asked for during the switch";
    EXPECT_TRUE(refillWindow->activeSelf());
    EXPECT_EQ(gm->currentActiveScene, core_testing::kMenuScene);
    EXPECT_EQ(LoadedCount(level_testing::kRunLevelScene), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), core_testing::kMenuScene);
}

TEST_F(LevelRunTest, LosingTheLastLifeEndsTheRunAtTheMenuAfterTheReload) {
    gm->SetLife(1);
    EnterLevel();
    level.health->Kill("Kamu tertusuk duri");
    ASSERT_TRUE(RunUntil([this] { return refillWindow->activeSelf(); }, 4.0f));
    ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 5.0f));
    EXPECT_EQ(gm->Life(), 0);
    EXPECT_EQ(gm->currentActiveScene, core_testing::kMenuScene);
    EXPECT_EQ(LoadedCount(level_testing::kRunLevelScene), 0);
}

TEST_F(LevelRunTest, UnlimitedLivesPlayOnWithNoLifeLeft) {
    BackToMenu();
    gm->SetLife(0);
    gm->unlockedUnlimitedLife = true;
    EnterLevel();
    RunFor(1.0f);
    EXPECT_FALSE(refillWindow->activeSelf());
    EXPECT_EQ(gm->currentActiveScene, level_testing::kRunLevelScene);
}

TEST_F(LevelRunTest, GemRewardsAddTheTwoDrawsCutTowardZero) {
    EnterLevel();
    ASSERT_EQ(gemPopUp->shown.size(), 0u) << "the spawn touch pays nothing";
    struct Case {
        const char* what;
        const game::CheckpointSo* recorded;  // for the checkpoint pay; none: extra range (1, 1)
        bool onGame;                         // GivePlayerRewardOnGame with (100, 200) and (0, 10)
        std::vector<float> draws;
        std::int64_t paid;
    };
    const std::vector<Case> cases = {
        {"no record: default 3 + 1", nullptr, false, {0.5f, 0.3f}, 4},
        {"no record: the top of the default range", nullptr, false, {1.0f, 0.0f}, 5},
        {"no record: the bottom", nullptr, false, {0.0f, 0.0f}, 3},
        {"no record: 4.998 is cut to 4", nullptr, false, {0.999f, 0.0f}, 4},
        {"the recorded checkpoint's extra range: 2.5 + 22", &cpRecords[1], false, {0.25f, 0.5f}, 24},
        {"on a boss: 150 + 0.5", nullptr, true, {0.5f, 0.05f}, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level.run->currentCheckpointSo = c.recorded;
        engine::Random::Script(c.draws);
        const std::int64_t before = Gem();
        if (c.onGame) level.run->GivePlayerRewardOnGame({100.0f, 200.0f}, {0.0f, 10.0f});
        else level.run->GivePlayerGemRewardOnCp();
        EXPECT_EQ(Gem() - before, c.paid);
        ASSERT_FALSE(gemPopUp->shown.empty());
        EXPECT_EQ(gemPopUp->shown.back(), c.paid);
        EXPECT_EQ(engine::Random::ScriptedLeft(), 0u) << "both ranges are drawn";
    }
}

// Designer ranges far outside any balance: the whole amount they give could not be converted.
TEST_F(LevelRunTest, AGemDrawThatIsNotANumberOrTooLargePaysNothing) {
    EnterLevel();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kTwoTo40 = 1099511627776.0f;  // exact in a float
    struct Case {
        const char* what;
        game::FloatRange first, second;
        std::int64_t paid;
    };
    const std::vector<Case> cases = {
        {"two large draws within the limit", {kTwoTo40, kTwoTo40}, {kTwoTo40, kTwoTo40}, 2 * 1099511627776LL},
        {"above 1e15", {1e15f, 1e15f}, {1e9f, 1e9f}, 0},
        {"far above", {1e30f, 1e30f}, {0.0f, 0.0f}, 0},
        {"far below", {-1e30f, -1e30f}, {0.0f, 0.0f}, 0},
        {"infinite", {kInf, kInf}, {0.0f, 0.0f}, 0},
        {"not a number", {std::nanf(""), std::nanf("")}, {0.0f, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        const std::int64_t before = Gem();
        level.run->GivePlayerRewardOnGame(c.first, c.second);
        EXPECT_EQ(Gem() - before, c.paid);
        EXPECT_EQ(log.Count("is out of range; nothing is paid"), c.paid == 0 ? 1 : 0);
    }
}

// d = deaths since the last new checkpoint, seen at every level start (each death reloads).
TEST_F(LevelRunTest, TheWalkthroughReminderOverTheDeathCountAndTheDialogueFlag) {
    struct Case {
        int deaths;
        bool shownBefore;
        bool animates;
    };
    for (const Case c : {Case{0, false, false}, Case{4, false, false}, Case{5, false, true}, Case{9, false, true},
                         Case{10, false, true}, Case{10, true, true}, Case{11, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.deaths << (c.shownBefore ? " after the dialogue" : ""));
        BackToMenu();
        gm->totalDeathThisCp = c.deaths;
        gm->hasShownWTDialogeThisPlaythrough = c.shownBefore;
        EnterLevel();
        EXPECT_EQ(level.walkthroughAnim->enabled(), c.animates);
        // This level has no reminder dialogue: the tenth death still uses up this trip's reminder.
        EXPECT_EQ(gm->hasShownWTDialogeThisPlaythrough, c.shownBefore || c.deaths == 10);
        EXPECT_EQ(gm->totalDeathThisCp, c.deaths) << "the spawn touch leaves the count alone";
    }
}

TEST_F(LevelRunTest, TheReminderDialogueComesOnceATripWhileTheButtonAnimatesAtEveryTenthDeath) {
    layout.reminderDialogue = true;
    game::DialogueMatrix line;
    line.message = "Butuh bantuan? Coba lihat walkthrough.";
    reminderRecord.dialogueMatrices = {line};
    const auto dieForTheTenthTime = [this] {
        gm->totalDeathThisCp = 9;
        const game::GameplayManager* before = level.run;
        level.health->Kill("Kamu tertusuk duri");
        ASSERT_TRUE(RunUntil([&] { return level.run != before; }, 5.0f)) << "the death reloads the level";
        Frame(2);
        ASSERT_EQ(gm->totalDeathThisCp, 10);
    };
    const auto reminded = [this] { return level.reminder->gameObject().activeSelf(); };
    const auto closeDialogue = [this] {
        level.canvas.dialogueContinue->Click();
        level.canvas.dialogueContinue->Click();
    };

    // Each trip from the menu may show it once.
    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE(trip);
        gm->GoToMenu();
        ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 5.0f));
        gm->currentAreaIndex = 0;
        EnterLevel();
        dieForTheTenthTime();
        EXPECT_TRUE(reminded());
        EXPECT_TRUE(level.walkthroughAnim->enabled());
        closeDialogue();
        ASSERT_FALSE(level.hub->freezePlayer);

        // A new checkpoint starts the count again; its own tenth death only animates the button.
        TouchCheckpoint(1);
        ASSERT_EQ(gm->totalDeathThisCp, 0);
        dieForTheTenthTime();
        EXPECT_FALSE(reminded()) << "once a trip";
        EXPECT_TRUE(level.walkthroughAnim->enabled());
    }
}

TEST_F(LevelRunTest, AreaGroupsFollowTheListsAndSkipIndicesThatAreNoArea) {
    EnterLevel();
    game::GameplayManager& run = *level.run;

    run.SetActivateDyanmicObjAreas({1});
    run.SetActivateGroundAndDecorAreas({1});
    EXPECT_FALSE(Dynamic(0));
    EXPECT_TRUE(Dynamic(1));
    EXPECT_FALSE(Dynamic(2));
    EXPECT_FALSE(Ground(0));
    EXPECT_TRUE(Ground(1));
    EXPECT_FALSE(Ground(2));

    // Area 0 only live, area 2 only ground, area 1 in both.
    run.SetActivateDyanmicObjAreas({0, 1});
    run.SetActivateGroundAndDecorAreas({1, 2});
    EXPECT_TRUE(Dynamic(0));
    EXPECT_FALSE(Ground(0));
    EXPECT_TRUE(Dynamic(1));
    EXPECT_TRUE(Ground(1));
    EXPECT_FALSE(Dynamic(2));
    EXPECT_TRUE(Ground(2));

    log.Clear();
    run.SetActivateDyanmicObjAreas({-1, 2, 3});
    EXPECT_FALSE(Dynamic(0));
    EXPECT_FALSE(Dynamic(1));
    EXPECT_TRUE(Dynamic(2));
    EXPECT_TRUE(log.Contains("area index -1 is not one of this level's 3 areas"));
    EXPECT_TRUE(log.Contains("area index 3 is not one of this level's 3 areas"));

    // An area that is gone is passed over.
    engine::Destroy(&level.areas[1]->gameObject());
    Frame();
    run.SetActivateGroundAndDecorAreas({});
    EXPECT_FALSE(Ground(0));
    EXPECT_FALSE(Ground(2));
}

TEST_F(LevelRunTest, TheGoalRecordsFreezesPaysAndSavesAtOnceAndStopsTimeUnderTheFinishScreenAfterThreeSeconds) {
    EnterLevel();
    ASSERT_EQ(level.run->currentCheckpointSo, &cpRecords[0]);
    const std::int64_t gems = Gem();
    const int savesBefore = saves;
    engine::Random::Script({0.5f, 0.5f});  // 3 + 12 with the first area's extra range (10, 14)

    level.run->ReachGoal();
    EXPECT_EQ(beatLevelEvents, 1);
    EXPECT_TRUE(Listed(gm->availUnlockBossLevelsId, "boss_run"));
    EXPECT_TRUE(level.hub->freezePlayer);
    EXPECT_EQ(Gem() - gems, 15);
    Frame();
    EXPECT_EQ(saves - savesBefore, 2) << "the new boss id saves, then the goal's own save";

    const float step = testing_support::kFrame;
    float elapsed = step;
    while (elapsed < 3.0f - 2.0f * step) {
        Frame();
        elapsed += step;
        ASSERT_FALSE(level.canvas.finishPanel->activeSelf()) << "at " << elapsed << " s";
        ASSERT_EQ(Time::timeScale, 1.0f);
    }
    Frame(3);
    EXPECT_TRUE(level.canvas.finishPanel->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(beatLevelEvents, 1);
}

TEST_F(LevelRunTest, AGoalWithTheBossListedAlreadyOnlySavesOnce) {
    gm->availUnlockBossLevelsId.push_back("boss_run");
    EnterLevel();
    const int savesBefore = saves;
    level.run->ReachGoal();
    Frame();
    EXPECT_EQ(saves - savesBefore, 1);
    EXPECT_EQ(std::count(gm->availUnlockBossLevelsId.begin(), gm->availUnlockBossLevelsId.end(), "boss_run"), 1);
}

TEST_F(LevelRunTest, AGoalOfALevelWithoutABossRecordStillFreezesPaysSavesAndFinishes) {
    runLevelSo.levelBossArea.bossSo = nullptr;
    EnterLevel();
    const std::int64_t gems = Gem();
    const int savesBefore = saves;
    level.run->ReachGoal();
    EXPECT_TRUE(log.Contains("no boss area becomes available"));
    EXPECT_EQ(beatLevelEvents, 1);
    EXPECT_TRUE(gm->availUnlockBossLevelsId.empty());
    EXPECT_TRUE(level.hub->freezePlayer);
    EXPECT_GT(Gem(), gems);
    Frame();
    EXPECT_EQ(saves - savesBefore, 1);
    RunFor(3.1f);
    EXPECT_TRUE(level.canvas.finishPanel->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f);
}

class HitLagTest : public level_testing::LevelRunFixture {
protected:
    HitLagTest() { EnterLevel(); }
    // Steps at `fps` until the time scale is back at 1; the real seconds that took.
    float RunUntilNormalSpeed(float fps, float limit) {
        float elapsed = 0.0f;
        while (Time::timeScale != 1.0f && elapsed < limit) {
            world().Step(1.0f / fps);
            elapsed += 1.0f / fps;
        }
        return elapsed;
    }
};

TEST_F(HitLagTest, SlowMotionForItsRealSecondsThenNormalSpeedAtLowAndHighFrameRates) {
    for (const float fps : {60.0f, 240.0f}) {
        SCOPED_TRACE(fps);
        level.run->HitLag(0.2f);
        EXPECT_EQ(Time::timeScale, 0.1f);
        float elapsed = 0.0f;
        while (elapsed + 1.0f / fps < 0.19f) {
            world().Step(1.0f / fps);
            elapsed += 1.0f / fps;
        }
        EXPECT_EQ(Time::timeScale, 0.1f) << "held for the whole real-time wait";
        elapsed += RunUntilNormalSpeed(fps, 1.0f);
        EXPECT_EQ(Time::timeScale, 1.0f);
        // 60 fps: back one frame after the wait; 240 fps: a short ease, which must end.
        EXPECT_LT(elapsed, fps <= 100.0f ? 0.2f + 3.0f / fps : 0.35f);
    }
}

// A lag at half speed (the hub's button, whose caption still reads "Time 0.5x") or during a
// second lag ends at the speed it found and stays there.
TEST_F(HitLagTest, ALagEndsAtTheSpeedItFound) {
    struct Case {
        const char* what;
        bool secondLag;
    } cases[] = {{"one lag", false}, {"a second lag during the first", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Time::timeScale = 0.5f;
        level.run->HitLag(0.2f);
        if (c.secondLag) {
            RunFor(0.15f);
            level.run->HitLag(0.2f);
            RunFor(0.15f);
            EXPECT_EQ(Time::timeScale, 0.1f) << "the first lag's return does not cut the second short";
        }
        RunFor(0.5f);
        EXPECT_EQ(Time::timeScale, 0.5f);
        RunFor(1.0f);
        EXPECT_EQ(Time::timeScale, 0.5f) << "no jump to full speed afterwards";
    }
    Time::timeScale = 1.0f;
}

TEST_F(HitLagTest, APausedGameKeepsItsTimeStopped) {
    // A lag asked for under the pause panel does nothing.
    gm->PauseGame(true);
    level.run->HitLag(0.2f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    RunFor(1.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    gm->PauseGame(false);
    EXPECT_EQ(Time::timeScale, 1.0f);

    // A pause during a lag: the return waits for the game to go on.
    level.run->HitLag(0.3f);
    RunFor(0.1f);
    gm->PauseGame(true);
    RunFor(1.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    gm->PauseGame(false);
    EXPECT_EQ(Time::timeScale, 0.1f);
    Frame(3);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// A manager whose object is switched off cannot run the return to speed, so its lag must not
// begin at all: time stays at the speed it found, and lags work again once it is back on.
TEST_F(HitLagTest, AManagerSwitchedOffLeavesTheSpeedItFound) {
    for (const float found : {1.0f, 0.5f}) {
        SCOPED_TRACE(found);
        Time::timeScale = found;
        level.run->gameObject().SetActive(false);
        log.Clear();
        level.run->HitLag(0.2f);
        EXPECT_TRUE(log.Contains("routine refused"));
        EXPECT_EQ(Time::timeScale, found);
        RunFor(1.0f);
        EXPECT_EQ(Time::timeScale, found) << "not left at the lag's speed for good";

        level.run->gameObject().SetActive(true);
        level.run->HitLag(0.2f);
        EXPECT_EQ(Time::timeScale, 0.1f);
        RunFor(0.5f);
        EXPECT_EQ(Time::timeScale, found);
    }
    Time::timeScale = 1.0f;
}

// The half-speed button pressed under the pause panel or during a lag: time stays stopped
// under the panel, and once the pause and the lag are over the speed is the one its caption reads.
TEST_F(HitLagTest, TheHalfSpeedButtonUnderThePauseOrDuringALagGivesTheSpeedItsCaptionReads) {
    engine::Text* caption = engine::CreateObject("TimeScaleText")->AddComponent<engine::Text>();
    level.hub->timeManipulationSkillBtnText = caption;
    struct Case {
        const char* what;
        bool startAtHalf;
        bool lag;
        bool pause;
    } cases[] = {
        {"under the pause at full speed", false, false, true},
        {"under the pause at half speed", true, false, true},
        {"during a lag at full speed", false, true, false},
        {"during a lag at half speed", true, true, false},
        {"under a pause during a lag at half speed", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level.hub->curTimeScale = 1.0f;
        Time::timeScale = 1.0f;
        if (c.startAtHalf) level.hub->TimeManipulationBtn();
        if (c.lag) {
            level.run->HitLag(0.2f);
            RunFor(0.1f);
        }
        if (c.pause) gm->PauseGame(true);
        level.hub->TimeManipulationBtn();
        const float chosen = c.startAtHalf ? 1.0f : 0.5f;
        EXPECT_EQ(caption->text, c.startAtHalf ? "Time 1x" : "Time 0.5x");
        if (c.pause) {
            EXPECT_EQ(Time::timeScale, 0.0f) << "no time runs under the pause panel";
            RunFor(0.5f);
            gm->PauseGame(false);
        }
        RunFor(0.5f);
        EXPECT_EQ(Time::timeScale, chosen);
        RunFor(1.0f);
        EXPECT_EQ(Time::timeScale, chosen) << "and it stays";
    }
    Time::timeScale = 1.0f;
}

TEST_F(LevelRunTest, DecorationsFollowTheSettingFromTheStartAndWhileThelevelRuns) {
    game::SettingManager* settings = game::SettingManager::Instance.Get();
    ASSERT_NE(settings, nullptr);
    settings->useDecor = false;
    EnterLevel();
    ASSERT_EQ(level.run->decorationsGo.size(), 1u);
    EXPECT_FALSE(level.decoration->activeSelf());
    settings->onEnableDecorSetting.Invoke();
    EXPECT_TRUE(level.decoration->activeSelf());
    settings->onDisableDecorSetting.Invoke();
    EXPECT_FALSE(level.decoration->activeSelf());

    // Gone with its level: the setting reaches nothing.
    BackToMenu();
    log.Clear();
    settings->onEnableDecorSetting.Invoke();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LevelRunTest, TheFinishScreenCountsThisLevelsBankedTreasures) {
    layout.treasureCount = 3;
    gm->collectedTreasuresId = {"treasure_1", "treasure_in_another_level"};
    EnterLevel();
    ASSERT_EQ(level.run->treasureInteractables.size(), 3u) << "found under their inactive groups too";
    EXPECT_EQ(level.run->GetCurrentCollectedTreasure(), 1);
    EXPECT_EQ(level.run->TreasureAvailableThisLevel(), 3);
    EXPECT_EQ(game::ServiceHook<game::LevelTreasureTally>::Get(), level.run);

    gm->collectedTreasuresId.push_back("treasure_0");
    level.treasures[2]->treasureSo = nullptr;  // a treasure without its record counts as not banked
    EXPECT_EQ(level.run->GetCurrentCollectedTreasure(), 2);

    BackToMenu();
    EXPECT_EQ(game::ServiceHook<game::LevelTreasureTally>::Get(), nullptr);
}

TEST_F(LevelRunTest, RestartLevelStartsAgainFromTheFirstAreaAtNormalSpeed) {
    gm->currentAreaIndex = 2;
    EnterLevel();
    ASSERT_NEAR(PlayerZ(), 60.0f, 0.01f);
    Time::timeScale = 0.5f;
    level.run->RestartLevel();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(gm->currentAreaIndex, 0);
    Frame(4);
    EXPECT_NEAR(PlayerZ(), 0.0f, 0.01f);
    EXPECT_EQ(gm->currentAreaIndex, 0);
}

// The authoring finds take inactive objects too, in hierarchy order, and only from the run's own
// scene: a level entered from itself is built while the old copy still stands.
TEST_F(LevelRunTest, TheAuthoringFindsFillTheListsFromTheRunsOwnScene) {
    engine::GameObject* root = engine::CreateObject("Run");
    auto* run = root->AddComponent<game::GameplayManager>();
    run->areaTags.push_back(nullptr);  // stale entries go
    engine::GameObject* first = engine::CreateObject("AreaA");
    auto* a = first->AddComponent<game::AreaTag>();
    engine::GameObject* second = engine::CreateObject("AreaB");
    second->SetActive(false);
    auto* b = second->AddComponent<game::AreaTag>();
    engine::GameObject* lamp = engine::CreateObject("Lamp", second);
    lamp->AddComponent<game::DecorationTag>();
    engine::GameObject* elsewhere = engine::CreateObject("OldCopyArea");
    elsewhere->AddComponent<game::AreaTag>();
    engine::CreateObject("OldCopyLamp", elsewhere)->AddComponent<game::DecorationTag>();
    engine::DontDestroyOnLoad(elsewhere);
    run->FindAllAreas();
    run->FindAllDecorationParent();
    run->FindAllTreasures();
    ASSERT_EQ(run->areaTags.size(), 2u);
    EXPECT_EQ(run->areaTags[0], a);
    EXPECT_EQ(run->areaTags[1], b);
    ASSERT_EQ(run->decorationsGo.size(), 1u);
    EXPECT_EQ(run->decorationsGo[0], lamp);
    EXPECT_TRUE(run->treasureInteractables.empty());
}

}  // namespace
