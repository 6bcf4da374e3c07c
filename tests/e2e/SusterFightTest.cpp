// Level 1's boss fought from the menu right after the level's goal: the player stands where they
// appear and sets off each bomb the Suster places, and the Suster's own bombs beat it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Level1GoalRoute.h"
#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

TEST(SusterFightTest, StandingStillAndSettingOffItsBombsBeatsTheSusterWithin90Seconds) {
    TempDir save;
    const auto route = RunDuskfall({"--save-dir", save.path(), "play"},
                                   std::string("wait 3\n") + e2e::kLevel1GoalRoute + "state\n");
    ASSERT_EQ(route.status, 0) << route.err;
    ASSERT_EQ(Answers(route.out).Json()["AVAIL_UNLOCKED_LEVEL_ID"], nlohmann::json({"boss_suster"}))
        << "the goal opened the boss area";

    // Pressed at 3 s; the name shows 5 s later; then a tap of the use key every half second for
    // 80 s. Beaten, the boss needs 9 s more to hand back to the menu, so a state showing the
    // menu at the end means the fight was won well within 90 s.
    std::string script = "wait 3\nstate\npress ButtonLevel1\npress ButtonLevel1Boss\nwait 5\ntext BossNameText\n";
    for (int tap = 0; tap < 160; ++tap) script += "tap e\nwait 0.5\n";
    script += "state\n";
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, script);
    e2e::ExpectCleanRun(r);
    ASSERT_EQ(r.status, 0) << r.err;
    Answers a(r.out);
    const nlohmann::json start = a.Json();
    EXPECT_EQ(a.Next(), "Suster");
    const nlohmann::json end = a.Json();

    EXPECT_EQ(end["BEATEN_BOSS_ID"], nlohmann::json({"boss_suster"}));
    const int gained = end["GEM"].get<int>() - start["GEM"].get<int>();
    EXPECT_GE(gained, 50) << "20 to 30 for any boss and the Suster's own 30 to 50";
    EXPECT_LE(gained, 80);
    EXPECT_EQ(end["activeScene"], "SCENE Inventory");
    EXPECT_EQ(end["TOTAL_DEATH"], start["TOTAL_DEATH"]) << "nothing of the arena reached the player";

    std::ifstream in(std::filesystem::path(save.path()) / "save.json");
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_FALSE(saved.is_discarded());
    EXPECT_EQ(saved["BEATEN_BOSS_ID"], nlohmann::json({"boss_suster"}));
}

TEST(SusterFightTest, WalkingAtTheSusterMeetsTheDeadlyRingAndTheArenaStartsOverAtTheSpawn) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                               "wait 3\npress ButtonLevel1\npress ButtonLevel1Boss\nwait 5\nstate\n"
                               "stick 0 1\nwait 3\nstick 0 0\ntext DeathText\nwait 3\nwhere Player\nstate\n");
    e2e::ExpectCleanRun(r);
    Answers a(r.out);
    const nlohmann::json start = a.Json();
    EXPECT_EQ(a.Next(), "A ghost caught you!") << "the ring around the rising copies kills";
    const e2e::Position back = a.Where("Player");
    EXPECT_NEAR(back.z, -6.0, 0.01) << "back at the spawn";
    const nlohmann::json end = a.Json();
    EXPECT_EQ(end["TOTAL_DEATH"].get<int>(), start["TOTAL_DEATH"].get<int>() + 1);
    EXPECT_EQ(end["BEATEN_BOSS_ID"], nlohmann::json::array());
}
