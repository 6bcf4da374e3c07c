// Level 1 from a save with gems: area 3's spike round survived on the walking line, the
// checkpoint task claimed once, and a skin bought and worn, still on the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

constexpr const char* kHunter = "skin_borvik_hunter";

// The output cut at each "scenes: ..." line the script printed as a marker.
std::vector<std::vector<std::string>> Sections(const std::string& out) {
    // Starts with one section for the lines ahead of the first marker, so n markers give n + 1
    // sections. The marker lines themselves are dropped.
    std::vector<std::vector<std::string>> sections(1);
    e2e::Answers lines(out);
    for (const std::string& line : lines.Rest()) {
        if (line.rfind("scenes: ", 0) == 0) {
            sections.emplace_back();
        } else {
            sections.back().push_back(line);
        }
    }
    return sections;
}

// Matches the end of a path at a slash, wherever the object hangs: "SurvivalGate" is found as
// "Area3/SurvivalGate" but not as "OldSurvivalGate". The size check comes first because the
// subtraction is unsigned and would wrap for a path shorter than the tail.
bool Lists(const std::vector<std::string>& paths, const std::string& name) {
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
        const std::string tail = "/" + name;
        return p == name || (p.size() > tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0);
    });
}

// With exceptions off, a malformed line gives a discarded value instead of throwing from the
// parser.
nlohmann::json Json(const std::string& line) { return nlohmann::json::parse(line, nullptr, false); }

TEST(Level1SurvivalRouteTest, TheSpikeRoundTheCheckpointTaskAndASkinFromOneSave) {
    TempDir save;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the program starts. 500 gems are enough for the skin, which costs 150.
    std::ofstream(save / "save.json") << R"({"GEM": 500})";
    // The round starts as the player lands on Checkpoint3, about 1 s after the enter, and ends
    // 13 s after its start.
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                               "wait 3\n"
                               "enter level_1 2\n"
                               "wait 5\n"
                               "text SurvivalCountdown\n"
                               "wait 8.5\n"
                               "scenes\n"
                               "objects\n"
                               "wait 1\n"
                               "scenes\n"
                               "objects\n"
                               "scenes\n"
                               "state\n"
                               "enter level_1 0\n"
                               "wait 4\n"
                               "enter level_1 1\n"
                               "wait 4\n"
                               "enter menu\n"
                               "wait 3\n"
                               "press ButtonTasks\n"
                               "state\n"
                               "press TaskClaim2\n"
                               "state\n"
                               "press TaskClaim2\n"
                               "state\n"
                               "press CloseTasks\n"
                               "press ButtonSkinShop\n"
                               "wait 1\n"
                               "press Buy skin_borvik_hunter\n"
                               "press Equip skin_borvik_hunter\n"
                               "state\n"
                               "press CloseSkinShop\n"
                               "wait 1\n");
    e2e::ExpectCleanRun(r);
    const auto sections = Sections(r.out);
    // Three `scenes` commands make four sections: the countdown text, the objects during the
    // round, the objects after it, and the state lines. A further `scenes` in the script would
    // shift the indices used below.
    ASSERT_EQ(sections.size(), 4u) << r.out;

    ASSERT_FALSE(sections[0].empty()) << r.out;
    // Indexing the first line relies on the check above. std::stoi takes the leading digits and
    // throws if there are none.
    const int shown = std::stoi(sections[0][0]);
    EXPECT_GE(shown, 8) << "the countdown of 10 runs, 5 s after the enter";
    EXPECT_LE(shown, 9);
    // The round ends about 14 s after the enter (1 s to land, 13 s of round). The two object lists
    // are taken at 5 + 8.5 = 13.5 s and at 14.5 s, half a second either side, so a change to the
    // round's length or to these waits has to keep the end between them.
    EXPECT_TRUE(Lists(sections[1], "SurvivalCanvas")) << "still counting 13.5 s after the enter";
    EXPECT_TRUE(Lists(sections[1], "SurvivalGate"));
    EXPECT_FALSE(Lists(sections[2], "SurvivalCanvas")) << "the round has ended";
    EXPECT_FALSE(Lists(sections[2], "SurvivalGate")) << "its end opens the alcove";
    EXPECT_TRUE(Lists(sections[2], "Player"));

    const std::vector<std::string>& rest = sections[3];
    // One line for each `state` in the script: after the round, with the task panel open, after
    // the first claim, after the second press, and after the skin is equipped.
    ASSERT_EQ(rest.size(), 5u) << r.out;
    const nlohmann::json afterRound = Json(rest[0]);
    EXPECT_EQ(afterRound["TOTAL_DEATH"], 0) << "nothing of the round reaches the walking line";

    const nlohmann::json beforeClaim = Json(rest[1]);
    const nlohmann::json claimed = Json(rest[2]);
    const nlohmann::json again = Json(rest[3]);
    // Compared as a difference, since the balance before the claim is not fixed by this test. The
    // three touches come from entering areas 2, 0 and 1 in turn.
    EXPECT_EQ(claimed["MONEY"].get<long long>() - beforeClaim["MONEY"].get<long long>(), 100)
        << "three checkpoint touches fill the checkpoint task";
    EXPECT_EQ(again["MONEY"], claimed["MONEY"]) << "a second press pays nothing";

    const nlohmann::json equipped = Json(rest[4]);
    // Measured from the state just before the shop, so only the purchase lies between the two
    // figures.
    EXPECT_EQ(equipped["GEM"].get<int>(), again["GEM"].get<int>() - 150);
    EXPECT_EQ(equipped["CUR_BORVIK_SKIN"], kHunter);

    // A new process on the same directory, so the skin can only come from the file the first run
    // left. The script asks for one state, and the first line of output is that report.
    const auto second = RunDuskfall({"--save-dir", save.path(), "play"}, "wait 3\nstate\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Json(second.out.substr(0, second.out.find('\n')))["CUR_BORVIK_SKIN"], kHunter);
}

}  // namespace
