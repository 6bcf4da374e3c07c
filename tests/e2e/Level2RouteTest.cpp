// The second level walked straight up its middle line from the first checkpoint: whatever its
// areas hold beside the line, the walk reaches every checkpoint and the goal alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

// The areas start 30 units apart and the player walks 5 units per second. The first 8 s lead to
// about z = 40, past the second area's start at 30 and short of the third's at 60, which is why
// the halfway checkpoint is exactly 1. The other 15 s leave time for the third area and the goal.
TEST(Level2RouteTest, WalkingTheMiddleLineReachesEveryCheckpointAndTheGoalAlive) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                               "wait 2\n"
                               "enter level_2 0\n"
                               "wait 4\n"
                               "scenes\n"
                               "state\n"
                               "stick 0 1\n"
                               "wait 8\n"
                               "state\n"
                               "wait 15\n"
                               "state\n");
    e2e::ExpectCleanRun(r);
    Answers a(r.out);
    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Level 2 (active)") << "level 2 is entered though it is locked";
    // Deaths are compared with this state, taken before the first step, so only the walk itself is
    // judged.
    const nlohmann::json start = a.Json();
    const nlohmann::json halfway = a.Json();
    EXPECT_EQ(halfway["CHECKPOINT"], 1) << "the second checkpoint is reached";
    EXPECT_EQ(halfway["TOTAL_DEATH"], start["TOTAL_DEATH"]) << "nothing beside the line touches the walker";
    const nlohmann::json end = a.Json();
    // Looks for each id separately, so neither their order nor further ids in the list matter.
    for (const char* cp : {"cp_l2_a1", "cp_l2_a2", "cp_l2_a3"})
        EXPECT_NE(std::find(end["COLLECTED_CHECKPOINT"].begin(), end["COLLECTED_CHECKPOINT"].end(), cp),
                  end["COLLECTED_CHECKPOINT"].end())
            << cp;
    EXPECT_EQ(end["TOTAL_DEATH"], start["TOTAL_DEATH"]) << "the walk ends alive";
    // Compares the whole list: one more unlocked id would fail too.
    EXPECT_EQ(end["AVAIL_UNLOCKED_LEVEL_ID"], nlohmann::json({"boss_si_manis"})) << "the goal is reached";
    EXPECT_EQ(end["timeScale"], 0.0) << "under the finish screen";
}
