// The chase boss area entered from the console: the player walks from the spawn to the finish
// post ahead of the ghosts and uses it; the chase is beaten once and the menu comes back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <fstream>
#include <string>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

TEST(ChaseBossRouteTest, WalkingToThePostAndUsingItBeatsTheChaseOnceAndTheMenuComesBackNineSecondsLater) {
    TempDir save;
    // The stick stays pushed until it is set back to 0 0, so the player walks for the four seconds
    // between. Each tap of the key is followed by a state report, which lets the two uses of the
    // post be compared.
    const auto r = RunDuskfall({"--save-dir", save.path(), "play"},
                               "wait 3\n"
                               "state\n"
                               "enter level_3 boss\n"
                               "wait 2\n"
                               "text BossNameText\n"
                               "stick 0 1\n"
                               "wait 4\n"
                               "stick 0 0\n"
                               "tap e\n"
                               "state\n"
                               "wait 0.5\n"
                               "tap e\n"
                               "state\n"
                               "wait 7.5\n"
                               "scenes\n"
                               "wait 3\n"
                               "scenes\n"
                               "state\n");
    e2e::ExpectCleanRun(r);
    ASSERT_EQ(r.status, 0) << r.err;
    Answers a(r.out);
    // Answers come in the order the script asked for them, so these reads must keep the order of
    // its state, text and scenes commands. A reporting command added to the script needs a read at
    // the same place here.
    const nlohmann::json start = a.Json();
    EXPECT_EQ(a.Next(), "School Ghost") << "the chase began at the spawn, with the boss's localized name";
    const nlohmann::json finished = a.Json();
    const nlohmann::json again = a.Json();
    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Boss Chase (active)") << "8.5 s after the finish";
    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Inventory (active)") << "the way back began at 9 s and its switch has ended";
    const nlohmann::json end = a.Json();

    // The list must hold this one id and nothing else, so a boss recorded twice would fail.
    EXPECT_EQ(finished["BEATEN_BOSS_ID"], nlohmann::json({"boss_chase"}));
    // Taken as a difference, so the test does not depend on the balance that a new save starts
    // with.
    const int gained = finished["GEM"].get<int>() - start["GEM"].get<int>();
    EXPECT_GT(gained, 0);
    EXPECT_EQ(again["GEM"], finished["GEM"]) << "a second use pays nothing";
    EXPECT_EQ(end["GEM"], finished["GEM"]);
    EXPECT_EQ(end["BEATEN_BOSS_ID"], nlohmann::json({"boss_chase"}));
    EXPECT_EQ(end["TOTAL_DEATH"], start["TOTAL_DEATH"]) << "the ghosts never caught the player";
    // Read after the program has ended, so it shows what reached the disk and not only what the
    // game held in memory. If the file were missing, parse would throw and the test would fail.
    std::ifstream savedFile(save.path() / "save.json");
    const nlohmann::json saved = nlohmann::json::parse(savedFile);
    EXPECT_EQ(saved["BEATEN_BOSS_ID"], nlohmann::json({"boss_chase"}));
}
