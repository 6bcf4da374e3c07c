// Level 3's four areas, one skill each, used with the skill key from `enter`: the rock armour
// shows only while it lasts, the vision shows the hidden bridge, the leap lands on its target
// across the gap, and the flash brings the player back to where it stood before a walk. The
// armour put on as the hall cutscene hides the player leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// An `objects` listing ended by a line starting with `end` (a `where Player` line, or a `scenes`
// line where the player may be hidden): whether an active object ends in `name`.
bool Listed(Answers& a, const std::string& name, const std::string& end = "Player: ") {
    bool found = false;
    for (std::string line = a.Next(); line.rfind(end, 0) != 0; line = a.Next()) {
        if (line.empty()) return found;  // ran out of lines
        const std::string tail = "/" + name;
        if (line == name || (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0))
            found = true;
    }
    return found;
}

constexpr const char* kScenesLine = "scenes: ";

double Flat(const e2e::Position& a, const e2e::Position& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

TEST(SkillsRouteTest, EachAreaOfLevel3TeachesItsSkillWithTheSkillKey) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                               "wait 2\n"
                               "enter level_3 0\n"
                               "wait 4\n"
                               "objects\nwhere Player\n"
                               "tap q\n"
                               "objects\nwhere Player\n"
                               "wait 0.3\n"
                               "where RockArmor\n"
                               "wait 0.5\n"
                               "objects\nwhere Player\n"
                               "enter level_3 1\n"
                               "wait 4\n"
                               "objects\nwhere Player\n"
                               "tap q\n"
                               "where HiddenBridgeModel\n"
                               "enter level_3 2\n"
                               "wait 4\n"
                               "where LeapTarget\n"
                               "tap q\n"
                               "wait 1.5\n"
                               "where Player\n"
                               "enter level_3 3\n"
                               "wait 4\n"
                               "where Player\n"
                               "stick 0 1\n"
                               "wait 1.5\n"
                               "stick 0 0\n"
                               "where Player\n"
                               "tap q\n"
                               "wait 1\n"
                               "where Player\n"
                               "player\n");
    e2e::ExpectCleanRun(r);
    ASSERT_EQ(r.status, 0) << r.err;
    Answers a(r.out);

    EXPECT_FALSE(Listed(a, "RockArmor")) << "no armour before the key";
    EXPECT_TRUE(Listed(a, "RockArmor")) << "the key puts it on";
    a.Where("RockArmor");
    EXPECT_FALSE(Listed(a, "RockArmor")) << "gone 0.5 s later";

    EXPECT_FALSE(Listed(a, "HiddenBridgeModel")) << "hidden until the vision";
    a.Where("HiddenBridgeModel");

    const e2e::Position target = a.Where("LeapTarget");
    const e2e::Position landed = a.Where("Player");
    EXPECT_LT(Flat(landed, target), 1.0) << "across the gap onto the target";
    EXPECT_NEAR(landed.y, target.y, 0.5) << "standing on the floor, not fallen in";

    const e2e::Position before = a.Where("Player");
    const e2e::Position walked = a.Where("Player");
    EXPECT_GT(Flat(walked, before), 3.0) << "the walk took it away";
    const e2e::Position back = a.Where("Player");
    EXPECT_LT(Flat(back, before), 1.0) << "the flash brought it back";
    EXPECT_EQ(a.Json()["isDead"], false);
}

// Level 3's hall cutscene hides the player as it starts, 2 frames after the walk touches its
// trigger. The armour put on in those frames, or the tapping run, must leave a player
// that ends the hall's dialogue, uses the armour again, walks, and dies in area 3's gap.
TEST(SkillsRouteTest, TheArmourPutOnAsTheHallCutsceneHidesThePlayerEndsWithIt) {
    struct Case {
        const char* name;
        std::string untilHidden;  // from the walk's start to the player hidden, armour on
        bool seesArmourOn;        // the script shows the armour used, then the player hidden within its time
    };
    const std::string start = "wait 3\nenter level_3 0\nwait 3\nstick 0 1\n";
    const std::string armourThenHidden = "tap q\nplayer\nframes 5\nobjects\nscenes\n";
    const std::vector<Case> cases = {
        {"tapping every other frame from the start", "repeat 55: frames 1; tap q\n", false},
        {"put on 1 frame after the touch", "frames 55\n" + armourThenHidden, true},
        {"put on 2 frames after the touch", "frames 56\n" + armourThenHidden, true},
        {"put on in the frame of the hide", "frames 57\n" + armourThenHidden, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir save;
        const auto r = RunDuskfall({"--save-dir", save.path(), "--seed", "1", "--log", "play"},
                                   start + c.untilHidden +
                                       "wait 25\n"
                                       "stick 0 0\n"
                                       "repeat 20: tap space; frames 10\n"
                                       "wait 8\n"  // what is left of the cooldown
                                       "player\n"
                                       "objects\nscenes\n"
                                       "tap q\n"
                                       "objects\nscenes\n"
                                       "wait 0.6\n"
                                       "objects\nscenes\n"
                                       "where Player\n"
                                       "stick 0 1\n"
                                       "wait 1\n"
                                       "where Player\n"
                                       "wait 10\n"
                                       "player\n");
        e2e::ExpectCleanRun(r);
        ASSERT_EQ(r.status, 0) << r.err;
        Answers a(r.out);
        if (c.seesArmourOn) {
            EXPECT_EQ(a.Json()["skillIsCooldown"], true) << "the armour is used";
            EXPECT_FALSE(Listed(a, "Player", kScenesLine)) << "and the cutscene hides the player 5 frames later";
        }

        const nlohmann::json after = a.Json();
        EXPECT_EQ(after["freezePlayer"], false);
        EXPECT_EQ(after["skillIsCooldown"], false);
        EXPECT_FALSE(Listed(a, "RockArmor", kScenesLine)) << "the armour went with the cut-off use";
        EXPECT_TRUE(Listed(a, "RockArmor", kScenesLine)) << "a new use puts it on";
        EXPECT_FALSE(Listed(a, "RockArmor", kScenesLine)) << "and takes it off";
        const e2e::Position before = a.Where("Player");
        const e2e::Position walked = a.Where("Player");
        EXPECT_GT(walked.z - before.z, 3.0) << "the player walks";
        EXPECT_EQ(a.Json()["isDead"], true) << "the gap kills: no god mode is left over";
    }
}
