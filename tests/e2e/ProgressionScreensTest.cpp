// The menu's task list, gem chain and VIP panel from the program, across two runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "support/TempDir.h"

using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

// Call it only once a run has ended, so that the file is complete. A missing or malformed save
// makes parse throw, which fails the test rather than giving an empty value.
nlohmann::json ReadSave(const std::string& dir) {
    std::ifstream in(dir + "/save.json");
    return nlohmann::json::parse(in);
}

// The built-in advertising service plays only with a service key.
class ProgressionScreensTest : public ::testing::Test {
protected:
    ProgressionScreensTest() {
        // The key is 43 + 1 + 42 = 86 characters. It has to be in the environment before
        // RunDuskfall is called, because the child gets its copy when it is spawned.
        const std::string key = std::string(43, 'K') + "_" + std::string(42, 'k');
        ::setenv("DUSKFALL_AD_SERVICE_KEY", key.c_str(), 1);
    }
    // The variable belongs to the whole test process, so leaving it set would carry it into later
    // tests.
    ~ProgressionScreensTest() override { ::unsetenv("DUSKFALL_AD_SERVICE_KEY"); }

    // GoogleTest builds a new fixture for each test, so runs within one test share this directory,
    // while separate tests do not.
    TempDir save;
};

TEST_F(ProgressionScreensTest, AFirstStartShowsThreeTasksAndAWatchedAdvertisementPaysTheChainsFirstStep) {
    // The gem step is worth 10 and the balance afterwards reads 110, so the player starts with
    // 100.
    const auto first = RunDuskfall({"--save-dir", save.path(), "play"},
                                   "wait 3\n"
                                   "press ButtonTasks\nframes 2\n"
                                   "text TaskDesc1\ntext TaskDesc2\ntext TaskDesc3\n"
                                   "text TaskReward2\ntext TaskProgress2\n"
                                   "press CloseTasks\n"
                                   "press ButtonGemChain\nframes 2\n"
                                   "text ChainStepReward1\ntext ChainStepReward5\n"
                                   "press ChainStep1\nwait 7\n"
                                   "text GemBalance\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out,
              "Die <color=yellow>5</color> times\n"
              "Reach a checkpoint <color=yellow>3</color> times\n"
              "Beat <color=yellow>1</color> levels\n"
              "100 <sprite name=money>\n0/3\n"
              "10\n50\n"
              "110 <sprite name=gem>\n");
    const nlohmann::json stored = ReadSave(save.path());
    // The index counts from 0 while the button names count from 1, so 1 means ChainStep2 is next.
    EXPECT_EQ(stored["AD_CHAIN_INDEX"], 1);
    // This must be an ASSERT: indexing a const JSON array past its end is undefined, so the test
    // has to stop here if entries are missing.
    ASSERT_EQ(stored["TASK_PROGRESS"].size(), 3u);
    EXPECT_EQ(stored["TASK_PROGRESS"][0]["taskId"], "task_get_death");
    EXPECT_EQ(stored["TASK_PROGRESS"][1]["taskId"], "task_get_checkpoint");

    // The next run opens the chain at its second step; only that one takes a press.
    const auto second = RunDuskfall({"--save-dir", save.path(), "play"},
                                    "wait 3\npress ButtonGemChain\nframes 2\npress ChainStep2\nstate\n");
    ASSERT_EQ(second.status, 0) << second.err;
    const nlohmann::json state = nlohmann::json::parse(second.out);
    // The state is read straight after the press, with no frames between, so the second step has
    // not been paid and the index is still 1.
    EXPECT_EQ(state["AD_CHAIN_INDEX"], 1);
    ASSERT_EQ(state["TASK_PROGRESS"].size(), 3u);
    // The first run saved death, checkpoint, beat level, so the last entry now comes first.
    EXPECT_EQ(state["TASK_PROGRESS"][0]["taskId"], "task_beat_level") << "a restart restores the list reversed";
    EXPECT_EQ(state["WALKTHROUGH_PROGRESS_ADS"], nlohmann::json::object());
    const auto third = RunDuskfall({"--save-dir", save.path(), "play"},
                                   "wait 3\npress ButtonGemChain\nframes 2\npress ChainStep1\n");
    EXPECT_NE(third.status, 0);
    // Any failure gives a non-zero status, a crash or a timeout included. The message shows that
    // the press itself was refused.
    EXPECT_NE(third.err.find("no active, interactable button named \"ChainStep1\""), std::string::npos) << third.err;
}

TEST_F(ProgressionScreensTest, TheVipPanelShowsEveryTierWithNothingToClaimAtLevelZero) {
    // The claim press comes last, so the five texts are already printed when it fails.
    const auto run = RunDuskfall({"--save-dir", save.path(), "play"},
                                 "wait 3\npress ButtonVip\nframes 2\n"
                                 "text VipBarClaimText1\ntext VipBarProgress1\ntext VipCardTitle6\n"
                                 "text VipCardMaxLife2\ntext VipCardSpecial5\n"
                                 "press ClaimVip1\n");
    EXPECT_NE(run.status, 0) << "no claim is offered below VIP level 1";
    EXPECT_EQ(run.out,
              "VIP Lv1\n0 / 100 <sprite name=vip_xp>\nVIP Level 6\n"
              "-Max <sprite=2> +2\n-Unlimited Lives\n");
}

TEST_F(ProgressionScreensTest, AnAreasWalkthroughBoughtWithGemsOpensItsLink) {
    // A stand-in browser, so the link goes nowhere.
    TempDir bin;
    const std::filesystem::path opener = bin.path() / "xdg-open";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the program can execute it.
    std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
    // Without the execute bit a PATH search would pass over this file.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    // Copied into a string because the setenv below may invalidate the pointer from getenv.
    const std::string savedPath = path != nullptr ? path : "";
    ::setenv("PATH", (bin.path().string() + ":" + savedPath).c_str(), 1);
    const auto run = RunDuskfall({"--save-dir", save.path(), "play"},
                                 "wait 3\npress ButtonLevel1\nwait 0.5\n"
                                 "press ButtonLevel1Area1Walkthrough\nwait 1\n"
                                 "text WalkthroughAreaName\ntext BasicWalkthroughPrice\n"
                                 "press BuyBasicWalkthrough\nframes 1\ntext GemBalance\n"
                                 "press WatchBasicWalkthrough\n"
                                 "press CloseWalkthrough\nwait 1\nscenes\n");
    ::setenv("PATH", savedPath.c_str(), 1);
    // PATH is restored before this check because a failed ASSERT leaves the test at once.
    ASSERT_EQ(run.status, 0) << run.err;
    // The price of 30 takes the balance from 100 to 70.
    EXPECT_EQ(run.out,
              "Area Area 1\n30 <sprite name=gem>\n70 <sprite name=gem>\n"
              "open: https://walkthrough.duskfall.example/video/cp_l1_a1\n"
              "scenes: Base Scene, SCENE Inventory (active)\n");
    // The saved id is the last part of the opened link, cp_l1_a1.
    EXPECT_EQ(ReadSave(save.path())["UNLOCKED_WALKTHROUGH_CP"], nlohmann::json::array({"cp_l1_a1"}));
}

}  // namespace
