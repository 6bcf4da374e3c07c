// `duskfall demo` from a first start: the whole route ends well, its narration tells what a
// player saw, and the summary agrees with the events and the save it leaves.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

// Runs `duskfall demo` as a separate program and judges it by its exit status, its prefixed output
// lines and the save file it leaves. The parameterised test plays the default route at several
// frame rates and recomputes the summary's figures from the events. The later tests swap in a
// short route through RouteContent, which has to be alive while RunDuskfall runs because it sets
// the content directory in the environment. The line filter feeds nearly every check; an empty
// prefix returns all lines.
std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

// Every one of `wanted`, in this order, among `events` (others may stand between).
void ExpectInOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
    // The cursor moves on by at most one per event. Wanted A, B against events A, X, B ends at 2
    // and passes; against B, A it stops at 1, and the message names B.
    std::size_t at = 0;
    for (const std::string& event : events)
        if (at < wanted.size() && event == wanted[at]) ++at;
    EXPECT_EQ(at, wanted.size()) << "missing or out of order: " << (at < wanted.size() ? wanted[at] : "");
}

// A copy of the content whose records and texts are the real ones and whose route is `route`.
class RouteContent {
public:
    // A null route leaves the demo folder out altogether, which is how a case gets content with no
    // route file.
    explicit RouteContent(const std::string* route) {
        // Links rather than copies, so the short routes play against the real records and texts.
        for (const char* part : {"records", "loc"})
            std::filesystem::create_directory_symlink(std::filesystem::path(DUSKFALL_CONTENT_DIR) / part, dir_ / part);
        if (route != nullptr) {
            std::filesystem::create_directory(dir_ / "demo");
            std::ofstream(dir_ / "demo" / "route.txt") << *route;
        }
        ::setenv("DUSKFALL_CONTENT_DIR", dir_.path().c_str(), 1);
    }
    // A destructor's body runs before its members are destroyed, so the variable is gone before
    // dir_ is.
    ~RouteContent() { ::unsetenv("DUSKFALL_CONTENT_DIR"); }

private:
    TempDir dir_;
};

// The route keeps its time in seconds, so it wins at any frame rate, not only at the 60 it
// was written at.
class DemoRouteAtRate : public testing::TestWithParam<int> {};

// At 240 frames a second the route is four times the frames it is at 60: under the
// sanitizers that takes well over the usual minute.
constexpr std::chrono::seconds kWholeRouteTimeout{240};

TEST_P(DemoRouteAtRate, TheWholeRoutePlaysToTheEndAndItsSummaryAgreesWithItsEvents) {
    TempDir save;
    const auto run = RunDuskfall({"--save-dir", save.path(), "--log", "--fps", std::to_string(GetParam()), "demo"}, {},
                                 kWholeRouteTimeout);
    e2e::ExpectCleanRun(run);
    ASSERT_EQ(run.status, 0) << run.out;
    // The empty prefix takes in every line, so a stray print on standard output fails the test
    // even if the route wins.
    for (const std::string& line : Lines(run.out, ""))
        EXPECT_TRUE(std::regex_match(line, std::regex("(> |event: |summary: |scenes: ).*"))) << "not the route's: " << line;
    // The prefix stays on each line, which is why the expected strings below carry it too.
    const std::vector<std::string> events = Lines(run.out, "event: ");
    ASSERT_FALSE(events.empty()) << run.out;
    EXPECT_EQ(events.front(), "event: scene SCENE Inventory") << "what the start-up loaded is no event";
    EXPECT_EQ(events.back(), "event: scene SCENE Inventory") << "the route ends on the menu";
    ExpectInOrder(events, {"event: scene SCENE Level 1",
                           "event: checkpoint cp_l1_a3",
                           "event: boss area opened boss_suster",
                           "event: scene SCENE Boss Suster",
                           "event: boss beaten boss_suster",
                           "event: scene SCENE Level 2",
                           "event: checkpoint cp_l2_a3",
                           "event: scene SCENE Boss Si Manis",
                           "event: skill used skill_flesh_hook",
                           "event: boss beaten boss_si_manis",
                           "event: money +100 (100)",
                           "event: bought skin_borvik_hunter",
                           "event: wearing skin_borvik_hunter",
                           "event: walkthrough unlocked cp_l1_a1",
                           "event: skill used skill_guardian_boulder",
                           "event: cutscene SCENE Cutscene Level 3",
                           "event: treasure banked treasure_l3_a1",
                           "event: skill used skill_shaman_vision",
                           "event: skill used skill_boink",
                           "event: skill used skill_chrono_flash",
                           "event: skin unlocked skin_borvik_vip",
                           "event: vip reward claimed vip_1",
                           "event: scene SCENE Treasure Gallery",
                           "event: boss beaten boss_chase",
                           "event: scene SCENE Level 4",
                           "event: boss area opened boss_genderuwo",
                           "event: scene SCENE Boss Genderuwo",
                           "event: boss beaten boss_genderuwo",
                           "event: cutscene SCENE Cutscene Ending"});
    // Comparing with an empty list, not testing for emptiness, makes a failure print the death
    // lines themselves.
    EXPECT_EQ(Lines(run.out, "event: death"), std::vector<std::string>{}) << "nothing on the route kills the player";

    // The gems: what the events add up to is the summary's figure, and their last balance is saved.
    const std::regex gemEvent(R"(event: gems ([+-]\d+) \((\d+)\))");
    long earned = 0;
    // The pattern's balance has no sign, so -1 cannot come from an event: a run without gem events
    // does not pass against a saved balance of 0.
    long last = -1;
    for (const std::string& event : events) {
        std::smatch m;
        if (!std::regex_match(event, m, gemEvent)) continue;
        // Spending moves the balance but not the earnings. Gems +50 (50), -20 (30), +10 (40) would
        // give 60 earned and a last balance of 40.
        if (const long delta = std::stol(m[1]); delta > 0) earned += delta;
        last = std::stol(m[2]);
    }
    std::ifstream savedFile(save.path() / "save.json");
    EXPECT_EQ(nlohmann::json::parse(savedFile)["GEM"], last);

    const std::vector<std::string> summary = Lines(run.out, "summary: ");
    // Stops here on any other size, because the checks below index entries 0 to 3.
    ASSERT_EQ(summary.size(), 4u) << run.out;
    // The time played differs between frame rates, so only its shape is checked: digits, one
    // decimal and the unit.
    EXPECT_TRUE(std::regex_match(summary[0], std::regex(R"(summary: game time \d+\.\d s)"))) << summary[0];
    EXPECT_EQ(summary[1], "summary: deaths 0");
    EXPECT_EQ(summary[2], "summary: gems earned " + std::to_string(earned));
    // The bosses are listed in the order in which the events above report them beaten.
    EXPECT_EQ(summary[3], "summary: bosses beaten 4: boss_suster, boss_si_manis, boss_chase, boss_genderuwo");
    EXPECT_EQ(Lines(run.out, "").back(), summary.back()) << "the summary closes the output";
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, DemoRouteAtRate, testing::Values(30, 60, 144, 240));

