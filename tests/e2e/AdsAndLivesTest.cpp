// The balances and the life refill window from the program, with the advertising settings
// that the environment gives it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RunProgram.h"
#include "support/TempDir.h"

using e2e::RunDuskfall;
using testing_support::TempDir;

TEST(AdsAndLivesTest, TheMenuShowsTheBalancesAndTheRefillWindowWithoutWritingTheAdSettings) {
    // A made-up value of 86 characters that no ordinary log text would contain, so finding it in
    // the error output could only mean that the setting was printed.
    const std::string key = std::string(43, 'Q') + "-" + std::string(42, 'z');
    ::setenv("DUSKFALL_AD_SERVICE_KEY", key.c_str(), 1);
    TempDir save;
    const auto run = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                                 "wait 3\n"
                                 "text GemBalance\ntext LifeBalance\n"
                                 "press ButtonTopUpLife\n"
                                 "text RechargeLifeCount\ntext RechargeLifePrice\ntext RechargeLifeCapText\n"
                                 "press ButtonRefillGem\n"
                                 "text GemBalance\n");
    ::unsetenv("DUSKFALL_AD_SERVICE_KEY");
    // The variable is removed before this line, so when the ASSERT ends the test early, later
    // tests in the same process do not inherit it.
    ASSERT_EQ(run.status, 0) << run.err;
    // Compares the whole output, one line for each text command. The price is 70, so a refill that
    // charged would leave 30 in the last line and not 100.
    EXPECT_EQ(run.out,
              "100 <sprite name=gem>\n5 <sprite name=life>\n"
              "5\nRefill 70 <sprite name=gem>\nLives fill up to 5.\n"
              "100 <sprite name=gem>\n")
        << "at the cap the refill takes nothing";
    EXPECT_NE(run.err.find("lives are at the cap"), std::string::npos);
    EXPECT_EQ(run.err.find(key), std::string::npos);
    EXPECT_EQ(run.err.find("demo_rwd_"), std::string::npos);
    EXPECT_EQ(run.err.find("no service key is set"), std::string::npos);
}
