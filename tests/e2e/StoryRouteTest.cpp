// Level 3's first area from a first start: the treasure by the spawn, the hall cutscene skipped,
// the hall dialogue pressed through, the treasure banked at the next checkpoint; then on the
// menu the VIP claim it pays for, a walkthrough bought with gems and the gallery showing it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cstdint>
#include <string>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

// Compares each entry as JSON with the string. An empty or null list holds nothing and gives
// false.
bool Holds(const nlohmann::json& list, const std::string& id) {
    for (const auto& entry : list)
        if (entry == id) return true;
    return false;
}

// Up to the claim; the menu's objects come last, to tell which of the claim's marks show.
constexpr const char* kLevelRoute =
    "wait 3\nenter level_3 0\nwait 3\n"
    "tap e\nframes 2\nplayer\n"
    "stick 0 1\nwait 2\nscenes\n"
    "press SkipCutscene\nwait 3\nscenes\nwhere Player\n"
    "wait 3\nplayer\ntext DialogueSpeaker\ntext DialogueText\n"
    "tap space\nwait 1.5\ntext DialogueText\n"
    "tap space\nwait 1.5\ntext DialogueText\n"
    "tap space\nframes 2\nplayer\n"
    "wait 6\nstate\n"
    "stick 0 0\nenter menu\nwait 4\n"
    "press ButtonVip\nframes 2\npress ClaimVip1\nframes 2\nstate\nobjects\n";

// Reads the gem balance just before and just after the purchase. It relies on the save the level
// route leaves, where treasure_l3_a1 is banked and treasure_l1_a1 is not.
constexpr const char* kMenuRoute =
    "wait 3\npress ButtonLevel1\nwait 0.5\npress ButtonLevel1Area1Walkthrough\nwait 1\n"
    "text GemBalance\npress BuyBasicWalkthrough\nframes 1\ntext GemBalance\nstate\n"
    "press CloseWalkthrough\nwait 1\n"
    "press ButtonTreasureGallery\nwait 2\n"
    "text TreasureName treasure_l3_a1\ntext TreasureName treasure_l1_a1\n";

// Takes the digits before the first blank, so a text like "130 gems" gives 130; with no blank the
// whole text is used. The number must have no group separators, because stoll stops at the first
// character that is not a digit, and it throws when there is no number at all.
std::int64_t Gems(const std::string& balance) { return std::stoll(balance.substr(0, balance.find(' '))); }

}  // namespace

TEST(StoryRouteTest, Level3sHallFromASpawnTreasureToTheVipClaimAWalkthroughAndTheGallery) {
    // Both runs share this directory; the second one depends on what the first has saved.
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, kLevelRoute);
    e2e::ExpectCleanRun(r);
    ASSERT_EQ(r.status, 0) << r.err;
    // The checks below follow the order of the route's printing commands, so a printing command
    // added to the script needs its check at the same place.
    Answers a(r.out);

    EXPECT_EQ(a.Json()["currentHoldTreasureSo"], nlohmann::json::array({"treasure_l3_a1"})) << "E at the spawn";
    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Level 3 (active), SCENE Cutscene Level 3");
    EXPECT_EQ(a.Next(), "scenes: Base Scene, SCENE Level 3 (active)") << "the skip ends it within 3 s";
    // rfind at position 0 tests only the start of the line; the coordinates after it are left
    // open.
    EXPECT_EQ(a.Next().rfind("Player: ", 0), 0u) << "the player is back";

    const nlohmann::json talking = a.Json();
    EXPECT_EQ(talking["freezePlayer"], true);
    // The stick is still held forward at this point, so it is the dialogue that holds the player,
    // not a released stick.
    EXPECT_LT(talking["position"][2].get<double>(), 14.0) << "stopped at the dialogue's line";
    EXPECT_EQ(a.Next(), "Borvik");
    EXPECT_EQ(a.Next(), "This hallway... something is watching me.");
    EXPECT_EQ(a.Next(), "You will never get out of here, sweetie...");
    EXPECT_EQ(a.Next(), "We'll see about that.");
    EXPECT_EQ(a.Json()["freezePlayer"], false) << "the press after the last line ends it";

    // The stick stays pushed during the 6 s wait, so the freed player walks on to the checkpoint
    // by itself.
    const nlohmann::json banked = a.Json();
    EXPECT_EQ(banked["COLLECTED_TREASURE"], nlohmann::json::array({"treasure_l3_a1"}));
    EXPECT_EQ(banked["VIP_XP"], 100);
    EXPECT_EQ(banked["VIP_LEVEL"], 1);

    const nlohmann::json claimed = a.Json();
    EXPECT_TRUE(Holds(claimed["VIP_REWARD_CLAIM"], "vip_1"));
    EXPECT_TRUE(Holds(claimed["UNLOCKED_SKIN_ID"], "skin_borvik_vip"));
    EXPECT_NE(r.out.find("/VipCard1/ClaimedVip1\n"), std::string::npos);
    // The leading slash and the newline pin the whole name, so the ClaimedVip1 line cannot match
    // here.
    EXPECT_EQ(r.out.find("/VipCard1/ClaimVip1\n"), std::string::npos);

    const auto menu = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, kMenuRoute);
    ASSERT_EQ(menu.status, 0) << menu.err;
    Answers m(menu.out);
    // Read in a statement of its own so that it is surely the balance before the purchase. The
    // check is on the difference of 30, whatever the first run earned.
    const std::int64_t before = Gems(m.Next());
    EXPECT_EQ(Gems(m.Next()), before - 30);
    EXPECT_EQ(m.Json()["UNLOCKED_WALKTHROUGH_CP"], nlohmann::json::array({"cp_l1_a1"}));
    EXPECT_EQ(m.Next(), "Wooden Mask");
    EXPECT_EQ(m.Next(), "???");
}
