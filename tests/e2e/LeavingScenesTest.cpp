// Ways out of a scene that once left the player stuck, or took something of the scene along:
// stopped or slowed time, overlays, a screen cover. Each ends on the menu with nothing beside
// it but the base scene, or in a next scene that is whole.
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

constexpr const char* kMenuAlone = "scenes: Base Scene, SCENE Inventory (active)";

// Level 1's last area walked to its goal; the finish screen then holds time.
constexpr const char* kToTheFinishScreen = "wait 3\nenter level_1 2\nwait 4\nstick 0 1\nwait 15\nstick 0 0\n";
// Level 4's boss, with a countered rock's hit lag running at the last line.
constexpr const char* kIntoAHitLag = "wait 3\nenter level_4 boss\nrepeat 18: tap q; frames 13\ntap q\nframes 1\n";
// The Genderuwo beaten with the armour renewed, into its ending.
constexpr const char* kIntoTheEnding = "wait 3\nenter level_4 boss\nwait 4\nrepeat 426: tap q; frames 13\nwait 9\n";
// Level 3 walked into its hall cutscene.
constexpr const char* kIntoTheHallCutscene = "wait 3\nenter level_3 0\nwait 3\nstick 0 1\nwait 2\nstick 0 0\n";
// The Suster beaten by its bombs, stopped between the defeat's fade-in and fade-out.
constexpr const char* kUnderTheDefeatsCover = "wait 3\nenter level_1 boss\nwait 5\nrepeat 95: tap e; wait 0.5\n";

constexpr const char* kHomeFromThePause = "tap escape\nframes 2\npress ButtonHome\n";

// `where Player`, a second of walking north, `where Player` again.
constexpr const char* kWalkNorth = "where Player\nstick 0 1\nwait 1\nstick 0 0\nwhere Player\n";

void ExpectAWalkingPlayer(Answers& a) {
    const e2e::Position from = a.Where("Player");
    const e2e::Position to = a.Where("Player");
    EXPECT_GT(to.z - from.z, 3.0) << "the player walks";
}

}  // namespace

TEST(LeavingScenesTest, HomeFromEveryStuckStateEndsOnTheMenuAloneAtFullSpeed) {
    struct Case {
        const char* what;
        std::string script;
    } cases[] = {
        {"the pause's home over the finish screen", std::string(kToTheFinishScreen) + kHomeFromThePause},
        {"the finish screen's home under the pause",
         std::string(kToTheFinishScreen) + "tap escape\nframes 2\npress ButtonFinishHome\n"},
        {"home during a hit lag", std::string(kIntoAHitLag) + kHomeFromThePause},
        {"home during the ending", std::string(kIntoTheEnding) + kHomeFromThePause},
        {"home during the hall cutscene", std::string(kIntoTheHallCutscene) + kHomeFromThePause},
        {"home with the walkthrough pressed twice",
         "wait 3\nenter level_1 0\nwait 4\npress ButtonWalkthrough\nwait 1\npress ButtonWalkthrough\nwait 1\n" +
             std::string(kHomeFromThePause)},
        {"home between the defeat's fades", std::string(kUnderTheDefeatsCover) + kHomeFromThePause},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir save;
        const auto r = RunDuskfall({"--save-dir", save.path(), "--seed", "1", "--log", "play"},
                                   c.script + "wait 5\nscenes\nstate\n");
        e2e::ExpectCleanRun(r);
        Answers a(r.out);
        EXPECT_EQ(a.Next(), kMenuAlone);
        const nlohmann::json state = a.Json();
        EXPECT_EQ(state["timeScale"], 1.0);
        EXPECT_EQ(state["screenCover"], 0.0);
        EXPECT_EQ(state["music"], nlohmann::json({{"clip", "music_menu"}, {"playing", true}}));
    }
}

// The ending, cut off by the way home, does not send the game home again from a level started
// since; walking into level 3's hall again plays its cutscene once, and over the level only.
TEST(LeavingScenesTest, ACutsceneLeftBehindNeitherSendsHomeLaterNorComesTwice) {
    TempDir save;
    const auto ending = RunDuskfall({"--save-dir", save.path(), "--seed", "1", "play"},
                                    std::string(kIntoTheEnding) + kHomeFromThePause +
                                        "wait 3\nenter level_1 0\nwait 25\nscenes\n" + kWalkNorth);
    ASSERT_EQ(ending.status, 0) << ending.err;
    Answers e(ending.out);
    EXPECT_EQ(e.Next(), "scenes: Base Scene, SCENE Level 1 (active)");
    ExpectAWalkingPlayer(e);

    TempDir save2;
    const auto hall = RunDuskfall({"--save-dir", save2.path(), "--seed", "1", "play"},
                                  std::string(kIntoTheHallCutscene) + kHomeFromThePause + "wait 3\n" +
                                      kIntoTheHallCutscene + "scenes\n");
    ASSERT_EQ(hall.status, 0) << hall.err;
    EXPECT_EQ(Answers(hall.out).Next(), "scenes: Base Scene, SCENE Level 3 (active), SCENE Cutscene Level 3");
}

