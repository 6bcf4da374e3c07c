// The hub's half-speed button (a VIP 3 perk) against the other writers of the time scale: a hit
// lag and the pause. Whatever the order, once they are over the game runs at the speed the
// button's caption reads, and no time runs under the pause panel.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

constexpr const char* kVip3Save = R"({"VIP_XP": 700, "VIP_LEVEL": 3, "VIP_REWARD_CLAIM": ["vip_1", "vip_2", "vip_3"]})";

// The Genderuwo's arena at half speed, tapping the armour until a countered rock's hit lag runs.
constexpr const char* kIntoALagAtHalfSpeed =
    "wait 3\nenter level_4 boss\nwait 4\npress ButtonTimeScale\nrepeat 20: tap q; frames 1\nstate\n";

TEST(HalfSpeedTest, AfterALagOrAPauseTheSpeedIsTheOneTheButtonReads) {
    struct Case {
        const char* what;
        std::string script;  // ends with a `state` taken during the lag or under the pause
        double during;
        double after;
        const char* caption;
    } cases[] = {
        {"a lag at half speed", kIntoALagAtHalfSpeed, 0.1, 0.5, "Time 0.5x"},
        {"the button pressed during a lag at half speed",
         std::string(kIntoALagAtHalfSpeed) + "press ButtonTimeScale\n", 0.1, 1.0, "Time 1x"},
        {"the button pressed under the pause",
         "wait 3\nenter level_1 0\nwait 4\ntap escape\nframes 2\npress ButtonTimeScale\nwait 1\nstate\ntap escape\n",
         0.0, 0.5, "Time 0.5x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir save;
        std::ofstream(save.path() / "save.json") << kVip3Save;
        const auto r = RunDuskfall({"--save-dir", save.path(), "--seed", "1", "--log", "play"},
                                   c.script + "wait 2\nstate\ntext TimeScaleText\n");
        e2e::ExpectCleanRun(r);
        Answers a(r.out);
        EXPECT_NEAR(a.Json()["timeScale"].get<double>(), c.during, 1e-6);
        EXPECT_EQ(a.Json()["timeScale"], c.after);
        EXPECT_EQ(a.Next(), c.caption);
    }
}

}  // namespace
