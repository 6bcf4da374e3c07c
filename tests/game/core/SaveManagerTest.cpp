// The save-all run, its shared saving indicator, the stored tasks and the resets.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgressFixture.h"
#include "engine/support/Clock.h"
#include "game/core/TimeManager.h"

namespace {

using core_testing::FakeTaskList;
using core_testing::ProgressFixture;
using game::SaveManager;
using game::TaskObj;

class SaveManagerTest : public ProgressFixture {
protected:
    // Startup is a separate call, not part of the constructor, because some tests must store data
    // or add a component before the managers start. Clearing the count afterwards drops any saves
    // made during startup.
    void Started() {
        MakeManagers();
        StartAndSettle();
        saves = 0;
    }
};

TEST_F(SaveManagerTest, OverlappingRunsShareTheIndicatorAndTheFileKeepsTheLastState) {
    Started();
    gm->currentAreaIndex = 1;
    SaveManager::SaveAll();
    EXPECT_TRUE(screens->savingVisible);
    EXPECT_TRUE(save->isSaving);
    EXPECT_EQ(saves, 1) << "the writes and the event come before SaveAll returns";

    // The second run starts 0.2 s after the first, so its own half second would end at 0.7 s.
    RunFor(0.2f);
    gm->currentAreaIndex = 3;
    SaveManager::SaveAll();
    EXPECT_EQ(saves, 2);

    // The first run ends 0.5 s after its call and hides the indicator the second still uses.
    RunFor(0.25f);
    EXPECT_TRUE(screens->savingVisible);
    // At 0.45 s the indicator was still up; this reaches 0.55 s, past the first run's end but
    // before the second's.
    RunFor(0.1f);
    EXPECT_FALSE(screens->savingVisible);
    EXPECT_FALSE(save->isSaving);
    // Runs past the second run's end to show that its own finish neither brings the indicator back
    // nor raises another save event.
    RunFor(0.5f);
    EXPECT_FALSE(screens->savingVisible);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(ReadBack()->Load<std::int32_t>(SaveManager::CHECKPOINT, -1), 3);
}

TEST_F(SaveManagerTest, EachRunAlsoWritesTheLifeClocksExitMomentAndCountdown) {
    MakeManagers();
    // Added before the start so that its countdown runs during the frames below.
    auto* clock = engine::CreateObject("TimeManager")->AddComponent<game::TimeManager>();
    StartAndSettle();
    RunFor(3.0f);
    // Moves the clock without running frames, so the stored exit moment has to come from the clock
    // and not from the frame time.
    engine::Clock::Advance(std::chrono::seconds(40));
    // With both keys removed, the values read below can only have been written by this SaveAll.
    store().DeleteKey(game::TimeManager::EXIT_TIME);
    store().DeleteKey(game::TimeManager::CLOCK_TIMER);

    SaveManager::SaveAll();
    EXPECT_EQ(store().Load<std::string>(game::TimeManager::EXIT_TIME, ""), engine::ToIso8601(engine::Clock::UtcNow()));
    EXPECT_EQ(store().Load<std::int64_t>(game::TimeManager::CLOCK_TIMER, -1), clock->clockTimer);
    EXPECT_LT(clock->clockTimer, 300) << "the countdown that ran, not a stored one";
}

TEST_F(SaveManagerTest, IndicatorStaysWhileTimeIsStoppedAndNoScreensIsNoObstacle) {
    Started();
    SaveManager::SaveAll();
    // The wait counts scaled time, so a full second of frames at scale 0 does not bring it closer
    // to its end.
    engine::Time::timeScale = 0.0f;
    RunFor(1.0f);
    EXPECT_TRUE(screens->savingVisible);
    // Restored for the rest of the test. The check above is an EXPECT, so this line is reached
    // even when that check fails.
    engine::Time::timeScale = 1.0f;
    RunFor(0.6f);
    EXPECT_FALSE(screens->savingVisible);

    engine::Destroy(screens);
    // Lets the destruction take effect, so the hook is cleared before the next save.
    Frame();
    gm->currentAreaIndex = 4;
    SaveManager::SaveAll();
    RunFor(0.6f);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(ReadBack()->Load<std::int32_t>(SaveManager::CHECKPOINT, -1), 4);
}

// Starting the run needs a world (for its wait); outside one, starting it would end the program.
TEST(SaveAllOutsideAWorldTest, WritesWhatThereIsAndReturns) {
    // A plain TEST is used because the fixture would create a world, and this guards against one
    // left current by something else.
    ASSERT_EQ(engine::World::TryCurrent(), nullptr);
    engine::LogCapture log;
    SaveManager::SaveAll();
    EXPECT_TRUE(log.Contains("no GameManager; nothing is written"));
    // The closing log line appears even when there was no manager to write from.
    EXPECT_TRUE(log.Contains("SAVE EXCUTED"));
}

TEST_F(SaveManagerTest, StoredTasksStayUntilTheTaskListHasReadThem) {
    // One task in the stored form, with a property that TaskObj does not know. It is written
    // before the start, so the managers start with it already in the file.
    const nlohmann::json stored = nlohmann::json::array(
        {{{"taskId", "TASK_DEATH"}, {"taskType", 1}, {"taskAmountProgress", 4}, {"oldProperty", "x"}}});
    store().Save(SaveManager::TASK_PROGRESS, stored);
    Started();

    // Without a task list there is nothing current to write. Writing an empty array instead would
    // wipe the stored progress.
    SaveManager::SaveAll();
    EXPECT_EQ(store().Document().at(SaveManager::TASK_PROGRESS), stored) << "no task list";

    auto* taskList = engine::CreateObject("Tasks")->AddComponent<FakeTaskList>();
    // A list that is present but not loaded is treated the same way, although its own tasks are
    // empty.
    SaveManager::SaveAll();
    EXPECT_EQ(store().Document().at(SaveManager::TASK_PROGRESS), stored) << "task list not loaded yet";

    // The list reads the stored tasks; a property of another name reads as if it were not there.
    auto tasks = store().Load<std::vector<TaskObj>>(SaveManager::TASK_PROGRESS, {});
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].taskId, "TASK_DEATH");
    EXPECT_EQ(tasks[0].taskType, game::TaskType::GET_DEATH);
    EXPECT_EQ(tasks[0].taskAmountProgress, 4);
    // The stored task has no such property, so the default of 0 is used.
    EXPECT_EQ(tasks[0].taskCompletedAmount, 0);
    tasks[0].taskAmountProgress = 5;
    taskList->tasks = tasks;
    taskList->loaded = true;
    SaveManager::SaveAll();
    const auto written = store().Document().at(SaveManager::TASK_PROGRESS);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].at("taskAmountProgress"), 5);
    // The whole entry is written anew from the TaskObj, which drops properties it does not have.
    EXPECT_FALSE(written[0].contains("oldProperty"));
    EXPECT_FALSE(written[0].contains("taskDesc")) << "only the running state is stored";
}

