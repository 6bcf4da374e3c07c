// The first level's start from the menu: the skill's cooldown, a treasure carried from the
// chest and banked at the start, a death in the kill volume and the respawn, and the lives it
// took bought back with gems and with an advertisement.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "ScriptAnswers.h"
#include "support/TempDir.h"

using e2e::Answers;
using e2e::RunDuskfall;
using testing_support::TempDir;

namespace {

// One run plays the whole route, and each state, player and text line prints one answer that the
// test reads back in the same order. A question added or removed here needs the matching read
// changed at the same place below, or every later check looks at the wrong answer. The waits are
// part of the checks too: the cooldown and the advertisement are judged by the time passed since
// their press.
constexpr const char* kRoute = R"(wait 2
press ButtonPlayLevel1
wait 3
state
# the area's skill, then a press during its cooldown
press SkillButton
player
wait 1
press SkillButton
player
wait 11.2
player
# one unit west, to the chest
stick -1 0
wait 0.2
stick 0 0
frames 2
player
press ButtonInteract
player
# back to the start, where what is carried is banked
stick 1 0
wait 0.2
stick 0 0
wait 0.5
player
state
# east into the kill volume
stick 1 0
wait 0.5
stick 0 0
frames 2
text DeathText
wait 3
player
state
# lives back to the cap with gems
press ButtonLives
text RechargeLifePrice
press ButtonRefillGem
state
# another death; the advertisement fails, then plays
stick 1 0
wait 0.5
stick 0 0
wait 3
ads fail
press ButtonLives
press ButtonRefillAd
wait 6
state
ads succeed
wait 70
press ButtonRefillAd
wait 4
state
wait 2
state
)";

// An empty list gives false. Used where other ids in the list would not matter.
bool Holds(const nlohmann::json& list, const std::string& id) {
    for (const auto& entry : list)
        if (entry == id) return true;
    return false;
}

}  // namespace

