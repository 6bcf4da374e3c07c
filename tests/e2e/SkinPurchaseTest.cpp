// The skin shop from the main menu: buying a skin with gems and wearing it, kept by the next run.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "support/TempDir.h"

using testing_support::TempDir;

namespace {

// The state lines a script printed, oldest first.
nlohmann::json StateLines(const std::string& out) {
    // An array even when nothing matches, so callers can check size() before they index.
    nlohmann::json states = nlohmann::json::array();
    std::size_t at = 0;
    // A state is a newline directly followed by a brace, so braces further along a line don't
    // count. A brace as the very first character would be missed, which is why callers put a
    // newline in front of the output.
    while ((at = out.find("\n{", at)) != std::string::npos) {
        // Moves from the newline onto the brace. Without this step the next search would find the
        // same place again and never end.
        ++at;
        // A last line with no newline still parses: the length then runs past the end and substr
        // cuts it there. Malformed JSON throws and fails the test.
        states.push_back(nlohmann::json::parse(out.substr(at, out.find('\n', at) - at)));
    }
    return states;
}

// Entries that are not strings simply compare unequal, and an empty or null list gives false.
bool Holds(const nlohmann::json& list, const std::string& id) {
    for (const auto& entry : list)
        if (entry == id) return true;
    return false;
}

// The scripts spell the same id out in their Buy and Equip button names, so a change here has to
// be made there too.
constexpr const char* kHunter = "skin_borvik_hunter";

TEST(SkinPurchaseTest, ASkinBoughtWithGemsAndEquippedIsWornAgainOnTheNextRun) {
    TempDir save;
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // program starts.
    std::ofstream(save / "save.json") << R"({"GEM": 500})";

    // The two state commands stand on either side of the buying and equipping: states[0] is the
    // shop before, states[1] after.
    const auto first = e2e::RunDuskfall({"--save-dir", save.path().string(), "--log", "play"},
                                        "wait 3\n"
                                        "press ButtonSkinShop\n"
                                        "wait 1\n"
                                        "state\n"
                                        "press Buy skin_borvik_hunter\n"
                                        "press Equip skin_borvik_hunter\n"
                                        "state\n"
                                        "press CloseSkinShop\n"
                                        "wait 1\n"
                                        "scenes\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const nlohmann::json states = StateLines("\n" + first.out);
    // Stops the test before states[1] is read, since indexing a const array out of range is
    // undefined.
    ASSERT_EQ(states.size(), 2u) << first.out;
    EXPECT_EQ(states[0]["GEM"], 500);
    EXPECT_FALSE(Holds(states[0]["UNLOCKED_SKIN_ID"], kHunter));
    // 500 - 150 = 350, so the gems were taken exactly once.
    EXPECT_EQ(states[1]["GEM"], 350) << "the price is 150 gems";
    EXPECT_TRUE(Holds(states[1]["UNLOCKED_SKIN_ID"], kHunter));
    EXPECT_EQ(states[1]["CUR_BORVIK_SKIN"], kHunter);
    // The newline in the searched text closes the list, so a further scene still open would break
    // the match.
    EXPECT_NE(first.out.find("scenes: Base Scene, SCENE Inventory (active)\n"), std::string::npos)
        << "the shop has closed:\n" << first.out;
    EXPECT_EQ(first.err.find("[warn]"), std::string::npos) << first.err;
    EXPECT_EQ(first.err.find("[error]"), std::string::npos) << first.err;

    // The run ended right after the shop closed, with no save of its own since the equip.
    const auto second = e2e::RunDuskfall({"--save-dir", save.path().string(), "play"},
                                         "wait 3\n"
                                         "state\n"
                                         "press ButtonSkinShop\n"
                                         "wait 1\n"
                                         "press Equip skin_borvik_hunter\n");
    ASSERT_EQ(second.status, 0) << second.err << "\nthe bought skin's card offers its equip button again";
    const nlohmann::json later = StateLines("\n" + second.out);
    ASSERT_EQ(later.size(), 1u) << second.out;
    // This state is printed before the second script presses anything, so the skin comes from the
    // save alone.
    EXPECT_EQ(later[0]["CUR_BORVIK_SKIN"], kHunter);
    EXPECT_EQ(later[0]["GEM"], 350);
    EXPECT_TRUE(Holds(later[0]["UNLOCKED_SKIN_ID"], kHunter));
}

TEST(SkinPurchaseTest, TooFewGemsBuyNothingAndSayWhy) {
    TempDir save;
    // No save.json is written here, so the run starts with a new player's 100 gems, 50 short of
    // the price.
    const auto run = e2e::RunDuskfall({"--save-dir", save.path().string(), "play"},
                                      "wait 3\n"
                                      "press ButtonSkinShop\n"
                                      "wait 1\n"
                                      "press Buy skin_borvik_hunter\n"
                                      "text PopupText\n"
                                      "state\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("You don't have enough gems!\n"), std::string::npos) << run.out;
    const nlohmann::json states = StateLines("\n" + run.out);
    ASSERT_EQ(states.size(), 1u) << run.out;
    EXPECT_EQ(states[0]["GEM"], 100) << "a new player's gems, untouched";
    EXPECT_FALSE(Holds(states[0]["UNLOCKED_SKIN_ID"], kHunter));
}

}  // namespace
