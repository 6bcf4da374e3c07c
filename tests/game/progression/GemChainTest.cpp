// The gem chain: what each step pays, the position saved at every move and read back safely,
// rewards fixed while the panel is open, and a reward that comes after the panel is gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/save/SaveFile.h"
#include "game/progression/ChainRewardAds.h"
#include "game/progression/ProgressionFixture.h"

namespace {

using game::ChainRewardAds;

// The tests open a chain panel of a chosen length, play advertisements by hand through the fake
// service and compare gems, the saved index and the pressable step. BuildPanel wires the panel
// while it is off, because rewards and position are read when it is switched on; Open then shows
// it and runs the first frame that lets the steps take presses. WatchStep is one full round:
// advertisement ready, press, reward. Steps are numbered from 1 in object names and in ActiveStep,
// but the saved index counts from 0.
class GemChainTest : public progression_testing::ProgressionFixture {
protected:
    // The panel with `steps` steps ("Step<n>" with "Number<n>", "Reward<n>", "Current<n>"),
    // base reward 10 and 5 more per beaten boss, switched off.
    engine::GameObject* BuildPanel(int steps) {
        engine::GameObject* root = Hidden("GemChainPanel");
        chain = root->AddComponent<ChainRewardAds>();
        chain->baseGemReward = 10;
        chain->bossBeatenAmountBonusReward = 5;
        chain->youGotGemLocMsg = {"UI", "chain.reward"};
        for (int n = 1; n <= steps; ++n) {
            const std::string number = std::to_string(n);
            engine::GameObject* go = engine::CreateObject("Step" + number, root);
            go->AddComponent<engine::Button>();
            auto* step = go->AddComponent<game::ChainRewardAdButton>();
            step->indexNumberText = AddText("Number" + number, go);
            step->rewardText = AddText("Reward" + number, go);
            step->currentChainAdIcon = engine::CreateObject("Current" + number, go);
            // The order of this list is the order of the chain: index 0 is Step1, and the last
            // entry is the one that pays five times.
            chain->chainButtonsRewardAd.emplace_back(step);
        }
        return root;
    }
    engine::GameObject* Open(int steps) {
        engine::GameObject* root = BuildPanel(steps);
        root->SetActive(true);
        Frame();  // the steps take presses from their first frame
        return root;
    }
    // The one step that takes a press, numbered from 1; 0 when none does.
    int ActiveStep(engine::GameObject* root, int steps) {
        int active = 0;
        for (int n = 1; n <= steps; ++n) {
            const std::string number = std::to_string(n);
            const bool pressable = FindUnder(root, "Step" + number)->GetComponent<engine::Button>()->CanBePressed();
            EXPECT_EQ(pressable, Shown(root, "Current" + number)) << "the mark is on the pressable step";
            // A second pressable step turns the result into -1, which matches no expected step, so
            // two active steps fail the test.
            if (pressable) active = active == 0 ? n : -1;
        }
        return active;
    }
    // The default of -1 tells a missing key apart from a saved 0.
    std::int32_t StoredIndex() { return store().Load<std::int32_t>(ChainRewardAds::AD_CHAIN_INDEX, -1); }
    // Presses the active step with an advertisement ready and lets it play.
    void WatchStep(engine::GameObject* root, int step) {
        AdReady(kChainUnit);
        // A failed ASSERT leaves only this helper, not the calling test, whose own checks still
        // run afterwards.
        ASSERT_TRUE(Press(root, "Step" + std::to_string(step)));
        FinishAd(kChainUnit);
    }

