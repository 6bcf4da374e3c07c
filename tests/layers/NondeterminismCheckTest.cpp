// The game reads time and randomness only through the platform, so a seed replays a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "layers/NondeterminismRules.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(NondeterminismCheck, NothingOutsideThePlatformReadsAClockOrDrawsRandomly) {
    const auto found = layers::FindUnseededSources(DUSKFALL_SOURCE_DIR);
    std::string all;
    for (const auto& v : found) all += layers::Describe(v) + "\n";
    EXPECT_TRUE(found.empty()) << all;
}

TEST(NondeterminismCheck, CatchesEachKindOfUseAndLeavesThePlatformsOwnAlone) {
    testing_support::TempDir dir("nondeterminism");
    const fs::path root = dir.path();
    const auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    };
    write("engine/support/Clock.cpp", "auto t = std::chrono::system_clock::now();\n");
    write("engine/support/Random.cpp", "#include <random>\nstd::mt19937 g(1);\n");
    write("game/level/Spawner.cpp",
          "#include <random>\n"                                   // 1
          "int a = std::rand();\n"                                // 2
          "auto b = std::chrono::steady_clock::now();\n"          // 3
          "// the old code called time(nullptr) here\n"           // 4: a comment, not a use
          "std::mt19937 c(42);\n"                                 // 5
          "double d = engine::Random::Value();\n"                 // 6: the platform's source
          "float runtime(float x);\n"                             // 7: a name that merely ends in time
          "float t = player.time();\n");                         // 8: a member of that name
    write("app/Main.cpp", "long now = time(nullptr);\n");
    const auto found = layers::FindUnseededSources(root);
    std::vector<std::string> where;
    for (const auto& v : found) where.push_back(v.file + ":" + std::to_string(v.line));
    std::sort(where.begin(), where.end());
    EXPECT_EQ(where, (std::vector<std::string>{"app/Main.cpp:1", "game/level/Spawner.cpp:1", "game/level/Spawner.cpp:2",
                                               "game/level/Spawner.cpp:3", "game/level/Spawner.cpp:5"}));
}

}  // namespace
