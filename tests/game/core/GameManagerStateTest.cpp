// The progress state's setters, lives and VIP, payments and id lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/SkinSo.h"

namespace {

using core_testing::ProgressFixture;
using game::CurrencyType;
using game::GameManager;
using game::PlayableCharacters;
using game::SaveManager;

// These tests call the setters directly. Apart from the singleton test, none of them runs a frame,
// so what they check has to happen inside the call itself.
class GameManagerStateTest : public ProgressFixture {
protected:
    GameManagerStateTest() { MakeManagers(); }
    // Events in the order they were raised.
    std::vector<std::string> events;
    // The listener keeps the name pointer, not a copy of the text, so pass a string literal or
    // something else that lives as long as the listener.
    void Record(engine::Event<>& e, const char* name) {
        e.AddListener([this, name] { events.emplace_back(name); });
    }
};

TEST_F(GameManagerStateTest, SingletonKeepsTheFirstAndDestroysALaterOne) {
    auto* second = engine::CreateObject("Second")->AddComponent<GameManager>();
    (void)second;
    // The later manager is gone only once a frame has run, so the lookup below must come after it
    // and the second pointer must not be used again.
    Frame();
    EXPECT_EQ(GameManager::Instance.Get(), gm);
    EXPECT_EQ(world().Find("Second"), nullptr);
    EXPECT_EQ(gm->gameObject().scene(), &world().persistentScene());
}

TEST_F(GameManagerStateTest, LifeSetterCapsAndTellsWhetherLivesAreFull) {
    Record(gm->onReachedMaxLifeCap, "full");
    Record(gm->onRecharghingLife, "recharging");
    Record(gm->onLifeChanges, "changed");
    struct Case {
        std::int64_t set, stored;
        const char* first;
    };
    // The cap is 5: 8 is stored as 5, and exactly 5 already counts as full. There is no floor at
    // zero, so -1 is stored as it is and counts as recharging.
    for (const Case& c : {Case{5, 5, "full"}, Case{8, 5, "full"}, Case{-1, -1, "recharging"}, Case{3, 3, "recharging"}}) {
        events.clear();
        gm->SetLife(c.set);
        EXPECT_EQ(gm->life, c.stored) << c.set;
        EXPECT_EQ(events, (std::vector<std::string>{c.first, "changed"})) << c.set;
        // The fallback -99 matches none of the cases, so a key that was never written makes the
        // check fail.
        EXPECT_EQ(store().Load<std::int64_t>(SaveManager::LIFE, -99), c.stored);
    }
    // The VIP bonus is added to the base capacity: 5 + 2 = 7.
    gm->vipLifeMaxCapacity = 2;
    EXPECT_EQ(gm->GetFinalLifeMaxCapacity(), 7);
    // Taking 250 off the base of 300 would leave 50 seconds, under the minimum of 120, so the
    // minimum is returned.
    gm->vipLifeRechargeTimeNeeded = 250;
    EXPECT_EQ(gm->GetFinalLifeRechargeTimeNeeded(), 120) << "never below the minimum";
    // The price uses the capacity with the VIP bonus, 7; the base capacity of 5 would give 20. The
    // call also stores its result in curLifePrice.
    EXPECT_EQ(gm->GetRefillLifePrice(), 10 + 2 * 7);
    EXPECT_EQ(gm->curLifePrice, 24);
}

// The cap events come before the new value is stored; the change event after.
TEST_F(GameManagerStateTest, LifeListenersSeeTheOldValueBeforeAndTheNewOneAfter) {
    std::vector<std::string> seen;
    gm->onRecharghingLife.AddListener([&] { seen.push_back("recharging " + std::to_string(gm->life)); });
    gm->onReachedMaxLifeCap.AddListener([&] { seen.push_back("full " + std::to_string(gm->life)); });
    gm->onLifeChanges.AddListener([&] { seen.push_back("changed " + std::to_string(gm->life)); });
    // Writing the field directly raises no event, so the first entry seen comes from SetLife(3)
    // and still shows 2.
    gm->life = 2;
    gm->SetLife(3);
    gm->SetLife(9);
    gm->SetLife(-1);
    EXPECT_EQ(seen, (std::vector<std::string>{"recharging 2", "changed 3", "full 3", "changed 5", "recharging 5",
                                              "changed -1"}));
}

TEST_F(GameManagerStateTest, ExperienceRaisesTheLevelStepByStepAndNeverLowersIt) {
    Record(gm->onVipLvChanges, "level");
    Record(gm->onVipXpChanges, "xp");
    // Each tier's requirement is compared with the whole balance, not added to the one before: 350
    // reaches 100, 200 and 300 but not 400, so the level is 3. With summed requirements, level 3
    // would need 600.
    gm->SetVipXp(350);  // past 100, 200 and 300
    EXPECT_EQ(events, (std::vector<std::string>{"level", "level", "level", "xp"}));
    EXPECT_EQ(gm->vipLevel, 3);
    EXPECT_EQ(store().Load<std::int64_t>(SaveManager::VIP_LEVEL, -1), 3);
    // Experience can be spent like money. The remaining 50 is below even the first tier's 100, yet
    // the level stays at 3.
    EXPECT_TRUE(gm->CanBuy(CurrencyType::VIP_XP, 300));
    EXPECT_EQ(gm->vipXp, 50);
    EXPECT_EQ(gm->vipLevel, 3);
    // The level is capped at the number of tiers in the fixture, so 9 becomes 5.
    gm->SetVipLevel(9);
    EXPECT_EQ(gm->vipLevel, 5);
    EXPECT_TRUE(gm->IsVipMaxLevel());
}

TEST_F(GameManagerStateTest, CanBuyPaysOrShowsTheCurrencysMessage) {
    int gemEvents = 0;
    gm->onGemChanges.AddListener([&] { ++gemEvents; });
    gm->gem = 10;
    EXPECT_TRUE(gm->CanBuy(CurrencyType::GEM, 0));
    EXPECT_EQ(gemEvents, 1) << "a free purchase still rewrites the balance";
    EXPECT_FALSE(gm->CanBuy(CurrencyType::GEM, 11));
    EXPECT_EQ(gm->gem, 10);
    // RUPIAH is refused for a price of 1 even though its value reads as the gem balance, 10 at
    // this point.
    EXPECT_FALSE(gm->CanBuy(CurrencyType::RUPIAH, 1));
    EXPECT_EQ(screens->popups, (std::vector<std::string>{"Kurang GEM", "Kurang RUPIAH"}));

    // Adding RUPIAH credits gems, 10 + 5 = 15, and reading RUPIAH gives that same balance.
    gm->IncreaseCurrency(CurrencyType::RUPIAH, 5);
    EXPECT_EQ(gm->gem, 15);
    EXPECT_EQ(gm->GetCurrencyValue(CurrencyType::RUPIAH), 15);

    // Designer data without the record: a log line and an empty message, never a crash.
    gm->currencies.clear();
    EXPECT_EQ(gm->GetCurrency(CurrencyType::MONEY), nullptr);
    // An empty balance forces the refusal path, the one that needs the missing record for its
    // message.
    gm->money = 0;
    EXPECT_FALSE(gm->CanBuy(CurrencyType::MONEY, 1));
    EXPECT_TRUE(log.Contains("no currency record for MONEY"));
    EXPECT_EQ(gm->GetRarityData(game::RarityType::EPIC), &rarity[1]);
    // With one record left, a rarity past the end and a negative one both give null instead of
    // reading outside the list.
    gm->rarities.resize(1);
    EXPECT_EQ(gm->GetRarityData(game::RarityType::LEGENDARY), nullptr);
    EXPECT_EQ(gm->GetRarityData(static_cast<game::RarityType>(-1)), nullptr);
}

TEST_F(GameManagerStateTest, ClaimingAndRebuildingVipRewards) {
    // Exactly 300 is enough for the third tier, so the requirement is inclusive.
    gm->SetVipXp(300);  // level 3
    saves = 0;
    gm->ApplyVipReward();
    EXPECT_EQ(gm->vipRewardClaims, (game::IdList{"VIP_1", "VIP_2", "VIP_3"}));
    // Each newly claimed tier saves once, so three tiers give three saves.
    EXPECT_EQ(saves, 3);
    // The bonus is that of the highest claimed tier, 3, not the sum 1 + 2 + 3. Added to the base
    // of 5 it gives the capacity of 8.
    EXPECT_EQ(gm->vipLifeMaxCapacity, 3);
    EXPECT_EQ(gm->curMaxLifeCapacity, 8);
    EXPECT_TRUE(gm->allowChangeCharacter);
    EXPECT_TRUE(gm->unlockedSkillTimeManipulation);
    EXPECT_FALSE(gm->unlockedSkillRunToggle);
    gm->ApplyVipReward();
    EXPECT_EQ(saves, 3) << "tiers already claimed save nothing";

    // Fewer tiers than the perks read, and a claim at level 0: logged, nothing breaks.
    gm->vipLevel = 0;
    gm->ApplyVipReward();
    EXPECT_TRUE(log.Contains("no VIP reward to claim at VIP level 0"));
    gm->vipLevelSos.resize(2);
    // VIP_4 is claimed but only two tiers remain. Loading rebuilds the perks from what still
    // exists, so the capacity bonus drops from 3 to 2.
    gm->vipRewardClaims = {"VIP_1", "VIP_2", "VIP_4"};
    gm->LoadVipReward();
    EXPECT_EQ(gm->vipLifeMaxCapacity, 2);
}

TEST_F(GameManagerStateTest, IdListsSaveOnlyNewIds) {
    saves = 0;
    // Of these four calls only the first saves: the second repeats the id, the third adds its id
    // with saving switched off, and the null level adds nothing.
    gm->UnlockNewLevel(&level1, true);
    gm->UnlockNewLevel("LEVEL_1", true);
    gm->UnlockNewLevel("LEVEL_2", false);
    gm->UnlockNewLevel(static_cast<const game::LevelSO*>(nullptr), true);
    EXPECT_EQ(gm->unlockedLevelsId, (game::IdList{"LEVEL_1", "LEVEL_2"}));
    EXPECT_EQ(saves, 1);
    // The empty text is an id like any other.
    gm->UnlockNewLevel("", true);
    gm->UnlockNewLevel("", true);
    EXPECT_EQ(gm->unlockedLevelsId, (game::IdList{"LEVEL_1", "LEVEL_2", ""}));
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(gm->CheckLevel(&level1));
    // A null level is not looked up as the empty id, which is in the list by now.
    EXPECT_FALSE(gm->CheckLevel(nullptr));

    gm->ProgressAdsWalkthrough(&checkpoint1);
    // Unlike the id lists, a repeated watch counts and saves again, which takes saves from 2 to 4.
    gm->ProgressAdsWalkthrough(&checkpoint1);
    EXPECT_EQ(gm->CheckProgressWatchAdsWalkthrough(&checkpoint1), 2);
    EXPECT_TRUE(log.Contains("checkpoint Gerbang iklannya ditonton sebanyak 2 kali"));
    EXPECT_EQ(saves, 4);
}

TEST_F(GameManagerStateTest, SkinsAreFiledByTheirWearer) {
    gm->ChangeSkin(&GoldSkin(PlayableCharacters::SELTO));
    EXPECT_EQ(gm->curSeltoSkin, &GoldSkin(PlayableCharacters::SELTO));
    EXPECT_EQ(gm->curTovSkin, &DefaultSkin(PlayableCharacters::TOV));
    // A character outside the enum falls back to Borvik, both when reading a skin here and when
    // filing one below.
    EXPECT_EQ(gm->GetCharacterSkin(static_cast<PlayableCharacters>(17)), gm->curBorvikSkin);
    // A copy is changed so that the shared gold record keeps its real wearer.
    game::SkinSo stray = GoldSkin(PlayableCharacters::JEV);
    stray.skinCharacterWearer = static_cast<PlayableCharacters>(-2);
    gm->ChangeSkin(&stray);
    EXPECT_EQ(gm->curBorvikSkin, &stray);
    gm->ChangeSkin(nullptr);
    EXPECT_EQ(gm->curBorvikSkin, &stray);
}

}  // namespace
