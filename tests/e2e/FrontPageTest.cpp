// The main menu from the program: choosing a character on the front page and opening a
// level's area panel, from an empty save directory.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

// Drives the main menu through scripts on standard input and checks it by the lines the program
// prints. The helpers pick answers out of mixed output: JSON states by their opening brace, log
// lines by prefix, and object paths or texts as whole lines. The first test uses these because its
// script mixes several kinds of query; the second asks only for positions and reads them in order
// through Answers.
std::vector<nlohmann::json> States(const std::string& out) {
    std::istringstream lines(out);
    std::vector<nlohmann::json> states;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') states.push_back(nlohmann::json::parse(line));
    return states;
}

// Gives an empty list when nothing matches, which the check for warnings compares against so that
// a failure shows the warnings.
std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// The line breaks on both sides force a whole-line match: "VIP 0" is not found in "VIP 01". The
// one put before the text lets its first line match; a last line without a line break does not.
bool HasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

}  // namespace

TEST(FrontPageTest, AFirstStartChoosesBorvikAndOpensTheFirstLevelsAreaPanel) {
    TempDir save;
    // The first state follows the press on Borvik, the second the press on Jev, so comparing them
    // shows that the locked character changed nothing. The half second before `objects` gives the
    // panel time to open.
    const auto run = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                                 "wait 3\n"
                                 "press ButtonCharBorvik\n"
                                 "state\n"
                                 "press ButtonLevel1\n"
                                 "wait 0.5\n"
                                 "objects\n"
                                 "press ButtonCharJev\n"
                                 "state\n"
                                 "text VipLevelText\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<nlohmann::json> states = States(run.out);
    // The two states are indexed below, so any other number has to stop the test here.
    ASSERT_EQ(states.size(), 2u) << run.out;
    EXPECT_EQ(states[0]["selectedChar"], "char_borvik");
    EXPECT_EQ(states[0]["timeScale"], 1.0);
    EXPECT_EQ(states[0]["activeScene"], "SCENE Inventory");
    EXPECT_EQ(states[1]["selectedChar"], "char_borvik") << "Jev is still locked";
    EXPECT_TRUE(HasLine(run.out, "VIP 0"));

    const std::string panel = "Canvas/LevelSelection/LevelViewport/LevelColumn/LevelPanel1";
    for (const char* area : {"/Level1Areas/ButtonLevel1Area1", "/Level1Areas/ButtonLevel1Area2",
                             "/Level1Areas/ButtonLevel1Area3", "/Level1Areas/ButtonLevel1Area1/ButtonLevel1Area1Walkthrough",
                             "/Level1BossArea/ButtonLevel1Boss"})
        EXPECT_TRUE(HasLine(run.out, panel + area)) << area << "\n" << run.out;
    // A plain search over the whole output, unlike the line matches above, so any path that runs
    // through the second panel fails.
    EXPECT_EQ(run.out.find("LevelPanel2"), std::string::npos) << "the other panel stays closed";
    EXPECT_TRUE(HasLine(run.err, "SELECT CHARACTER Borvik"));
    EXPECT_TRUE(HasLine(run.err, "Select Level"));

    EXPECT_EQ(Lines(run.err, "[warn] "), std::vector<std::string>{}) << "the menu loads without a warning";
    EXPECT_FALSE(HasLine(run.err, "InventoryManager: no task list; the task badge stays hidden"))
        << "the task list answers the badge";
}

TEST(FrontPageTest, HoldingATurnButtonTurnsThePreviewUntilItIsLifted) {
    TempDir save;
    // The preview is asked for three times: before the press, after a second held, and a second
    // after the release.
    const auto run = RunDuskfall({"--save-dir", save.path(), "play"},
                                 "wait 3\n"
                                 "where CharacterPreview\n"
                                 "hold ButtonTurnLeft down\n"
                                 "wait 1\n"
                                 "hold ButtonTurnLeft up\n"
                                 "where CharacterPreview\n"
                                 "wait 1\n"
                                 "where CharacterPreview\n");
    ASSERT_EQ(run.status, 0) << run.err;
    e2e::Answers a(run.out);
    EXPECT_NEAR(a.Where("CharacterPreview").yaw, 0.0, 0.01);
    EXPECT_NEAR(a.Where("CharacterPreview").yaw, 120.0, 2.0) << "a second held at 120 degrees a second";
    // Had the release not been heard, the extra second would have brought the yaw to about 240.
    // The tolerance of 2 degrees equals one frame's turn at 60 frames a second.
    EXPECT_NEAR(a.Where("CharacterPreview").yaw, 120.0, 2.0) << "lifted, it stops";
}
