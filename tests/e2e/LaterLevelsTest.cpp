// Levels 3 and 4: their buttons and area panels in the level selection, and the walk through
// their last area to the goal, which opens the level's boss area.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

// Both tests run the program on a script in a fresh save directory for each case and judge only
// what it prints. The first walks north through a last area and reads the state, then the player's
// position, in the order the script asks. The second opens a level's panel and picks the panel's
// buttons out of the listed object paths.
TEST(LaterLevelsTest, TheLastAreasWalkEndsAtTheGoalThatOpensTheBossArea) {
    struct Case {
        const char* enter;
        const char* lastCheckpoint;
        const char* bossArea;
        double goalZ;
    };
    for (const Case& c : {Case{"enter level_3 3", "cp_l3_a4", "boss_chase", 120.0},
                          Case{"enter level_4 0", "cp_l4_a1", "boss_genderuwo", 30.0}}) {
        SCOPED_TRACE(c.enter);
        TempDir save;
        const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                                   std::string("wait 2\n") + c.enter + "\nwait 4\nstick 0 1\nwait 10\nstate\nwhere Player\n");
        e2e::ExpectCleanRun(r);
        Answers a(r.out);
        const nlohmann::json end = a.Json();
        EXPECT_EQ(end["AVAIL_UNLOCKED_LEVEL_ID"], nlohmann::json({c.bossArea}));
        // Only membership is checked, so other checkpoints in the list do not matter.
        const nlohmann::json& reached = end["COLLECTED_CHECKPOINT"];
        EXPECT_NE(std::find(reached.begin(), reached.end(), c.lastCheckpoint), reached.end()) << reached;
        EXPECT_EQ(end["timeScale"], 0.0) << "the finish screen stops time";
        EXPECT_NEAR(a.Where("Player").z, c.goalZ, 2.0);
    }
}

// The whole list is compared, so a missing, extra or reordered button fails, and so does any other
// object at the buttons' depth.
TEST(LaterLevelsTest, EachLevelsPanelHasAButtonPerAreaAndOneForItsBoss) {
    struct Case {
        int level;
        int areas;
    };
    for (const Case& c : {Case{3, 4}, Case{4, 1}}) {
        const std::string n = std::to_string(c.level);
        SCOPED_TRACE("level " + n);
        TempDir save;
        const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                                   "wait 3\npress ButtonLevel" + n + "\nwait 0.5\nobjects\n");
        e2e::ExpectCleanRun(r);
        std::istringstream lines(r.out);
        const std::string panel = "Canvas/LevelSelection/LevelViewport/LevelColumn/LevelPanel" + n;
        std::vector<std::string> buttons;
        // The buttons stand right under the panel's two parents.
        for (std::string line; std::getline(lines, line);) {
            // The trailing slash leaves out the panel's own line and any sibling whose name merely
            // begins with the panel's name.
            if (line.rfind(panel + "/", 0) != 0) continue;
            const std::string below = line.substr(panel.size() + 1);
            const std::size_t slash = below.find('/');
            // Exactly one slash may remain below the panel: from A, A/B and A/B/C only A/B passes,
            // and B is kept. This drops the parents themselves and whatever hangs under a button.
            if (slash != std::string::npos && below.find('/', slash + 1) == std::string::npos)
                buttons.push_back(below.substr(slash + 1));
        }
        std::vector<std::string> expected;
        // Areas count from 1 here. Level 3 expects Area1 to Area4 and then Boss, five names; level
        // 4 expects Area1 and Boss.
        for (int k = 1; k <= c.areas; ++k) expected.push_back("ButtonLevel" + n + "Area" + std::to_string(k));
        expected.push_back("ButtonLevel" + n + "Boss");
        EXPECT_EQ(buttons, expected);
    }
}
