// The program killed at any moment (no chance to close) never leaves a save that does not
// parse, and never loses a write that had already reached the disk.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "support/TempDir.h"

using e2e::RunDuskfall;
using e2e::RunningDuskfall;
using testing_support::TempDir;

namespace {

namespace fs = std::filesystem;

// Watches the gem chain's advertisements over and over: every step pays gems, so "GEM" only
// grows and each payment is one write of the save. At 5 frames a second a step is a few
// dozen frames.
// `first` is the step the stored chain position opens at (0 to 4).
std::string GemChainLoop(int first, int steps) {
    std::string script = "wait 3\n";
    for (int i = first; i < first + steps; ++i)
        script += "press ButtonGemChain\nframes 2\npress ChainStep" + std::to_string(i % 5 + 1) +
                  "\nwait 7\npress CloseGemChain\nframes 2\n";
    return script;
}

std::optional<nlohmann::json> Parsed(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return nlohmann::json::value_t::discarded;
    return j;
}

// "GEM" of the save on disk now, or -1 while there is none that parses.
std::int64_t GemsOnDisk(const fs::path& dir) {
    const auto seen = Parsed(dir / "save.json");
    return seen && seen->is_object() ? seen->value("GEM", std::int64_t{-1}) : -1;
}

bool HasCorruptCopy(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("save.json.corrupt", 0) == 0) return true;
    return false;
}

}  // namespace

TEST(KillTest, AKillAtAnyMomentKeepsTheLastWrittenProgressReadable) {
    TempDir save;
    const fs::path dir = save.path();
    std::mt19937 draws(20261230);  // the moments of the kills, the same every run
    std::uniform_int_distribution<int> killAfterMs(0, 250);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    // How long a start takes to its first payment on this machine (a loaded one is slow):
    // measured by the first run, which is killed only once it has paid, so every later kill
    // falls somewhere from just before the first payment to several payments in.
    std::chrono::milliseconds toFirstPayment{0};

    std::int64_t lastOnDisk = -1;  // "GEM" of the newest write seen complete on disk
    int kills = 0;
    for (; kills < 30 && std::chrono::steady_clock::now() < deadline; ++kills) {
        {
            std::optional<nlohmann::json> stored = Parsed(dir / "save.json");
            if (!stored) stored = Parsed(dir / "save.json.bak");
            const int chainStep = stored && stored->is_object() ? stored->value("AD_CHAIN_INDEX", 0) : 0;
            RunningDuskfall game({"--fps", "5", "--save-dir", dir.string(), "play"});
            ASSERT_TRUE(game.started());
            game.Send(GemChainLoop(chainStep, 200));
            const auto started = std::chrono::steady_clock::now();
            if (kills == 0) {
                while (GemsOnDisk(dir) <= 100 && game.Alive() && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                toFirstPayment = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - started);
            }
            std::this_thread::sleep_for(toFirstPayment * 3 / 4 + std::chrono::milliseconds(killAfterMs(draws)));
            if (!game.Alive()) {
                const auto ended = game.Finish();
                FAIL() << "the run ended before its kill (status " << ended.status << "): " << ended.err;
            }
            lastOnDisk = std::max(lastOnDisk, GemsOnDisk(dir));
        }  // killed here with SIGKILL

        std::optional<nlohmann::json> left = Parsed(dir / "save.json");
        if (!left) left = Parsed(dir / "save.json.bak");
        if (lastOnDisk < 0 && !left) continue;  // killed before its first write
        ASSERT_TRUE(left.has_value()) << "kill " << kills << ": no save and no backup";
        ASSERT_TRUE(left->is_object()) << "kill " << kills << ": the save left behind does not parse";
        EXPECT_GE(left->value("GEM", std::int64_t{-1}), lastOnDisk) << "kill " << kills << ": a written payment was lost";
        EXPECT_FALSE(HasCorruptCopy(dir)) << "kill " << kills << ": a start found a corrupt save";
    }
    EXPECT_GE(kills, 10) << "too few kills in the time allowed";

    // A normal start after the last kill opens the save as it is and keeps every payment.
    const auto after = RunDuskfall({"--save-dir", dir.string(), "play"}, "wait 1\nstate\n");
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_GE(nlohmann::json::parse(after.out)["GEM"].get<std::int64_t>(), lastOnDisk);
    EXPECT_GT(lastOnDisk, 100) << "the chain paid nothing before the kills: the loop did not run";
    EXPECT_FALSE(HasCorruptCopy(dir));
}
