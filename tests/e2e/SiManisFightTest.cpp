// Level 2's boss beaten from the console: the fixed route of SiManisRoute.h survives every attack
// and drags the boss into its electric objects twice, whatever order the seeded draw gives its
// attacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "SiManisRoute.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

nlohmann::json SavedProgress(const std::string& dir) {
    std::ifstream in(std::filesystem::path(dir) / "save.json");
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

TEST(SiManisFightTest, TheRouteBeatsTheSiManisWithoutADeathAndTheMenuComesBack) {
    // Seeds giving both orders of the first two attacks in each cycle.
    for (const char* seed : {"1", "3", "4", "5"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        TempDir save;
        // 2 s on the menu; the boss falls about 100 s after the route starts and hands back to
        // the menu within the 15 s that follow.
        const std::string script = "wait 2\nstate\n" + e2e::kSiManisRoute + "wait 15\nstate\n";
        const auto r = RunDuskfall({"--save-dir", save.path(), "--seed", seed, "--log", "play"}, script);
        e2e::ExpectCleanRun(r);
        ASSERT_EQ(r.status, 0) << r.err;
        Answers a(r.out);
        const nlohmann::json start = a.Json();
        const nlohmann::json end = a.Json();

        EXPECT_EQ(start["BEATEN_BOSS_ID"], nlohmann::json::array());
        EXPECT_EQ(end["BEATEN_BOSS_ID"], nlohmann::json({"boss_si_manis"}));
        EXPECT_EQ(end["TOTAL_DEATH"], start["TOTAL_DEATH"]) << "nothing of the arena reached the player";
        EXPECT_EQ(end["activeScene"], "SCENE Inventory");
        EXPECT_EQ(r.err.find("Player Dead"), std::string::npos);

        const nlohmann::json saved = SavedProgress(save.path());
        ASSERT_FALSE(saved.is_discarded());
        EXPECT_EQ(saved["BEATEN_BOSS_ID"], nlohmann::json({"boss_si_manis"}));
    }
}
