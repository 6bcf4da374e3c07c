// The last area of levels 3 and 4 leads to the goal, which opens the level's boss area.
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

// Each case starts from an empty save directory, enters its level's last area by script and holds
// the stick north for ten seconds. The answers are then read in the order the script asks for
// them, first the state and then the player's position.
TEST(LaterLevelsGoalTest, TheLastAreasWalkEndsAtTheGoalThatOpensTheBossArea) {
    struct Case {
        const char* enter;
        const char* lastCheckpoint;
        const char* bossArea;
        double goalZ;
    };
    // The area in the enter command counts from 0 and the checkpoint id from 1, so area 3 of level
    // 3 pairs with cp_l3_a4.
    for (const Case& c : {Case{"enter level_3 3", "cp_l3_a4", "boss_chase", 120.0},
                          Case{"enter level_4 0", "cp_l4_a1", "boss_genderuwo", 30.0}}) {
        SCOPED_TRACE(c.enter);
        TempDir save;
        const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                                   std::string("wait 2\n") + c.enter + "\nwait 4\nstick 0 1\nwait 10\nstate\nwhere Player\n");
        e2e::ExpectCleanRun(r);
        Answers a(r.out);
        const nlohmann::json end = a.Json();
        // This is a one-element array, so a second unlocked area would fail the comparison too.
        EXPECT_EQ(end["AVAIL_UNLOCKED_LEVEL_ID"], nlohmann::json({c.bossArea}));
        const nlohmann::json& reached = end["COLLECTED_CHECKPOINT"];
        EXPECT_NE(std::find(reached.begin(), reached.end(), c.lastCheckpoint), reached.end()) << reached;
        EXPECT_EQ(end["timeScale"], 0.0) << "the finish screen stops time";
        EXPECT_NEAR(a.Where("Player").z, c.goalZ, 2.0);
    }
}