// Counts are kept from the first answer and later ones checked as differences, except for lives,
// which are also compared with the cap of 5.
TEST(Level1LivesRouteTest, CooldownTreasureDeathRespawnAndLivesBoughtBack) {
    TempDir save;
    const auto r = RunDuskfall({"--save-dir", save.path(), "--log", "play"}, kRoute);
    e2e::ExpectCleanRun(r);
    ASSERT_EQ(r.status, 0);
    Answers a(r.out);

    const nlohmann::json start = a.Json();
    ASSERT_EQ(start["activeScene"], "SCENE Level 1");
    const std::int64_t gems = start["GEM"], vipXp = start["VIP_XP"], lives = start["LIFE"];
    const int deaths = start["TOTAL_DEATH"];
    // Stops the test here because later checks use plain numbers: a death from the cap must leave
    // 4 and a refill must give 5.
    ASSERT_EQ(lives, 5) << "the route starts at the cap";

    const nlohmann::json cooling = a.Json();
    EXPECT_EQ(cooling["currentPlayerSkill"], "skill_shaman_vision");
    EXPECT_EQ(cooling["skillIsCooldown"], true);
    EXPECT_NEAR(cooling["currentCdSkillTimer"].get<double>(), 12.0, 0.05);
    const nlohmann::json pressedAgain = a.Json();
    EXPECT_EQ(pressedAgain["skillIsCooldown"], true);
    // One second of the 12 has passed. Had the second press restarted the timer, it would read
    // about 12 again.
    EXPECT_NEAR(pressedAgain["currentCdSkillTimer"].get<double>(), 11.0, 0.05) << "the second press restarted nothing";
    // The waits of 1 and 11.2 s add up to 12.2 s since the first press but only 11.2 s since the
    // second, so a restarted cooldown would still be running here.
    EXPECT_EQ(a.Json()["skillIsCooldown"], false) << "12 s after the first press";

    const nlohmann::json atChest = a.Json();
    // The 0.2 s push west covers one unit, and the equal push east later brings the player back to
    // 0.
    EXPECT_NEAR(atChest["position"][0].get<double>(), -1.0, 0.02);
    EXPECT_EQ(atChest["currentInteractObject"], "Peti");
    EXPECT_EQ(atChest["currentHoldTreasureSo"], nlohmann::json::array());
    // The same question asked before and after the interact press, so the treasure can only have
    // come from that press.
    EXPECT_EQ(a.Json()["currentHoldTreasureSo"], nlohmann::json::array({"treasure_l1_a1"}));

    const nlohmann::json backHome = a.Json();
    EXPECT_NEAR(backHome["position"][0].get<double>(), 0.0, 0.02);
    EXPECT_EQ(backHome["currentHoldTreasureSo"], nlohmann::json::array()) << "banked at the start";
    const nlohmann::json banked = a.Json();
    EXPECT_EQ(banked["VIP_XP"].get<std::int64_t>(), vipXp + 100);
    EXPECT_TRUE(Holds(banked["COLLECTED_TREASURE"], "treasure_l1_a1"));

    // Text answers are plain lines, so they are read with Next and not parsed as JSON.
    EXPECT_EQ(a.Next(), "You Died Horribly");
    const nlohmann::json respawned = a.Json();
    EXPECT_EQ(respawned["isDead"], false);
    EXPECT_EQ(respawned["currentHealth"], 100.0);
    EXPECT_NEAR(respawned["position"][0].get<double>(), 0.0, 0.02) << "alive at the origin";
    EXPECT_NEAR(respawned["position"][2].get<double>(), 0.0, 0.02);
    const nlohmann::json afterDeath = a.Json();
    EXPECT_EQ(afterDeath["TOTAL_DEATH"].get<int>(), deaths + 1);
    EXPECT_EQ(afterDeath["LIFE"].get<std::int64_t>(), lives - 1);

    // The price is shown before the refill is pressed, so it has to be read before the state that
    // tells what was paid.
    const std::string price = a.Next();
    const nlohmann::json refilled = a.Json();
    EXPECT_EQ(refilled["LIFE"], 5);
    // The price is worked out from the gems that went, not fixed here: a fall from 100 to 90 would
    // need the label to say 10.
    EXPECT_EQ(price, "Refill " + std::to_string(gems - refilled["GEM"].get<std::int64_t>()) + " <sprite name=gem>")
        << "the gems taken are the price shown";
    const std::int64_t gemsLeft = refilled["GEM"];

    // This is the second death, after the refill to 5, so 4 lives means that the death took one
    // and the failed advertisement gave none back.
    const nlohmann::json afterFailedAd = a.Json();
    EXPECT_EQ(afterFailedAd["TOTAL_DEATH"].get<int>(), deaths + 2);
    EXPECT_EQ(afterFailedAd["LIFE"], 4) << "a failing advertisement refills nothing";
    EXPECT_EQ(afterFailedAd["GEM"].get<std::int64_t>(), gemsLeft);

    // Two states follow the same press, at 4 s and at 6 s, which shows that the reward comes
    // during or after the playing and not on the press.
    const nlohmann::json playing = a.Json();
    EXPECT_EQ(playing["LIFE"], 4) << "the advertisement is still playing 4 s after the press";
    const nlohmann::json rewarded = a.Json();
    EXPECT_EQ(rewarded["LIFE"], 5) << "6 s after the press the lives are back at the cap";
    EXPECT_EQ(rewarded["GEM"].get<std::int64_t>(), gemsLeft) << "at no gem cost";
}

// The first run takes the pickup with the use key, and the second opens the same save directory to
// see that the unlock was kept. The player is asked once before the key and once after it, so both
// the offered object and the change are seen.
TEST(Level1LivesRouteTest, TheSkillPickupPastTheTutorialUnlocksItsSkillForGood) {
    TempDir save;
    const auto first = RunDuskfall({"--save-dir", save.path(), "--log", "play"},
                                   "wait 2\npress ButtonPlayLevel1\nwait 3\n"
                                   "stick 0 1\nwait 1.2\nstick -1 0\nwait 0.2\nstick 0 0\nframes 2\n"
                                   "player\ntap e\nframes 2\nplayer\nstate\n");
    e2e::ExpectCleanRun(first);
    ASSERT_EQ(first.status, 0);
    Answers a(first.out);
    EXPECT_EQ(a.Json()["currentInteractObject"], "Boink") << "shown by its skill's name";
    const nlohmann::json unlocked = a.Json();
    EXPECT_EQ(unlocked["currentPlayerSkill"], "skill_boink") << "the use key took it";
    EXPECT_EQ(unlocked["currentInteractObject"], nullptr) << "the pickup is gone";
    EXPECT_EQ(a.Json()["UNLOCKED_SKILL"], nlohmann::json::array({"skill_boink"}));

    const auto second = RunDuskfall({"--save-dir", save.path(), "play"},
                                    "wait 2\npress ButtonPlayLevel1\nwait 3\nobjects\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out.find("SkillPickup"), std::string::npos) << "an unlocked skill's pickup does not come back";
    // Finding the chest shows that the level's objects really were listed, without which the
    // missing pickup would prove nothing.
    EXPECT_NE(second.out.find("TreasureChest"), std::string::npos);
}
