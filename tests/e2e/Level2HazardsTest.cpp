// Level 2's hazards and creatures wait beside the walking line: each kills a player who steps
// into its lane, and the hook skills handed out at the later checkpoints reach their targets.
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

constexpr double kWalkSpeed = 5.0;  // units per second with the stick held full

// Level 2 entered at `area`, walked up the middle line to `z`, then a second of the stick to
// one side.
std::string StepAside(int area, double z, int side) {
    const double walk = (z - 30.0 * area) / kWalkSpeed;
    return "wait 2\nenter level_2 " + std::to_string(area) + "\nwait 4\nstick 0 1\nwait " + std::to_string(walk) +
           "\nstick " + std::to_string(side) + " 0\nwait 1\n";
}

}  // namespace

TEST(Level2HazardsTest, EachHazardKillsAPlayerWhoStepsIntoItsLane) {
    struct Case {
        const char* cause;  // the log line of the killing touch
        int area;
        double z;
        int side;
        const char* then;  // the stick afterwards
        double seconds;
    } cases[] = {
        {"FlickerSpikesBlades touch Player", 0, 9.0, 1, "0 0", 8},
        {"PLAYER MOVING AND KILLED", 0, 20.0, -1, "-1 0", 8},  // pushing the wall under the traffic light
        {"Shooter2Bullet touch Player", 1, 36.0, 1, "0 0", 4},
        {"DeadFollower2 touch Player", 1, 42.0, -1, "0 0", 4},
        {"Kuyang2 touch Player", 1, 52.0, 1, "0 0", 4},
        {"PitSpikes3 touch Player", 2, 64.5, -1, "0 0", 3},
        {"LampFire touch Player", 2, 67.0, 1, "0 1", 3},  // the lamp lands somewhere from 66 to 70
        {"HiddenSpikes3 touch Player", 2, 80.0, 1, "0 0", 3},
        {"RollingLog touch Player", 2, 84.0, 1, "0 0", 8},
        {"VanishingSpike touch Player", 2, 77.5, -1, "0 1", 2},
        {"ChasingGhost3 touch Player", 2, 87.5, -1, "0 0", 5},
    };
    for (const Case& c : cases) {
        TempDir save;
        const std::string script = StepAside(c.area, c.z, c.side) + "stick " + c.then + "\nwait " +
                                   std::to_string(c.seconds) + "\nstate\n";
        const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, script);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_GE(Answers(r.out).Json()["TOTAL_DEATH"], 1) << c.cause;
        const auto cause = r.err.find(c.cause);
        EXPECT_NE(cause, std::string::npos) << c.cause;
        EXPECT_LT(cause, r.err.find("Player Dead")) << c.cause << " is what killed";
    }
}

TEST(Level2HazardsTest, TheLavaStrikesLandInTheWestLane) {
    TempDir save;
    std::string script = "wait 2\nenter level_2 2\nwait 4\n";
    for (int i = 0; i < 6; ++i) script += "wait 0.7\nwhere LavaWarning\n";
    const auto r = RunDuskfall({"--save-dir", save.path(), "play"}, script);
    ASSERT_EQ(r.status, 0) << r.err;
    Answers a(r.out);
    for (int i = 0; i < 6; ++i) {
        const e2e::Position mark = a.Where("LavaWarning");
        EXPECT_LE(mark.x, -2.35 + 1e-3);
        EXPECT_GE(mark.x, -3.35 - 1e-3);
        EXPECT_GE(mark.z, 69.0 - 1e-3);
        EXPECT_LE(mark.z, 77.0 + 1e-3);
    }
}

TEST(Level2HazardsTest, TheFleshHookDragsTheCrateAndTheGrapplingHookCrossesThePit) {
    // From the checkpoint of `area`: the approach, a stop, the player, a throw aimed at `aim`,
    // then `after`.
    const auto throwHook = [](int area, const std::string& approach, const std::string& aim,
                              const std::string& after) {
        TempDir save;
        const auto r = RunDuskfall({"--save-dir", save.path(), "play"},
                                   "wait 2\nenter level_2 " + std::to_string(area) + "\nwait 4\n" + approach +
                                       "stick 0 0\nwait 0.5\nplayer\naim " + aim + "\nwait 1\naim off\n" + after);
        EXPECT_EQ(r.status, 0) << r.err;
        return Answers(r.out);
    };

    Answers crate = throwHook(1, "stick 0 1\nwait 4\n", "-0.42 0.91", "wait 3\nwhere HookCrate\n");
    EXPECT_EQ(crate.Json()["currentPlayerSkill"], "skill_flesh_hook") << "the second checkpoint hands it out";
    const e2e::Position dragged = crate.Where("HookCrate");
    EXPECT_LT(dragged.z, 52.0) << "from z = 56 to the player at z = 50";
    EXPECT_GT(dragged.x, -1.5);

    Answers post = throwHook(2, "stick -1 0\nwait 1\n", "0 1", "wait 2\nplayer\n");
    EXPECT_EQ(post.Json()["currentPlayerSkill"], "skill_grappling_hook") << "the third checkpoint hands it out";
    const nlohmann::json across = post.Json();
    EXPECT_EQ(across["isDead"], false);
    EXPECT_GT(across["position"][2].get<double>(), 66.0) << "pulled over the pit to the post";
    EXPECT_EQ(across["isGrounded"], true);
}
