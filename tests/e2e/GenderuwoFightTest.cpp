// Level 4's boss fought from the program: the player stands at the spawn point renewing its
// rock armour with Q whenever it is ready, and the Genderuwo's own countered stomp rocks beat it.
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

// Q pressed every 0.25 s (a tap takes two frames of 1/60 s) for `seconds`.
std::string PressSkillKeyFor(int seconds) {
    std::string script;
    for (int i = 0; i < seconds * 4; ++i) script += "tap q\nframes 13\n";
    return script;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(GenderuwoFightTest, StandingInRenewedArmourThePlayerBeatsTheGenderuwoWithinFourMinutes) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                               "wait 3\nstate\nenter level_4 boss\n" + PressSkillKeyFor(240) + "state\nscenes\n");
    e2e::ExpectCleanRun(r);
    ASSERT_EQ(r.status, 0) << r.err;
    Answers a(r.out);
    const nlohmann::json before = a.Json();
    const nlohmann::json after = a.Json();

    EXPECT_EQ(after["BEATEN_BOSS_ID"], nlohmann::json({"boss_genderuwo"}));
    EXPECT_EQ(after["TOTAL_DEATH"], before["TOTAL_DEATH"]) << "no death";
    EXPECT_EQ(after["LIFE"], before["LIFE"]);
    EXPECT_EQ(Count(r.err, "Player Dead"), 0u);
    EXPECT_GT(after["GEM"].get<int>(), before["GEM"].get<int>()) << "the boss's reward";
    EXPECT_GE(Count(r.err, "Change phase 2, keluarin mata merah"), 1u) << "the fight went through its phases";
    EXPECT_GE(Count(r.err, "Hit genderuwo"), 1u);
    EXPECT_EQ(Count(r.err, "Unloading scene: SCENE Cutscene Ending"), 1u) << "the ending played once";
    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Inventory (active)") << "the ending leads back to the menu";
}
