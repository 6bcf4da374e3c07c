// Level 1's later areas: what stands beside the walking line, how it streams
// with the checkpoints, and a death on the spikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

// Compares whole paths, so a listed child does not count as its parent being listed.
bool Lists(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// A script's opening: level 1 entered at `area`, its start over.
std::string AtArea(int area) { return "wait 2\nenter level_1 " + std::to_string(area) + "\nwait 4\n"; }

}  // namespace

// Area 0 expects areas 1 and 2 on and area 3 off, area 1 expects all three on, and area 2 expects
// area 1 off. A path that the objects command does not list counts as switched off.
TEST(Level1HazardsTest, EachCheckpointSwitchesOnItsOwnAreaAndItsNeighboursOnly) {
    struct Case {
        int area;
        // The on entries name single objects, while the off entries name an area's whole group. An
        // empty off list, as for the middle area, checks nothing.
        std::vector<std::string> on, off;
    } cases[] = {
        {0,
         {"Area1/Area1Objects/Door", "Area2/Area2Objects/Spikes2", "Area1/Area1Ground/Crates1"},
         {"Area3/Area3Objects", "Area3/Area3Ground"}},
        {1,
         {"Area1/Area1Objects/Key", "Area2/Area2Objects/FloatingLantern", "Area3/Area3Objects/Launcher3",
          "Area2/Area2Ground/Candles2"},
         {}},
        {2,
         {"Area3/Area3Objects/Venus3", "Area3/Area3Objects/Fan", "Area3/Area3Ground/Bones3"},
         {"Area1/Area1Objects", "Area1/Area1Ground"}},
    };
    for (const Case& c : cases) {
        TempDir save;
        const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, AtArea(c.area) + "objects\n");
        e2e::ExpectCleanRun(r);
        const std::vector<std::string> objects = Answers(r.out).Rest();
        for (const std::string& path : c.on) EXPECT_TRUE(Lists(objects, path)) << "area " << c.area << ": " << path;
        for (const std::string& path : c.off) EXPECT_FALSE(Lists(objects, path)) << "area " << c.area << ": " << path;
    }
}

// Starts in area 1, where the third area's launcher is already switched on, so a shot can be
// located before the player moves. The first state is taken before the walk to give the death
// count to compare with.
TEST(Level1HazardsTest, TheLaunchersShotsRunUpTheEastLaneAndAWalkUpTheMiddleReachesTheGoal) {
    TempDir save;
    const std::string script = AtArea(1) +
                               "state\n"
                               "where Launcher3Bullet\n"
                               "stick 0 1\n"
                               "wait 15\n"
                               "state\n";
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, script);
    e2e::ExpectCleanRun(r);
    Answers a(r.out);
    const nlohmann::json start = a.Json();
    const e2e::Position shot = a.Where("Launcher3Bullet");
    EXPECT_NEAR(shot.x, 2.75, 0.01) << "in the lane beside the wall";
    EXPECT_GT(shot.z, 63.0);
    // Three seconds at 6 units a second is 18 units of flight, and the window from 63 to 81.5 is
    // just wide enough to hold it wherever the shot is at that moment.
    EXPECT_LT(shot.z, 81.5) << "a shot lives 3 s at 6 units a second";
    const nlohmann::json end = a.Json();
    // Reaching the goal alone would not show a death along the way, so the count is compared as
    // well.
    EXPECT_EQ(end["TOTAL_DEATH"], start["TOTAL_DEATH"]) << "nothing beside the line reaches the walker";
    EXPECT_EQ(end["AVAIL_UNLOCKED_LEVEL_ID"], nlohmann::json({"boss_suster"})) << "the goal is reached";

    // Stepping into the lane ahead of the launcher's shots is deadly.
    TempDir other;
    // A save directory of its own keeps the first walk's progress out of this run. The diagonal
    // stick takes the player east into the lane while still heading north.
    const auto lane = RunDuskfall({"--save-dir", other.path(), "play"}, AtArea(2) + "stick 1 1\nwait 4\nplayer\n");
    ASSERT_EQ(lane.status, 0) << lane.err;
    EXPECT_EQ(Answers(lane.out).Json()["isDead"], true);
}

TEST(Level1HazardsTest, ADeathOnTheSpikesCostsALifeAndRespawnsAtTheCheckpointWithoutPay) {
    TempDir save;
    // The stick is released before the wait, so the respawned player stays where it was put
    // instead of walking on. The first player answer has to come before the respawn, the position
    // after it.
    const std::string script = AtArea(1) +
                               "state\n"
                               "stick 1 1\n"
                               "wait 2.5\n"
                               "stick 0 0\n"
                               "player\n"
                               "wait 5\n"
                               "where Player\n"
                               "state\n";
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, script);
    e2e::ExpectCleanRun(r);
    Answers a(r.out);
    const nlohmann::json before = a.Json();
    EXPECT_EQ(a.Json()["isDead"], true) << "the spikes east of the line kill";
    const e2e::Position back = a.Where("Player");
    // The tight tolerance works because nothing moves the player after the respawn.
    EXPECT_NEAR(back.x, 0.0, 0.01);
    EXPECT_NEAR(back.z, 30.0, 0.01) << "back at the second checkpoint";
    const nlohmann::json after = a.Json();
    // Lives and deaths are compared with the values read before the walk, so the test does not
    // depend on what a new save starts with.
    EXPECT_EQ(after["LIFE"], before["LIFE"].get<int>() - 1);
    EXPECT_EQ(after["TOTAL_DEATH"], before["TOTAL_DEATH"].get<int>() + 1);
    EXPECT_EQ(after["GEM"], before["GEM"]) << "touching the checkpoint again on the respawn pays nothing";
    EXPECT_EQ(after["CHECKPOINT"], 1);
}

// The walk goes north for 1.8 s to draw level with the plant, then west into it. The objects are
// asked for last because Rest takes all the lines that remain.
TEST(Level1HazardsTest, ThePlantWestOfTheLineClosesOnAPlayerWhoStepsIntoIt) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "play"},
                               AtArea(2) + "stick 0 1\nwait 1.8\nstick -1 0\nwait 0.8\nstick 0 0\nplayer\nobjects\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Answers a(r.out);
    EXPECT_EQ(a.Json()["isDead"], true);
    const std::vector<std::string> objects = a.Rest();
    // The plant's open and biting shapes are separate objects, so the bite must be listed and the
    // open one gone.
    EXPECT_TRUE(Lists(objects, "Area3/Area3Objects/Venus3/VenusBite"));
    EXPECT_FALSE(Lists(objects, "Area3/Area3Objects/Venus3/VenusOpen"));
}
