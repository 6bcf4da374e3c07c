// The first level played from the main menu: the tutorial on the way north, the locked door,
// the key behind the start, the door opening, and a restart that keeps the finished tutorial.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::Position;
using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

// Compares whole paths, so "TutorialSign" matches only an object at the root and not one of that
// name under an area.
bool Lists(const std::vector<std::string>& paths, const std::string& path) {
    for (const std::string& p : paths)
        if (p == path) return true;
    return false;
}

// True for the root itself or anything below it. The added slash keeps siblings apart: with root
// "Area1/Door", the path "Area1/Door/Lock" counts but "Area1/Door2" does not.
bool ListsUnder(const std::vector<std::string>& paths, const std::string& root) {
    for (const std::string& p : paths)
        if (p == root || p.rfind(root + "/", 0) == 0) return true;
    return false;
}

// Each reporting command (scenes, where, player, text, objects) prints an answer that the test
// reads back in the same order, so adding, removing or moving one here means changing the reads
// below. `objects` stays last because its list has no fixed length and is read as whatever
// remains.
constexpr const char* kRoute = R"(wait 2
press ButtonPlayLevel1
wait 3
scenes
where Player
# north, through the tutorial, up to the locked door
stick 0 1
wait 1.5
player
text TutorialText
wait 1.5
where Player
text GameMessageText
# south, over the key, then north again through the door
stick 0 -1
wait 4
stick 0 1
wait 5
where Player
text GameMessageText
stick 0 0
frames 2
player
where Player
where CameraTarget
# done with the tutorial; pause and restart from the checkpoint
press ButtonTutorialDone
tap escape
press ButtonRestartCheckpoint
wait 1
where Player
stick 0 1
wait 1
where Player
stick 0 0
objects
)";

}  // namespace

TEST(Level1RouteTest, FromTheMenuThroughTheLockedDoorAndARestartThatKeepsTheTutorialDone) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, kRoute);
    e2e::ExpectCleanRun(r);
    ASSERT_EQ(r.status, 0);
    Answers a(r.out);

    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Level 1 (active)") << "3 s after the play button";
    const Position start = a.Where("Player");
    EXPECT_NEAR(start.x, 0.0, 0.01);
    EXPECT_NEAR(start.z, 0.0, 0.01);

    // Asked for while the stick is still held, hence not idle.
    const nlohmann::json walking = a.Json();
    EXPECT_EQ(walking["isIdle"], false);
    EXPECT_EQ(walking["isGrounded"], true) << "the body stands on the floor";
    EXPECT_EQ(a.Next(), "Push the pad to walk. Find the key to open the door.") << "the tutorial panel is shown";

    // The stick has been held for 3 s by now. At 5 units per second that would be z = 15 on open
    // ground, so a stop between 10.5 and 11.5 can only come from the door at z = 12.
    const Position atDoor = a.Where("Player");
    EXPECT_LT(atDoor.z, 11.5) << "the locked door stops the player";
    EXPECT_GT(atDoor.z, 10.5) << "right in front of it";
    EXPECT_NEAR(atDoor.x, 0.0, 0.01);
    // The first `text GameMessageText` answers with two lines, so it takes two reads; after the
    // key is picked up the same command gives one.
    EXPECT_EQ(a.Next(), "Lu Belom Punya Kunci Atau Salah Kunci");
    EXPECT_EQ(a.Next(), "Kunci terkumpul <color=yellow>0 / 1");

    // From about z = 11, 4 s south leads to about -9 and 5 s north to about 16, well past the
    // door.
    const Position past = a.Where("Player");
    EXPECT_GT(past.z, 13.0) << "with the key the door opens";
    EXPECT_EQ(a.Next(), "Kunci terkumpul <color=yellow>1 / 1");

    const nlohmann::json resting = a.Json();
    EXPECT_EQ(resting["isIdle"], true);
    EXPECT_EQ(resting["freezePlayer"], false);
    EXPECT_EQ(resting["isGrounded"], true);
    EXPECT_NEAR(resting["yaw"].get<double>(), 0.0, 0.5) << "facing north again";
    const Position player = a.Where("Player");
    // `where` prints two decimals, so two rounded figures can differ by up to 0.01 from the true
    // distance; 0.011 leaves room for that and no more.
    EXPECT_NEAR(resting["position"][2].get<double>(), player.z, 0.011);
    const Position target = a.Where("CameraTarget");
    EXPECT_NEAR(target.x - player.x, 0.0, 0.011);
    EXPECT_NEAR(target.y - player.y, 8.0, 0.011);
    EXPECT_NEAR(target.z - player.z, -8.0, 0.011);

    const Position respawn = a.Where("Player");
    EXPECT_NEAR(respawn.z, 0.0, 0.01) << "the reload puts the player back at the start";
    // One second of stick at 5 units per second. Were the game still paused, the player would stay
    // at z = 0.
    const Position afterRestart = a.Where("Player");
    EXPECT_NEAR(afterRestart.z, 5.0, 0.2) << "the restart left the game unpaused";

    const std::vector<std::string> objects = a.Rest();
    EXPECT_TRUE(Lists(objects, "TutorialSign")) << "the finished tutorial's sign stands at the root";
    EXPECT_FALSE(ListsUnder(objects, "Area1/Area1Objects/TutorialTrigger")) << "and its trigger is gone";
    EXPECT_TRUE(Lists(objects, "Area1/Area1Objects/Door")) << "the reloaded door is locked again";
    EXPECT_TRUE(Lists(objects, "Area1/Area1Objects/Key"));
}

TEST(Level1RouteTest, ThePlayAndReportLinesAreAllTheOutputWithoutTheLog) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "play"},
                               "wait 2\npress ButtonPlayLevel1\nwait 3\nplayer\nwhere Door\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole output is compared as text, so an extra line, a reordered key or another number
    // format fails here even when the values are right.
    EXPECT_EQ(r.out,
              "{\"position\":[0.0,0.08,0.0],\"yaw\":0.0,\"isIdle\":true,\"freezePlayer\":false,\"isGrounded\":true,"
              "\"currentHealth\":100.0,\"isDead\":false,\"currentPlayerSkill\":\"skill_shaman_vision\","
              "\"skillIsCooldown\":false,\"currentCdSkillTimer\":0.0,\"currentInteractObject\":null,"
              "\"currentHoldTreasureSo\":[]}\n"
              "Door: 0.00 1.50 12.00 0.00\n");
    EXPECT_EQ(r.err, "");
}
