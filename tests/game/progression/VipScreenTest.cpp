// The VIP rewards screen: bars that fill over their own tier's span, cards that offer a claim
// once their tier is reached, and a claim that claims every reached tier and keeps it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "game/core/SaveManager.h"
#include "game/progression/ProgressionFixture.h"
#include "game/progression/VIPViewUI.h"

namespace {

using game::SaveManager;

// Each test sets the tiers and the XP on gm first, then builds the panel switched off and
// activates it, so the screen wakes with its state already in place. Objects are found again by
// the numbered names BuildScreen gives them, so a changed name there must change in the tests too.
class VipScreenTest : public progression_testing::ProgressionFixture {
protected:
    // The screen with `bars` bars and `cards` cards for the first tiers, switched off:
    // "Bar<n>" with "BarText<n>", "BarSlider<n>", "BarClaim<n>" (label "BarLabel<n>"), and
    // "Card<n>" with its texts, "Claim<n>", "Claimed<n>" and "Info<n>".
    engine::GameObject* BuildScreen(int bars, int cards) {
        // The root stays off until a test activates it, which leaves time to wire the fields below
        // before the screen is first shown.
        engine::GameObject* root = Hidden("VipPanel");
        auto* screen = root->AddComponent<game::VIPViewUI>();
        screen->vip1RewardSkins = {&GoldSkin(game::PlayableCharacters::BORVIK), &GoldSkin(game::PlayableCharacters::SELTO)};
        engine::GameObject* barHolder = engine::CreateObject("Bars", root);
        auto* barGroup = barHolder->AddComponent<game::GroupBarChainVIPUI>();
        for (int n = 1; n <= bars; ++n) {
            const std::string number = std::to_string(n);
            auto* bar = engine::CreateObject("Bar" + number, barHolder)->AddComponent<game::BarChainVIPUI>();
            // Tiers count from 1 and vipLevelSos from 0, so bar 1 takes entry 0. gm must hold at
            // least as many tiers as the larger of bars and cards; the tests ask for up to 6.
            bar->vipLevelSo = gm->vipLevelSos[static_cast<std::size_t>(n - 1)];
            bar->progressText = AddText("BarText" + number, &bar->gameObject());
            bar->progressSlider = engine::CreateObject("BarSlider" + number, &bar->gameObject())->AddComponent<engine::Slider>();
            // Unlike a card's claim button, this one gets no listener: the bar test expects a
            // press on it to fail.
            bar->buttonClaim = AddButton("BarClaim" + number, &bar->gameObject());
            bar->buttonClaimText = AddText("BarLabel" + number, &bar->buttonClaim->gameObject());
            barGroup->barChainVIPs.emplace_back(bar);
        }
        engine::GameObject* cardHolder = engine::CreateObject("Cards", root);
        auto* cardGroup = cardHolder->AddComponent<game::GroupCardRewardVIPUI>();
        for (int n = 1; n <= cards; ++n) {
            const std::string number = std::to_string(n);
            engine::GameObject* go = engine::CreateObject("Card" + number, cardHolder);
            auto* card = go->AddComponent<game::CardRewardVIPUI>();
            card->vipLevelSo = gm->vipLevelSos[static_cast<std::size_t>(n - 1)];
            card->vipLevelText = AddText("CardTitle" + number, go);
            card->vipDescNameText = AddText("CardName" + number, go);
            card->rewardMaxLifeText = AddText("CardLives" + number, go);
            card->rewardRechargeTimeText = AddText("CardRecharge" + number, go);
            card->rewardSpecialText = AddText("CardSpecial" + number, go);
            card->buttonClaim = AddButton("Claim" + number, go);
            // The raw pointer is captured by value. The button is a child of the card's own
            // object, so the card lives as long as the button that calls it.
            card->buttonClaim->onClick.AddSceneListener([card] { card->OnClaimReward(); });
            card->alreadyClaimedGo = engine::CreateObject("Claimed" + number, go);
            AddButton("Info" + number, go)->onClick.AddSceneListener([card] { card->ShowInfo(); });
            cardGroup->cardRewardVIPUIs.emplace_back(card);
        }
        screen->groupBarChainVIPUI = barGroup;
        screen->groupCardRewardVIPUI = cardGroup;
        return root;
    }
    // The result is used without a null check, so n must be a bar that BuildScreen made.
    engine::Slider* BarSlider(engine::GameObject* root, int n) {
        return FindUnder(root, "BarSlider" + std::to_string(n))->GetComponent<engine::Slider>();
    }
    // For each card: 'C' claim offered, 'X' claimed, '-' neither.
    std::string Cards(engine::GameObject* root, int count) {
        std::string out;
        for (int n = 1; n <= count; ++n) {
            const std::string number = std::to_string(n);
            const bool claim = Shown(root, "Claim" + number), claimed = Shown(root, "Claimed" + number);
            // A '!' marks a card that shows both states at once. No expected string contains it,
            // so such a card fails the comparison.
            out += claim && claimed ? '!' : claim ? 'C' : claimed ? 'X' : '-';
        }
        return out;
    }
    // The bars whose progress text shows, by number.
    std::vector<int> BarsWithText(engine::GameObject* root, int count) {
        // Returning the numbers rather than a count lets a test catch a text on the wrong bar as
        // well as a missing or extra one.
        std::vector<int> out;
        for (int n = 1; n <= count; ++n)
            if (Shown(root, "BarText" + std::to_string(n))) out.push_back(n);
        return out;
    }
};

TEST_F(VipScreenTest, EachBarFillsOverItsOwnSpanAndOnlyTheNextTiersBarSaysHowFar) {
    // The spans become 100, 200 and 300 wide, so a bar that used another tier's span would show.
    // The thresholds must change before SetVipXp: with the fixture's own steps of 100, an XP of
    // 350 would already be level 3.
    tiers[1].vipXpNeeded = 300;
    tiers[2].vipXpNeeded = 600;
    gm->SetVipXp(350);
    ASSERT_EQ(gm->vipLevel, 2);
    engine::GameObject* root = BuildScreen(3, 3);
    root->SetActive(true);
    Frame();

    struct Bar {
        float min, max, value;
    };
    // At 350 XP the first two bars are held at their maximum, 100 and 300, while the third stands
    // at 350 between 300 and 600. The values are total XP, not XP counted from the start of the
    // tier.
    const Bar expected[] = {{0, 100, 100}, {100, 300, 300}, {300, 600, 350}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const Bar& bar = expected[n - 1];
        EXPECT_FLOAT_EQ(BarSlider(root, n)->minValue(), bar.min);
        EXPECT_FLOAT_EQ(BarSlider(root, n)->maxValue(), bar.max);
        EXPECT_FLOAT_EQ(BarSlider(root, n)->value(), bar.value);
        EXPECT_EQ(TextUnder(root, "BarLabel" + std::to_string(n)), "VIP Lv" + std::to_string(n));
        EXPECT_FALSE(Press(root, "BarClaim" + std::to_string(n))) << "a bar's claim is never pressed";
    }
    EXPECT_EQ(BarsWithText(root, 3), std::vector<int>{3});
    // The text also uses totals: 350 of 600, not 50 of the 300 that this tier spans.
    EXPECT_EQ(TextUnder(root, "BarText3"), "350 / 600 <sprite name=VIP_XP>");
}

TEST_F(VipScreenTest, NoBarSaysHowFarAtTheTopLevelOrWhenTheLevelIsPastTheBars) {
    struct Case {
        const char* what;
        std::int64_t xp;
        int bars;
    };
    // The level never goes down: the lower one first.
    for (const Case& c : {Case{"past the last bar", 450, 3}, Case{"top level", 600, 6}}) {
        SCOPED_TRACE(c.what);
        gm->SetVipXp(c.xp);
        // The text belongs to the bar after the current level. At 450 XP the level is 4 and bar 5
        // is wanted where three exist; at 600 the level is 6 and there is no seventh tier. No
        // cards are needed for this.
        engine::GameObject* root = BuildScreen(c.bars, 0);
        root->SetActive(true);
        EXPECT_TRUE(BarsWithText(root, c.bars).empty());
        EXPECT_FLOAT_EQ(BarSlider(root, c.bars)->value(), BarSlider(root, c.bars)->maxValue());
        // The screen is reached through a static Instance, so one panel goes before the next is
        // built.
        engine::DestroyImmediate(root);
    }
    EXPECT_TRUE(log.Contains("no bar with a progress text for VIP level 4"));
}

TEST_F(VipScreenTest, ACardOffersItsClaimOnceReachedAndOneClaimClaimsEveryReachedTier) {
    gm->SetVipXp(300);
    ASSERT_EQ(gm->vipLevel, 3);
    engine::GameObject* root = BuildScreen(6, 6);
    root->SetActive(true);
    Frame();
    EXPECT_EQ(Cards(root, 6), "CCC---");
    EXPECT_EQ(TextUnder(root, "CardTitle2"), "VIP Level 2");
    EXPECT_EQ(TextUnder(root, "CardName2"), tiers[1].name);
    EXPECT_EQ(TextUnder(root, "CardLives2"), "-Max <sprite=2> +2");
    EXPECT_EQ(TextUnder(root, "CardRecharge2"), "-Recharge <sprite=2> -60s");

    // Zeroed here so that the count below covers just the saves that the claim sets off.
    saves = 0;
    // The middle card is pressed on purpose: tiers 1 and 3 must be claimed along with it.
    ASSERT_TRUE(Press(root, "Claim2"));
    EXPECT_EQ(Cards(root, 6), "XXX---");
    EXPECT_EQ(gm->vipRewardClaims, (game::IdList{"VIP_1", "VIP_2", "VIP_3"}));
    EXPECT_TRUE(gm->CheckSkin(&GoldSkin(game::PlayableCharacters::BORVIK)));
    EXPECT_TRUE(gm->CheckSkin(&GoldSkin(game::PlayableCharacters::SELTO)));
    EXPECT_TRUE(gm->unlockedSkillTimeManipulation);
    // This skill is not among the rewards of the first three tiers, so it shows that the claim
    // stops at the level reached.
    EXPECT_FALSE(gm->unlockedSkillRunToggle);
    // The save follows some frames after the claim, so time must pass before it is counted and
    // read back.
    RunFor(0.1f);
    EXPECT_GE(saves, 1);
    EXPECT_EQ(ReadBack()->Load<game::IdList>(SaveManager::VIP_REWARD_CLAIM, {}), gm->vipRewardClaims);

    gm->SetVipXp(400);  // level 4: only the new tier offers a claim
    // Switching the panel off and on has the cards drawn again for level 4. The three claims made
    // before must still show as claimed.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Cards(root, 6), "XXXC--");
}

TEST_F(VipScreenTest, AClaimAtTheSixthLevelIsKeptAfterARestart) {
    gm->SetVipXp(600);
    ASSERT_EQ(gm->vipLevel, 6);
    engine::GameObject* root = BuildScreen(6, 6);
    root->SetActive(true);
    Frame();
    EXPECT_EQ(Cards(root, 6), "CCCCCC");
    ASSERT_TRUE(Press(root, "Claim6"));
    EXPECT_EQ(Cards(root, 6), "XXXXXX");
    // The claim has to reach the save before the relaunch, because the checks after it rely on
    // what was stored.
    RunFor(0.6f);

    RelaunchGame();
    EXPECT_EQ(gm->vipLevel, 6);
    EXPECT_TRUE(gm->unlockedUnlimitedLife);
    EXPECT_EQ(gm->vipLifeMaxCapacity, 6) << "the sixth tier's cap, rebuilt from the claims";
    // The old root belonged to the game before the relaunch, so a new screen is built instead of
    // using that pointer again.
    root = BuildScreen(6, 6);
    root->SetActive(true);
    EXPECT_EQ(Cards(root, 6), "XXXXXX");
}

TEST_F(VipScreenTest, BelowTheFirstLevelNothingIsOfferedOrClaimedAndInfoShowsTheRewardDescribed) {
    // Entry 3 is the fourth tier, the one whose text Info4 shows below.
    tiers[3].otherUniqueRewardDesc = "Karakter bisa berlari.";
    engine::GameObject* root = BuildScreen(1, 5);
    root->SetActive(true);
    Frame();
    EXPECT_EQ(Cards(root, 5), "-----");
    // Read before the claim, so the later check holds whatever the starting cap is.
    const std::int64_t cap = gm->GetFinalLifeMaxCapacity();
    saves = 0;
    // Called directly, since at level 0 no card offers a button to press.
    game::VIPViewUI::Instance->ClaimRewardVIP();
    EXPECT_TRUE(gm->vipRewardClaims.empty());
    EXPECT_FALSE(gm->CheckSkin(&GoldSkin(game::PlayableCharacters::BORVIK)));
    EXPECT_EQ(gm->GetFinalLifeMaxCapacity(), cap);
    EXPECT_FALSE(gm->allowChangeCharacter);
    EXPECT_TRUE(log.Contains("no VIP reward to claim at VIP level 0"));
    RunFor(0.1f);
    EXPECT_GE(saves, 1) << "the save-all still runs";
    EXPECT_EQ(Cards(root, 5), "-----");

    // Info needs no reached tier: the fourth tier's reward is described at level 0.
    ASSERT_TRUE(Press(root, "Info4"));
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), "Karakter bisa berlari.");
}

}  // namespace