TEST(LeavingScenesTest, TheWalkthroughButtonPressedTwiceOpensOneScreen) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--seed", "1", "--log", "play"},
                               "wait 3\nenter level_1 0\nwait 4\npress ButtonWalkthrough\npress ButtonWalkthrough\n"
                               "wait 1\npress ButtonWalkthrough\nwait 1\nscenes\n");
    e2e::ExpectCleanRun(r);
    EXPECT_EQ(Answers(r.out).Next(), "scenes: Base Scene, SCENE Level 1 (active), SCENE Walkthrough");
}

// Into a next scene that is whole: alone beside the base scene, its own music playing, no cover,
// a player that walks.
TEST(LeavingScenesTest, TheNextSceneIsWhole) {
    struct Case {
        const char* what;
        std::string script;
        const char* scenes;
        const char* music;
        bool atLevel1Start;
    } cases[] = {
        // The shop's and the gallery's presses come while the area start's fade is up.
        {"the skin shop pressed during an area start",
         "wait 3\npress ButtonLevel1\npress ButtonLevel1Area1\nwait 0.5\npress ButtonSkinShop\nwait 5\n",
         "scenes: Base Scene, SCENE Level 1 (active)", "music_level_1", true},
        {"the treasure gallery pressed during an area start",
         "wait 3\npress ButtonLevel1\npress ButtonLevel1Area1\nwait 0.5\npress ButtonTreasureGallery\nwait 5\n",
         "scenes: Base Scene, SCENE Level 1 (active)", "music_level_1", true},
        {"a level after home between the defeat's fades",
         std::string(kUnderTheDefeatsCover) + kHomeFromThePause + "wait 5\nenter level_1 0\nwait 4\n",
         "scenes: Base Scene, SCENE Level 1 (active)", "music_level_1", true},
        // A restart closes the base scene's empty shell with every other scene.
        {"the arena restarted between the defeat's fades",
         std::string(kUnderTheDefeatsCover) + "tap escape\nframes 2\npress ButtonRestartCheckpoint\nwait 3\n",
         "scenes: SCENE Boss Suster (active)", "music_boss_suster", false},
        // The walkthrough asked for in the restart's frame is still loading as the level closes.
        {"the walkthrough pressed as the level restarts",
         "wait 3\nenter level_1 0\nwait 4\ntap escape\nframes 2\npress ButtonWalkthrough\npress ButtonRestartCheckpoint\n"
         "wait 3\n",
         "scenes: SCENE Level 1 (active)", "music_level_1", true},
        // The menu's play button after another level's later area: level 1 from its start.
        {"play level 1 after level 2's second area",
         "wait 3\nenter level_2 1\nwait 5\n" + std::string(kHomeFromThePause) +
             "wait 5\npress ButtonPlayLevel1\nwait 5\n",
         "scenes: Base Scene, SCENE Level 1 (active)", "music_level_1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir save;
        const auto r = RunDuskfall({"--save-dir", save.path(), "--seed", "1", "--log", "play"},
                                   c.script + "scenes\nstate\n" + kWalkNorth);
        e2e::ExpectCleanRun(r);
        Answers a(r.out);
        EXPECT_EQ(a.Next(), c.scenes);
        const nlohmann::json state = a.Json();
        EXPECT_EQ(state["timeScale"], 1.0);
        EXPECT_EQ(state["screenCover"], 0.0);
        EXPECT_EQ(state["music"], nlohmann::json({{"clip", c.music}, {"playing", true}}));
        const e2e::Position from = a.Where("Player");
        if (c.atLevel1Start) {
            EXPECT_EQ(state["CHECKPOINT"], 0);
            EXPECT_NEAR(from.z, 0.0, 0.5) << "level 1's first area";
        }
        EXPECT_GT(a.Where("Player").z - from.z, 3.0) << "the player walks";
    }
}
