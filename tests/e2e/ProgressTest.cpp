/*
 * Checks that progress and settings survive from one run of the program to the next. Each test
 * starts the program more than once on the same temporary directory, and the save.json in it is
 * all that passes between the runs. The tests read or rewrite that file only after a run has
 * ended, and the first run has to come before any read because it creates the file. What a run
 * made of the file is then judged from the state line in its output, from its log on the error
 * stream, or from the file itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunProgram.h"
#include "support/TempDir.h"

using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

// Moves on by one character after a hit, so overlapping hits count too: "aa" is found twice in
// "aaa". Gives 0 when there is none.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Keeps the last line that starts with a brace and skips the plain text other commands print.
// Without such a line the result is null; a broken one throws and fails the test.
nlohmann::json LastState(const std::string& out) {
    std::istringstream lines(out);
    nlohmann::json last;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') last = nlohmann::json::parse(line);
    return last;
}

// Throws when the file is missing or is not valid JSON, so it suits only a save that a finished
// run has written.
nlohmann::json ReadSave(const std::string& dir) {
    std::ifstream in(dir + "/save.json");
    return nlohmann::json::parse(in);
}

// Replaces the whole file. The temporary stream closes before the function returns, so the next
// run sees the full text.
void WriteSave(const std::string& dir, const std::string& text) { std::ofstream(dir + "/save.json") << text; }

}  // namespace

TEST(ProgressTest, ASecondRunKeepsTheFirstRunsProgress) {
    TempDir save;
    const std::string script = "wait 2\nstate\n";

    const auto first = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, script);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(Count(first.err, "SAVE EXCUTED"), 9) << "one save-all per default id on a first start";
    const nlohmann::json s1 = LastState(first.out);
    EXPECT_EQ(s1["GEM"], 100);
    EXPECT_EQ(s1["activeScene"], "SCENE Inventory");
    EXPECT_EQ(s1["UNLOCKED_LEVEL_ID"], nlohmann::json::array({"level_1"}));
    EXPECT_EQ(s1["CUR_BORVIK_SKIN"], "skin_borvik_default");

    // The player's choices, as a later version of the game would have stored them.
    nlohmann::json stored = ReadSave(save.path());
    // Both values differ from what a fresh start gives (100 gems and the default skin), so a
    // second run that fell back to the defaults would show it.
    stored["GEM"] = 777;
    stored["CUR_BORVIK_SKIN"] = "skin_borvik_hunter";
    WriteSave(save.path(), stored.dump());

    const auto second = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, script);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Count(second.err, "SAVE EXCUTED"), 0) << "no default id is added again";
    const nlohmann::json s2 = LastState(second.out);
    EXPECT_EQ(s2["GEM"], 777);
    EXPECT_EQ(s2["CUR_BORVIK_SKIN"], "skin_borvik_hunter");
    EXPECT_EQ(s2["UNLOCKED_SKIN_ID"], s1["UNLOCKED_SKIN_ID"]);
    // Read from the file as well, since the report alone would not show a run that wrote other
    // values back.
    EXPECT_EQ(ReadSave(save.path())["GEM"], 777);
}

// The state report shows each stored progress key as it was stored, none from another key.
TEST(ProgressTest, TheStateReportShowsEveryStoredProgressKeyUnderItsOwnName) {
    TempDir save;
    // This run only creates a save with its defaults, for the test to edit.
    ASSERT_EQ(RunDuskfall({"--save-dir", save.path(), "play"}, "wait 2\n").status, 0);
    nlohmann::json stored = ReadSave(save.path());
    // The outer list becomes a JSON object because each entry is a pair led by a string. An entry
    // of another shape would turn it all into an array, and the loops over items() would then get
    // indices as keys.
    const nlohmann::json values = {
        {"CHECKPOINT", 2}, {"TOTAL_DEATH", 41}, {"MONEY", 1234}, {"GEM", 567}, {"LIFE", 6}, {"VIP_XP", 50},
        {"VIP_LEVEL", 2}, {"VIP_REWARD_CLAIM", {"vip_1", "vip_2"}}, {"AVAIL_UNLOCKED_LEVEL_ID", {"boss_a"}},
        {"UNLOCKED_LEVEL_ID_BOSS", {"boss_b"}}, {"BEATEN_BOSS_ID", {"boss_c"}}, {"BEATEN_LEVEL_ID", {"level_x"}},
        {"UNLOCKED_BUNDLE_SKIN_ID", {"bundle_x"}}, {"UNLOCKED_SKILL", {"skill_x"}}, {"COLLECTED_TREASURE", {"t_x"}},
        {"UNLOCKED_WALKTHROUGH_CP", {"cp_w"}}, {"UNLOCKED_WALKTHROUGH_TREASURE_CP", {"cp_t"}},
        {"CUR_BORVIK_SKIN", "skin_borvik_hunter"},
    };
    // Only the named keys are overwritten; everything else the first run stored stays in the file.
    for (auto& [key, value] : values.items()) stored[key] = value;
    // Lists that hold default ids keep them (a start adds what is missing), with one more id each.
    for (const char* key : {"UNLOCKED_LEVEL_ID", "UNLOCKED_SKIN_ID", "UNLOCKED_CHAR_ID", "COLLECTED_CHECKPOINT"})
        stored[key].push_back(std::string("extra_") + key);
    WriteSave(save.path(), stored.dump());

    const auto r = RunDuskfall({"--save-dir", save.path(), "play"}, "wait 2\nstate\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json state = LastState(r.out);
    // Expects the defaults plus the extra id in the stored order, so a default added a second time
    // at the start would fail here.
    for (const char* key : {"UNLOCKED_LEVEL_ID", "UNLOCKED_SKIN_ID", "UNLOCKED_CHAR_ID", "COLLECTED_CHECKPOINT"})
        EXPECT_EQ(state[key], stored[key]) << key;
    for (auto& [key, value] : values.items()) EXPECT_EQ(state[key], value) << key;
}

TEST(ProgressTest, ACorruptSaveIsKeptAsideAndTheBackupPlays) {
    TempDir save;
    ASSERT_EQ(RunDuskfall({"--save-dir", save.path(), "play"}, "wait 2\n").status, 0);
    ASSERT_EQ(RunDuskfall({"--save-dir", save.path(), "play"}, "wait 2\n").status, 0);  // leaves a backup
    // Cut off in the middle, so it cannot be parsed. The 5 differs from the 100 expected below and
    // would give away a value taken from the broken file.
    WriteSave(save.path(), "{\"GEM\": 5, truncated");
    const auto r = RunDuskfall({"--save-dir", save.path(), "play"}, "wait 2\nstate\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(LastState(r.out)["GEM"], 100);
    bool keptAside = false;
    // The name goes on after the dash, so only its beginning is compared.
    for (const auto& entry : std::filesystem::directory_iterator(save.path()))
        keptAside |= entry.path().filename().string().rfind("save.json.corrupt-", 0) == 0;
    EXPECT_TRUE(keptAside);
}

TEST(ProgressTest, SettingsChangedOnTheMenuStartTheNextRun) {
    TempDir save;
    const auto first = RunDuskfall({"--save-dir", save.path(), "play"},
                                   "wait 2\n"
                                   "press ButtonSettings\n"
                                   "frames 1\n"
                                   "text SettingsTitle\n"
                                   "press ButtonLanguageIndonesian\n"
                                   "wait 0.5\n"
                                   "text SettingsTitle\n"
                                   "slider SfxVolume -20\n"
                                   "press ButtonGraphicHigh\n"
                                   "press ButtonControlJoystick\n"
                                   "press ButtonCloseSettings\n");
    ASSERT_EQ(first.status, 0) << first.err;
    // The two titles are adjacent because nothing between the two `text` commands prints; the
    // panel changed language while it was open.
    EXPECT_NE(first.out.find("Settings\nPengaturan\n"), std::string::npos) << first.out;

    const nlohmann::json stored = ReadSave(save.path());
    EXPECT_EQ(stored["LANGUAGE_SETTING"], 1);
    EXPECT_EQ(stored["GRAPHIC_SETTING"], 3);
    EXPECT_EQ(stored["MOBILE_CONTROL_INPUT_SETTING"], 1);
    EXPECT_EQ(stored["SFX_VOLUME"], -20.0);

    // This script chooses no language, so the Indonesian title can only come from the stored
    // setting.
    const auto second = RunDuskfall({"--save-dir", save.path(), "play"},
                                    "wait 2\npress ButtonSettings\nframes 1\ntext SettingsTitle\ntext Version\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("Pengaturan\nV.0.1.0\n"), std::string::npos) << second.out;
}