// Walking at the Suster meets her deadly ring; the arena starts over at the spawn (8 lines).
const std::string kDeathAtTheSuster = "wait 3\npress ButtonLevel1\npress ButtonLevel1Boss\nwait 5\n"
                                      "stick 0 1\nwait 3\nstick 0 0\nwait 3\n";

// Each case runs its own route from an empty save. Status 1 goes with a step that fails during
// play, status 2 with a route that cannot be read at all; in both the reason goes to the error
// stream and the output has no summary.
TEST(DemoRouteTest, ARouteThatCannotBePlayedOrDoesNotWinAsItSaysEndsInAnErrorAndNoSummary) {
    struct Case {
        const char* what;
        const std::string* route;  // none: there is no route file
        int status;
        const char* error;
    };
    const std::string failing = "wait 3\n# the menu has no such button\n\npress ButtonNowhere\nwait 1\n";
    const std::string unbeaten = "wait 3\nexpect deaths 0\nexpect beaten boss_suster\n";
    const std::string died = kDeathAtTheSuster + "expect deaths 0\n";
    for (const Case& c : {Case{"a failing step", &failing, 1, "error: line 4: "},
                          Case{"no route file", nullptr, 2, "the demo route could not be read from "},
                          Case{"a boss it expects unbeaten", &unbeaten, 1,
                               "error: line 3: expected boss_suster beaten; beaten: none\n"},
                          Case{"a death it does not expect", &died, 1,
                               "error: line 9: expected deaths 0, the progress counts 1\n"}}) {
        SCOPED_TRACE(c.what);
        // Made anew for each case and alive until the end of the loop body, so the program started
        // below sees this case's route.
        const RouteContent content(c.route);
        TempDir save;
        const auto run = RunDuskfall({"--save-dir", save.path(), "demo"});
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("summary: "), std::string::npos) << run.out;
    }
}

// The same script as in the death case above, without its closing check. A death by itself does
// not fail a route, so the status is 0 and the summary is printed.
TEST(DemoRouteTest, ADeathOnARouteThatExpectsNothingIsToldAndCountedInTheSummary) {
    const RouteContent content(&kDeathAtTheSuster);
    TempDir save;
    const auto run = RunDuskfall({"--save-dir", save.path(), "demo"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(Lines(run.out, "event: death"), std::vector<std::string>{"event: death (1)"}) << run.out;
    // The prefix stops short of the number, so a wrong count shows up in the failure text instead
    // of as a missing line.
    EXPECT_EQ(Lines(run.out, "summary: deaths"), std::vector<std::string>{"summary: deaths 1"});
    // With no boss beaten the line ends at the count, without the colon and the ids that follow it
    // after a win.
    EXPECT_EQ(Lines(run.out, "summary: bosses"), std::vector<std::string>{"summary: bosses beaten 0"});
}

}  // namespace
