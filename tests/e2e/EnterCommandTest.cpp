// `enter`: straight to an area of a level, past the menus' locks, and back to the menu.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

// Feeds scripts to `play` on standard input and checks where the player lands, which scenes are
// loaded and whether time runs. Answers are read back in the order the script asked for them, so
// each Next, Where or Json call has to match one query command; adding a query to a script without
// a matching read shifts all later ones. Failing scripts are judged by exit status and error text
// instead.
TEST(EnterCommandTest, AnAreaStartsAtItsCheckpointAndMenuReturnsWithTimeRunning) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                               "wait 2\n"
                               "enter level_1 1\n"
                               "wait 4\n"
                               "scenes\n"
                               "where Player\n"
                               "key escape down\n"
                               "frames 1\n"
                               "key escape up\n"
                               "frames 1\n"
                               "state\n"
                               "enter menu\n"
                               "wait 3\n"
                               "scenes\n"
                               "state\n");
    e2e::ExpectCleanRun(r);
    Answers a(r.out);
    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Level 1 (active)");
    const e2e::Position p = a.Where("Player");
    EXPECT_NEAR(p.z, 30.0, 1.5) << "area 1 starts at the second checkpoint";
    // This answers the state asked after the escape key, before leaving for the menu; it proves
    // that time really was stopped when `enter menu` ran.
    EXPECT_EQ(a.Json()["timeScale"], 0.0) << "the pause stops time";
    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Inventory (active)");
    const nlohmann::json menu = a.Json();
    EXPECT_EQ(menu["timeScale"], 1.0) << "leaving from the pause panel must not leave the menu frozen";
    EXPECT_TRUE(menu.contains("TASK_PROGRESS"));
}

TEST(EnterCommandTest, AnAreaStartsFromThePauseAndFromTheFinishScreen) {
    // Each script has to leave time stopped at its end, because the state asked straight after it
    // is expected to read 0.
    struct Case {
        const char* stopsTime;
    } cases[] = {
        {"enter level_1 1\nwait 4\ntap escape\nframes 2\n"},
        {"enter level_1 2\nwait 4\nstick 0 1\nwait 10\nstick 0 0\n"},  // to the goal and its finish screen
    };
    for (const Case& c : cases) {
        TempDir save;
        // Three queries follow the case's own lines: state before the new area, then the player's
        // position and state after it. The reads below keep that order.
        const auto r = RunDuskfall(
            {"--save-dir", save.path(), "play"},
            std::string("wait 2\n") + c.stopsTime + "state\nenter level_1 0\nwait 4\nwhere Player\nstate\n");
        ASSERT_EQ(r.status, 0) << r.err;
        Answers a(r.out);
        EXPECT_EQ(a.Json()["timeScale"], 0.0) << c.stopsTime;
        // Area numbers start at 0, so area 0 puts the player back at the start of the level,
        // whichever area the case had reached.
        EXPECT_NEAR(a.Where("Player").z, 0.0, 0.01) << c.stopsTime << ": the first area started";
        EXPECT_EQ(a.Json()["timeScale"], 1.0) << c.stopsTime;
    }
}

TEST(EnterCommandTest, BadLevelsAndAreasAreErrors) {
    TempDir save;
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"enter\n", "error: line 1: enter takes menu, or a level id and an area number or boss"},
        {"enter level_1\n", "error: line 1: enter takes menu, or a level id and an area number or boss"},
        {"enter level_1 first\n", "error: line 1: enter takes menu, or a level id and an area number or boss"},
        {"enter level_1 0.5\n", "error: line 1: enter takes menu, or a level id and an area number or boss"},
        {"enter level_9 0\n", "error: line 1: no level \"level_9\""},
        {"enter cp_l1_a1 0\n", "error: line 1: no level \"cp_l1_a1\""},
        {"wait 2\nenter level_1 3\n", "error: line 2: level_1 has no area 3 (its areas are 0 to 2)"},
        {"wait 2\nenter level_1 -1\n", "error: line 2: level_1 has no area -1 (its areas are 0 to 2)"},
        {"wait 2\nenter level_1 0\nenter level_1 1\n", "error: line 3: an area is already starting"},
    };
    for (const Case& c : cases) {
        const auto r = RunDuskfall({"--save-dir", save.path(), "play"}, c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        // The message is searched for within the error output, so other lines may stand around it.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << " gave: " << r.err;
    }
}
