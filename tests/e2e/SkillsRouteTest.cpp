// Level 3's four areas, one skill each, used with the skill key from `enter`: the rock armour
// shows only while it lasts, the vision shows the hidden bridge, the leap lands on its target
// across the gap, and the flash brings the player back to where it stood before a walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

// An `objects` listing ended by a `where Player` line: whether an active object ends in `name`.
bool Listed(Answers& a, const std::string& name) {
    bool found = false;
    for (std::string line = a.Next(); line.rfind("Player: ", 0) != 0; line = a.Next()) {
        if (line.empty()) return found;  // ran out of lines
        const std::string tail = "/" + name;
        if (line == name || (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0))
            found = true;
    }
    return found;
}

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