TEST_F(SaveManagerTest, StoredTaskWithBadPropertiesKeepsTheirDefaults) {
    // Each bad property fails in its own way: a number for a text, an enum value out of range, a
    // fraction for a whole number, and 9000000000, above the int32 limit of 2147483647. The valid
    // taskCompleted is kept, so one bad property does not discard the task.
    const nlohmann::json stored = nlohmann::json::array({
        {{"taskId", 7}, {"taskType", 42}, {"taskCompleted", true}, {"taskCompletedAmount", 1.5},
         {"currentRewardAmount", 9000000000LL}, {"currentTaskAmountRequirement", 9000000000LL}},
    });
    store().Save(SaveManager::TASK_PROGRESS, stored);
    const auto tasks = store().Load<std::vector<TaskObj>>(SaveManager::TASK_PROGRESS, {});
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].taskId, "");
    EXPECT_EQ(tasks[0].taskType, game::TaskType::COLLECT_SKIN);
    EXPECT_TRUE(tasks[0].taskCompleted);
    EXPECT_EQ(tasks[0].taskCompletedAmount, 0);
    EXPECT_EQ(tasks[0].currentRewardAmount, 9000000000LL) << "fits an int64";
    EXPECT_EQ(tasks[0].currentTaskAmountRequirement, 0) << "does not fit an int32";
}

