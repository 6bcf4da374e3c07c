// The music a player hears, read from the `state` line: every level has its own, the menu's
// comes back after a boss is beaten, and a survival round's gives way to the level's.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

nlohmann::json Playing(const std::string& clip) { return {{"clip", clip}, {"playing", true}}; }

TEST(MusicTest, EveryLevelPlaysItsOwnMusicAndTheMenuItsOwnAgain) {
    TempDir save;
    std::string script = "wait 3\nstate\n";
    for (int level = 1; level <= 4; ++level) script += "enter level_" + std::to_string(level) + " 0\nwait 3\nstate\n";
    script += "enter menu\nwait 3\nstate\n";
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, script);
    e2e::ExpectCleanRun(r);
    Answers a(r.out);
    EXPECT_EQ(a.Json()["music"], Playing("music_menu"));
    for (int level = 1; level <= 4; ++level) {
        const nlohmann::json state = a.Json();
        EXPECT_EQ(state["activeScene"], "SCENE Level " + std::to_string(level));
        EXPECT_EQ(state["music"], Playing("music_level_" + std::to_string(level)));
    }
    EXPECT_EQ(a.Json()["music"], Playing("music_menu"));
}

// The defeat goes back to the track from before the fight and pauses it; the menu's own music
// must sound again on the menu, and the next level's after it.
TEST(MusicTest, AfterTheSusterIsBeatenTheMenuAndThenALevelPlayTheirMusic) {
    TempDir save;
    std::string script = "wait 3\nenter level_1 boss\nwait 5\nstate\n";
    for (int tap = 0; tap < 160; ++tap) script += "tap e\nwait 0.5\n";
    script += "state\nenter level_1 0\nwait 3\nstate\n";
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, script);
    e2e::ExpectCleanRun(r);
    Answers a(r.out);
    EXPECT_EQ(a.Json()["music"], Playing("music_boss_suster"));
    const nlohmann::json menu = a.Json();
    EXPECT_EQ(menu["BEATEN_BOSS_ID"], nlohmann::json({"boss_suster"}));
    EXPECT_EQ(menu["activeScene"], "SCENE Inventory");
    EXPECT_EQ(menu["music"], Playing("music_menu"));
    EXPECT_EQ(a.Json()["music"], Playing("music_level_1"));
}

// A death in area 3's spike round reloads the level at the round's start, so the round runs
// again; once it is over, the level's music plays, not the round's and not the menu's.
TEST(MusicTest, AfterADeathInTheSpikeRoundTheLevelsMusicComesBack) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                               "wait 3\n"
                               "enter level_1 2\n"
                               "wait 2\n"
                               "state\n"
                               "stick 1 0\n"  // east into the strikes
                               "wait 0.55\n"
                               "stick 0 0\n"
                               "wait 8\n"
                               "state\n"
                               "wait 15\n"
                               "state\n");
    e2e::ExpectCleanRun(r);
    Answers a(r.out);
    const nlohmann::json round = a.Json();
    EXPECT_EQ(round["music"], Playing("music_survival"));
    const nlohmann::json reloaded = a.Json();
    EXPECT_EQ(reloaded["TOTAL_DEATH"], round["TOTAL_DEATH"].get<int>() + 1) << "a strike killed the player";
    EXPECT_EQ(reloaded["activeScene"], "SCENE Level 1");
    const nlohmann::json after = a.Json();
    EXPECT_EQ(after["TOTAL_DEATH"], reloaded["TOTAL_DEATH"]) << "the walking line is safe";
    EXPECT_EQ(after["music"], Playing("music_level_1"));
}

}  // namespace
