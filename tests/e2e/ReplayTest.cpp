// A run is a function of its seed and script: the demo route twice gives one digest, and
// the digest for seed 1 is kept in the tree, so a change of behaviour shows in the commit
// that makes it (tools/update-golden-digest writes it anew).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "RunProgram.h"
#include "support/TempDir.h"

using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

std::string LastLine(const std::string& out) {
    std::istringstream lines(out);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return last;
}

std::string DemoDigest(const std::string& seed) {
    TempDir save;
    const auto run = RunDuskfall({"--save-dir", save.path().string(), "--seed", seed, "demo", "--hash"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    return LastLine(run.out);
}

}  // namespace

TEST(ReplayTest, TheDemoRouteTwiceWithOneSeedEndsInOneDigest) {
    const std::string first = DemoDigest("7");
    EXPECT_TRUE(std::regex_match(first, std::regex("hash: [0-9a-f]{16}"))) << first;
    EXPECT_EQ(DemoDigest("7"), first);
}

TEST(ReplayTest, TheDemoRouteForSeedOneEndsInTheKeptDigest) {
    std::ifstream in(E2E_GOLDEN_DIR "/demo-seed-1.hash");
    std::string golden;
    std::getline(in, golden);
    ASSERT_FALSE(golden.empty()) << "no kept digest in " E2E_GOLDEN_DIR;
    EXPECT_EQ(DemoDigest("1"), golden) << "the demo route behaves differently: if that is meant, run "
                                          "tools/update-golden-digest and commit the new digest with the change";
}

TEST(ReplayTest, HashPrintsTheWorldsDigestAndChangesWithTheWorld) {
    TempDir save;
    const auto run = RunDuskfall({"--save-dir", save.path().string(), "play"},
                                 "wait 1\nhash\nhash\npress ButtonLevel1\nhash\nhash extra\n");
    std::istringstream lines(run.out);
    std::vector<std::string> hashes;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("hash: ", 0) == 0) hashes.push_back(line);
    ASSERT_EQ(hashes.size(), 3u) << run.out << run.err;
    EXPECT_EQ(hashes[0], hashes[1]) << "looking changes nothing";
    EXPECT_NE(hashes[1], hashes[2]) << "a panel shown is a different world";
    EXPECT_NE(run.err.find("hash takes no arguments"), std::string::npos) << run.err;
}