TEST_F(SaveManagerTest, ResetsDeleteAndTheNextSaveWritesTheProgressBack) {
    Started();
    store().Save("SFX_VOLUME", 0.5f);
    // Removes a single key from the store only. The 20 gems stay in memory, so a later save would
    // write them again.
    save->DeleteSaveFile(SaveManager::GEM);
    EXPECT_FALSE(store().KeyExists(SaveManager::GEM));
    EXPECT_TRUE(log.Contains("RESET GEM EXECUTED"));
    EXPECT_EQ(gm->gem, 20) << "the state in memory is untouched";

    save->DeleteAllSaveFile();
    EXPECT_TRUE(log.Contains("RESET DATA EXCUTED"));
    EXPECT_TRUE(store().Document().empty());
    SaveManager::SaveAll();
    // The task key is not listed because this test has no task list, and without one a save does
    // not write it.
    for (const char* key : {SaveManager::CHECKPOINT, SaveManager::TOTAL_DEATH, SaveManager::MONEY, SaveManager::GEM,
                            SaveManager::LIFE, SaveManager::VIP_XP, SaveManager::VIP_LEVEL,
                            SaveManager::VIP_REWARD_CLAIM, SaveManager::CUR_BORVIK_SKIN, SaveManager::CUR_JEV_SKIN,
                            SaveManager::CUR_LUMEA_SKIN, SaveManager::CUR_SELTO_SKIN, SaveManager::CUR_DOREK_SKIN,
                            SaveManager::CUR_TOV_SKIN, SaveManager::UNLOCKED_SKILL, SaveManager::UNLOCKED_LEVEL_ID,
                            SaveManager::UNLOCKED_LEVEL_ID_BOSS, SaveManager::AVAIL_UNLOCKED_LEVEL_ID,
                            SaveManager::BEATEN_BOSS_ID, SaveManager::BEATEN_LEVEL_ID, SaveManager::COLLECTED_TREASURE,
                            SaveManager::COLLECTED_CHECKPOINT, SaveManager::UNLOCKED_WALKTHROUGH_CP,
                            SaveManager::UNLOCKED_WALKTHROUGH_TREASURE_CP, SaveManager::WALKTHROUGH_PROGRESS_ADS,
                            SaveManager::UNLOCKED_CHAR_ID, SaveManager::UNLOCKED_SKIN_ID,
                            SaveManager::UNLOCKED_BUNDLE_SKIN_ID})
        EXPECT_TRUE(store().KeyExists(key)) << key;
    EXPECT_FALSE(store().KeyExists("SFX_VOLUME")) << "settings come back only when their owner writes them";
}

TEST_F(SaveManagerTest, NullCurrentSkinSavesTheDefaultOrKeepsTheStoredOne) {
    Started();
    // The gold skin is stored first, so finding the default afterwards proves that the second save
    // replaced it.
    gm->ChangeSkin(&GoldSkin(game::PlayableCharacters::JEV));
    SaveManager::SaveAll();
    gm->curJevSkin = nullptr;
    gm->curTovSkin = nullptr;
    // With neither a current nor a default skin there is no id to write, so the value from the
    // first save remains.
    gm->defaultTovSkinSo = nullptr;
    SaveManager::SaveAll();
    EXPECT_EQ(store().Load<std::string>(SaveManager::CUR_JEV_SKIN, ""), "SKIN_JEV_DEFAULT");
    EXPECT_EQ(store().Load<std::string>(SaveManager::CUR_TOV_SKIN, ""), "SKIN_TOV_DEFAULT") << "kept as stored";
    EXPECT_TRUE(log.Contains("JEV has no current skin"));
    EXPECT_TRUE(log.Contains("TOV has no current or default skin"));
}

}  // namespace