    ChainRewardAds* chain = nullptr;
};

TEST_F(GemChainTest, EachStepPaysItsRewardTheLastFiveTimesAndTheChainStartsAgain) {
    // The bosses are set before the panel opens because rewards are fixed at that moment: 10 + 2 *
    // 5 = 20, and 5 * 20 = 100 for the last step.
    gm->bossesBeatenId = {"BOSS_1", "BOSS_2"};
    engine::GameObject* root = Open(5);
    EXPECT_EQ(chain->currentGemReward, 20);
    EXPECT_EQ(chain->specialGemReward, 100);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(TextUnder(root, "Reward" + std::to_string(n)), "20");
    EXPECT_EQ(TextUnder(root, "Reward5"), "100");
    EXPECT_EQ(TextUnder(root, "Number5"), "5");

    struct Step {
        int active;
        std::int64_t paid;
        std::int32_t nextIndex;
    };
    // Each row gives the pressable step, the gems paid and the index saved afterwards. Step 5 has
    // index 4, and finishing it wraps the index to 0.
    const Step steps[] = {{1, 20, 1}, {2, 20, 2}, {3, 20, 3}, {4, 20, 4}, {5, 100, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.active);
        ASSERT_EQ(ActiveStep(root, 5), step.active);
        const std::int64_t gems = gm->gem;
        WatchStep(root, step.active);
        EXPECT_EQ(gm->gem, gems + step.paid);
        EXPECT_EQ(chain->ChainIndex(), step.nextIndex);
        EXPECT_EQ(StoredIndex(), step.nextIndex);
        EXPECT_EQ(PopupText(), "You got " + std::to_string(step.paid) + " <sprite name=GEM>");
    }
    EXPECT_EQ(ActiveStep(root, 5), 1);
}

TEST_F(GemChainTest, TheSavedPositionIsWhereTheChainOpensAndOneOutsideTheRowIsReadAsTheFirst) {
    struct Case {
        std::int32_t saved;
        int active;
    };
    // Five steps allow indices 0 to 4. So 3 opens step 4 and 4 opens the last step, while 7 and -2
    // both open step 1 and are saved back as 0.
    for (const Case& c : {Case{3, 4}, Case{7, 1}, Case{-2, 1}, Case{4, 5}}) {
        SCOPED_TRACE(c.saved);
        store().Save(ChainRewardAds::AD_CHAIN_INDEX, c.saved);
        // A warning from an earlier case would otherwise satisfy the check for this one. It is
        // expected only when the saved index had to be replaced.
        log.Clear();
        engine::GameObject* root = Open(5);
        EXPECT_EQ(ActiveStep(root, 5), c.active);
        EXPECT_EQ(StoredIndex(), c.active - 1);
        EXPECT_EQ(log.Contains("is outside the 5 steps"), c.saved != c.active - 1);
        engine::DestroyImmediate(root);
    }
}

TEST_F(GemChainTest, ThePositionIsWrittenAtEverySet) {
    engine::GameObject* root = Open(3);
    // The repeated 2 matters: the key is deleted before each set, so skipping the write for an
    // unchanged index would leave StoredIndex at -1.
    for (const std::int32_t index : {2, 2, 0}) {
        store().DeleteKey(ChainRewardAds::AD_CHAIN_INDEX);
        chain->SetChainIndex(index);
        EXPECT_EQ(StoredIndex(), index);
    }
    chain->SetChainIndex(3);  // past the row
    EXPECT_EQ(chain->ChainIndex(), 0);
    EXPECT_EQ(StoredIndex(), 0);
    root->SetActive(false);
}

TEST_F(GemChainTest, WithNoAdvertisementReadyAPressChangesNothing) {
    engine::GameObject* root = Open(5);
    const std::int64_t gems = gm->gem;
    // The press itself counts as taken, since the step is interactable. What is missing is the
    // show, so nothing may be paid.
    ASSERT_TRUE(Press(root, "Step1"));
    FinishAd(kChainUnit);  // a reward of a show that never happened
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_EQ(gm->gem, gems);
    EXPECT_EQ(chain->ChainIndex(), 0);
    EXPECT_FALSE(Press(root, "Step2")) << "only the current step takes a press";
}

TEST_F(GemChainTest, RewardsStayAsTheyWereWhenThePanelWasOpenedUntilItOpensAgain) {
    engine::GameObject* root = Open(5);
    gm->bossesBeatenId.push_back("BOSS_1");
    const std::int64_t gems = gm->gem;
    WatchStep(root, 1);
    // The boss beaten while the panel was open does not count yet, so step 1 pays 10 and not 15.
    EXPECT_EQ(gm->gem, gems + 10);
    EXPECT_EQ(TextUnder(root, "Reward2"), "10");

    root->SetActive(false);
    root->SetActive(true);
    // Switching the panel on again recomputes the rewards: 10 + 5 = 15, and 75 for the last step.
    // Step 2 then brings the total gain to 10 + 15 = 25.
    EXPECT_EQ(TextUnder(root, "Reward2"), "15");
    EXPECT_EQ(TextUnder(root, "Reward5"), "75");
    WatchStep(root, 2);
    EXPECT_EQ(gm->gem, gems + 25);
}

// The reward is the panel's when the advertisement is granted: shown again meanwhile, after a
// boss was beaten, the panel pays its new amounts.
TEST_F(GemChainTest, AStepPaysWhatThePanelOffersWhenItsAdvertisementIsGranted) {
    engine::GameObject* root = Open(2);
    const std::int64_t gems = gm->gem;
    AdReady(kChainUnit);
    ASSERT_TRUE(Press(root, "Step1"));
    gm->bossesBeatenId.push_back("BOSS_1");
    // The panel is reopened between the press and the reward, so the step pays the new 15 although
    // 10 was on offer when it was pressed.
    root->SetActive(false);
    root->SetActive(true);
    FinishAd(kChainUnit);
    EXPECT_EQ(gm->gem, gems + 15);
    EXPECT_EQ(PopupText(), "You got 15 <sprite name=GEM>");

    AdReady(kChainUnit);
    ASSERT_TRUE(Press(root, "Step2"));
    gm->bossesBeatenId.push_back("BOSS_2");
    root->SetActive(false);
    root->SetActive(true);
    FinishAd(kChainUnit);
    EXPECT_EQ(gm->gem, gems + 15 + 100) << "the last step: five times the new 20";
    EXPECT_EQ(chain->ChainIndex(), 0);
}

TEST_F(GemChainTest, ARewardAfterThePanelIsGoneStillPaysAndMovesTheSavedPosition) {
    engine::GameObject* root = Open(5);
    WatchStep(root, 1);
    AdReady(kChainUnit);
    ASSERT_TRUE(Press(root, "Step2"));
    // The panel goes while its advertisement is still playing. The reward must therefore be paid,
    // and the index moved from 1 to 2, without touching the destroyed panel.
    engine::DestroyImmediate(root);
    const std::int64_t gems = gm->gem;
    FinishAd(kChainUnit);
    EXPECT_EQ(gm->gem, gems + 10);
    EXPECT_EQ(StoredIndex(), 2);
    EXPECT_EQ(PopupText(), "You got 10 <sprite name=GEM>");

    root = Open(5);
    EXPECT_EQ(ActiveStep(root, 5), 3);
}

TEST_F(GemChainTest, APanelShownAgainFollowsASecondPanelsMoves) {
    engine::GameObject* first = Open(5);
    first->SetActive(false);
    engine::GameObject* second = Open(5);
    // Open points chain at the panel built last, so this is the second panel's component, not the
    // first's.
    ChainRewardAds* secondChain = chain;
    WatchStep(second, 1);
    ASSERT_EQ(secondChain->ChainIndex(), 1);
    second->SetActive(false);
    first->SetActive(true);
    // The first panel was opened at index 0 and stayed off during the move. It shows step 2 only
    // because it reads the saved index again when switched on.
    EXPECT_EQ(ActiveStep(first, 5), 2);
}

}  // namespace
