// The first level walked from the menu to its goal: three checkpoints, their gems and records,
// the boss area opened, time stopped under the finish screen, and its home button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Level1GoalRoute.h"
#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

TEST(Level1GoalRouteTest, FromTheMenuOverTheKeyAndThroughEveryCheckpointToTheGoal) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                               std::string("wait 3\nstate\n") + e2e::kLevel1GoalRoute +
                                   "state\n"
                                   "press ButtonFinishHome\n"
                                   "wait 3\n"
                                   "scenes\n");
    e2e::ExpectCleanRun(r);
    ASSERT_EQ(r.status, 0) << r.err;
    Answers a(r.out);
    const nlohmann::json start = a.Json();
    const nlohmann::json end = a.Json();

    EXPECT_EQ(end["CHECKPOINT"], 2);
    const int gained = end["GEM"].get<int>() - start["GEM"].get<int>();
    EXPECT_GE(gained, 12) << "2 to 4 gems, twice, at each of three new checkpoints";
    EXPECT_LE(gained, 24);
    EXPECT_EQ(end["COLLECTED_CHECKPOINT"], nlohmann::json({"cp_l1_a1", "cp_l1_a2", "cp_l1_a3"}));
    EXPECT_EQ(end["AVAIL_UNLOCKED_LEVEL_ID"], nlohmann::json({"boss_suster"})) << "the goal opens the level's boss area";
    EXPECT_EQ(end["timeScale"], 0.0) << "the finish screen stops time";
    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Inventory (active)") << "the finish screen's home button";

    // The save keeps it all, and the character met in area 2 can be chosen.
    const auto again = RunDuskfall({"--save-dir", save.path(), "play"}, "wait 3\npress ButtonCharJev\nstate\n");
    ASSERT_EQ(again.status, 0) << again.err;
    const nlohmann::json kept = Answers(again.out).Json();
    for (const char* key : {"CHECKPOINT", "GEM", "COLLECTED_CHECKPOINT", "AVAIL_UNLOCKED_LEVEL_ID"})
        EXPECT_EQ(kept[key], end[key]) << key;
    EXPECT_EQ(kept["selectedChar"], "char_jev");
}
