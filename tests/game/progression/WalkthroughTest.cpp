// The walkthrough screen of an area: what it shows, unlocking with gems or advertisements,
// and watching, which opens the video's web link and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Url.h"
#include "support/RecordingUrlOpener.h"
#include "engine/ui/Image.h"
#include "game/core/SaveManager.h"
#include "game/progression/ProgressionFixture.h"
#include "game/progression/WalkthroughViewUI.h"

namespace {

using game::SaveManager;
using game::WalkthroughViewUI;

using RecordingOpener = testing_support::RecordingUrlOpener;

// Two areas serve the tests: checkpoint1 with both videos, and area2 with a walkthrough but no
// treasure video. A test opens the screen for one of them, presses its buttons or calls the screen
// directly, and then reads the texts, gm's lists and the recorded links.
class WalkthroughTest : public progression_testing::ProgressionFixture {
protected:
    WalkthroughTest() {
        // The opener member is declared further down but is already constructed when this body
        // runs. From here on, a link the screen opens lands in its list, where the tests can read
        // it.
        engine::SetUrlOpener(opener);
        // A price shown is this default plus the area's own amount. checkpoint1 costs 30 for the
        // walkthrough and 50 + 5 = 55 for the treasure video; area2 costs 30 + 10 = 40.
        gm->defaultBasicWtPrice = 30;
        gm->defaultTreasureWtPrice = 50;
        checkpoint1.linkVideoWalkthrough = "https://videos.example/cp1";
        checkpoint1.linkVideoTreasureWalkthrough = "https://videos.example/cp1-treasure";
        checkpoint1.treasureWtPrice = 5;
        area2.id = "CP_2";
        area2.name = "Lorong";
        // No treasure link is set for this area, and that is what makes the screen hide the
        // treasure item.
        area2.linkVideoWalkthrough = "https://videos.example/cp2";
        area2.basicWtPrice = 10;
    }
    // The opener is global to the engine, so it is taken out again lest the next test inherit this
    // one's.
    ~WalkthroughTest() override { engine::SetUrlOpener(nullptr); }

    // The screen as "SCENE Walkthrough" has it, switched off: the area's texts, "AdsWalkthrough",
    // and per video ("Basic", "Treasure") "<kind>Area", "<kind>Ads", "<kind>Bar", "<kind>Price",
    // "Buy<kind>" under "<kind>Unlock", and "Watch<kind>"; the treasure's under "TreasureItem".
    engine::GameObject* BuildScreen() {
        engine::GameObject* root = Hidden("Walkthrough");
        screen = root->AddComponent<WalkthroughViewUI>();
        // Different counts let one video unlock while the other is still locked, although both are
        // fed by the same advertisements.
        screen->basicWtWatchAdNeeded = 3;
        screen->treasureWtWatchAdNeeded = 5;
        screen->areaTreasureTextLoc = {"UI", "walkthrough.treasureArea"};
        screen->areaCpText = AddText("AreaName", root);
        screen->watchAdsAmountText = AddText("AdsWatched", root);
        // The listeners capture this, not the screen, and read the member at the moment of the
        // press. A button therefore acts on the screen built last, so an older one should be
        // destroyed before another is built.
        AddButton("AdsWalkthrough", root)->onClick.AddSceneListener([this] { screen->PayWithAds(); });
        // Builds the same set of widgets for either video and writes them straight into the
        // screen's fields through the reference parameters. Those references are used during the
        // call alone; the listeners copy basic by value because they outlive it.
        auto entry = [&](const std::string& kind, engine::GameObject* parent, bool basic,
                         engine::Ref<engine::Text>& area, engine::Ref<engine::Text>& price,
                         engine::Ref<engine::Text>& adsText, engine::Ref<engine::Image>& bar,
                         engine::Ref<engine::GameObject>& unlock, engine::Ref<engine::GameObject>& watch) {
            area = AddText(kind + "Area", parent);
            adsText = AddText(kind + "Ads", parent);
            bar = engine::CreateObject(kind + "Bar", parent)->AddComponent<engine::Image>();
            unlock = engine::CreateObject(kind + "Unlock", parent);
            // The buy button sits inside the unlock group, and the price inside the button, so
            // switching off the group hides both.
            engine::Button* buy = AddButton("Buy" + kind, unlock.Get());
            buy->onClick.AddSceneListener([this, basic] { screen->PayWithGem(basic); });
            price = AddText(kind + "Price", &buy->gameObject());
            // The watch button hangs beside the unlock group, not in it, so it can appear while
            // the group is hidden.
            engine::Button* watchButton = AddButton("Watch" + kind, parent);
            watchButton->onClick.AddSceneListener([this, basic] { screen->OnClickWatch(basic); });
            watch = &watchButton->gameObject();
        };
        entry("Basic", root, true, screen->basicWtAreaText, screen->basicWtGemPriceText,
              screen->basicWtWatchAdNeededText, screen->basicWtWatchAdProgressBar, screen->basicWtUnlockGroupBtn,
              screen->basicWtWatchBtn);
        // Everything of the treasure video goes under this object, so an area without one hides
        // the lot with a single switch.
        engine::GameObject* item = engine::CreateObject("TreasureItem", root);
        screen->treasureWtItem = item;
        entry("Treasure", item, false, screen->treasureWtAreaText, screen->treasureWtGemPriceText,
              screen->treasureWtWatchAdNeededText, screen->treasureWtWatchAdProgressBar,
              screen->treasureWtUnlockGroupBtn, screen->treasureWtWatchBtn);
        return root;
    }
    // The area must be in gm before the root is activated, because the screen takes it up as it
    // opens. A null area stands for the first checkpoint.
    engine::GameObject* Open(const game::CheckpointSo* area) {
        gm->currentCpSo = area;
        engine::GameObject* root = BuildScreen();
        root->SetActive(true);
        return root;
    }
    float Fill(engine::GameObject* root, const std::string& kind) {
        return FindUnder(root, kind + "Bar")->GetComponent<engine::Image>()->fillAmount();
    }
    // An advertisement must be ready before the press and finished after it to count. The
    // assertion returns from this helper alone, so a failed press skips FinishAd but the calling
    // test carries on.
    void WatchAd(engine::GameObject* root) {
        AdReady(kWalkthroughUnit);
        ASSERT_TRUE(Press(root, "AdsWalkthrough"));
        FinishAd(kWalkthroughUnit);
    }

    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    game::CheckpointSo area2;
    // Set by BuildScreen and left pointing at a dead object once that root is destroyed, so a test
    // may use it just while its latest screen exists.
    WalkthroughViewUI* screen = nullptr;
};

TEST_F(WalkthroughTest, TheScreenShowsTheAreaItWasOpenedForOrElseTheFirstCheckpoint) {
    struct Case {
        const game::CheckpointSo* opened;
        std::string name, basicPrice;
        bool treasure;
    };
    // With no area chosen, the first checkpoint adds nothing to the default walkthrough price and
    // shows 30. area2 adds its 10 and shows 40.
    for (const Case& c : {Case{nullptr, "Area Gerbang", "30 <sprite name=GEM>", true},
                          Case{&area2, "Area Lorong", "40 <sprite name=GEM>", false}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* root = Open(c.opened);
        EXPECT_EQ(TextUnder(root, "AreaName"), c.name);
        EXPECT_EQ(TextUnder(root, "BasicArea"), c.name);
        EXPECT_EQ(TextUnder(root, "BasicPrice"), c.basicPrice);
        EXPECT_EQ(TextUnder(root, "BasicAds"), "Ads 0/3");
        EXPECT_EQ(TextUnder(root, "AdsWatched"), "Iklan ditonton sebanyak: 0X");
        EXPECT_EQ(Shown(root, "TreasureItem"), c.treasure);
        EXPECT_TRUE(Shown(root, "BuyBasic"));
        EXPECT_FALSE(Shown(root, "WatchBasic"));
        if (c.treasure) {
            EXPECT_EQ(TextUnder(root, "TreasureArea"), "Area Gerbang Treasure");
            EXPECT_EQ(TextUnder(root, "TreasurePrice"), "55 <sprite name=GEM>");
            EXPECT_EQ(TextUnder(root, "TreasureAds"), "Ads 0/5");
        } else {
            // With the item hidden its texts mean nothing, so the check is that no treasure link
            // has been taken over from anywhere.
            EXPECT_TRUE(screen->treasureWtVidLink.empty());
        }
        engine::DestroyImmediate(root);
    }
}

TEST_F(WalkthroughTest, TheThirdAdvertisementUnlocksTheWalkthroughAndTheFifthTheTreasureVideo) {
    engine::GameObject* root = Open(&checkpoint1);
    Frame();
    // One counter per area feeds both bars. After the fourth advertisement the walkthrough bar is
    // held at 1, as 4/3 is more than full, while the treasure bar stands at 4/5.
    for (int watched = 1; watched <= 5; ++watched) {
        SCOPED_TRACE(watched);
        WatchAd(root);
        EXPECT_EQ(gm->CheckProgressWatchAdsWalkthrough(&checkpoint1), watched);
        EXPECT_EQ(TextUnder(root, "AdsWatched"), "Iklan ditonton sebanyak: " + std::to_string(watched) + "X");
        EXPECT_FLOAT_EQ(Fill(root, "Basic"), std::min(1.0f, watched / 3.0f));
        EXPECT_FLOAT_EQ(Fill(root, "Treasure"), watched / 5.0f);
        EXPECT_EQ(Shown(root, "WatchBasic"), watched >= 3);
        EXPECT_EQ(Shown(root, "BuyBasic"), watched < 3);
        EXPECT_EQ(Shown(root, "WatchTreasure"), watched >= 5);
    }
    // The fourth and fifth advertisements come after the walkthrough is unlocked, so this also
    // shows that the id is not added a second time.
    EXPECT_EQ(gm->unlockedWalkthroughCpId, game::IdList{"CP_1"});
    EXPECT_EQ(gm->unlockedTreasureWalkthroughCpId, game::IdList{"CP_1"});
    RunFor(0.1f);
    const auto counts = ReadBack()->Load<std::map<std::string, std::int32_t>>(SaveManager::WALKTHROUGH_PROGRESS_ADS, {});
    EXPECT_EQ(counts.at("CP_1"), 5);
}

// A video that needs no advertisements (or a count below that) shows a full bar, before and
// after one is watched, never the result of a division by the count.
TEST_F(WalkthroughTest, ABarThatNeedsNoAdvertisementsShowsFull) {
    for (const std::int32_t needed : {0, -2}) {
        SCOPED_TRACE(needed);
        engine::GameObject* root = BuildScreen();
        // The counts are replaced after the build and before the activation, since the first fill
        // is worked out when the screen opens.
        screen->basicWtWatchAdNeeded = needed;
        screen->treasureWtWatchAdNeeded = needed;
        gm->currentCpSo = &checkpoint1;
        root->SetActive(true);
        EXPECT_FLOAT_EQ(Fill(root, "Basic"), 1.0f);
        EXPECT_FLOAT_EQ(Fill(root, "Treasure"), 1.0f);
        Frame();
        // gm is not reset between the passes, so the pass with -2 opens with one advertisement
        // already counted.
        WatchAd(root);
        EXPECT_FLOAT_EQ(Fill(root, "Basic"), 1.0f);
        EXPECT_FLOAT_EQ(Fill(root, "Treasure"), 1.0f);
        engine::DestroyImmediate(root);
    }
}

TEST_F(WalkthroughTest, GemsUnlockAVideoWhenThereAreEnoughAndAnAreaWithoutTreasureSellsNoTreasureVideo) {
    engine::GameObject* root = Open(&checkpoint1);
    Frame();
    // One gem below the price of 30, the closest amount that must be refused. The gems and the
    // unlocked list have to stay as they were.
    gm->SetGem(29);
    ASSERT_TRUE(Press(root, "BuyBasic"));
    EXPECT_EQ(PopupText(), "Kurang GEM");
    EXPECT_EQ(gm->gem, 29);
    EXPECT_TRUE(gm->unlockedWalkthroughCpId.empty());

    gm->SetGem(100);
    // The purchase takes exactly 30, leaving 70, and swaps the buy button for the watch button
    // without the screen being opened again.
    ASSERT_TRUE(Press(root, "BuyBasic"));
    EXPECT_EQ(gm->gem, 70);
    EXPECT_EQ(gm->unlockedWalkthroughCpId, game::IdList{"CP_1"});
    EXPECT_TRUE(Shown(root, "WatchBasic"));
    EXPECT_FALSE(Shown(root, "BuyBasic"));
    EXPECT_TRUE(Shown(root, "BuyTreasure")) << "one video at a time";
    RunFor(0.1f);
    EXPECT_EQ(ReadBack()->Load<game::IdList>(SaveManager::UNLOCKED_WALKTHROUGH_CP, {}), game::IdList{"CP_1"});

    engine::DestroyImmediate(root);
    root = Open(&area2);
    // The treasure item is hidden here, so the purchase is asked for directly. The 70 gems would
    // cover the default price of 50, so the refusal cannot come from a shortage.
    screen->PayWithGem(false);
    EXPECT_EQ(gm->gem, 70);
    EXPECT_TRUE(gm->unlockedTreasureWalkthroughCpId.empty());
}

TEST_F(WalkthroughTest, AVideoAlreadyUnlockedIsNotSoldAgain) {
    struct Case {
        const char* name;
        bool basic;
        bool boughtHere;  // else unlocked before the screen was opened
        const char* logged;
    };
    const Case cases[] = {
        {"walkthrough unlocked earlier", true, false, "the walkthrough video is already unlocked"},
        {"treasure video unlocked earlier", false, false, "the treasure walkthrough video is already unlocked"},
        {"walkthrough just bought here", true, true, "the walkthrough video is already unlocked"},
        {"treasure video just bought here", false, true, "the treasure walkthrough video is already unlocked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference to the list inside gm, so that the checks below see the change a purchase
        // makes. It is bound before the lists are cleared and stays valid through that.
        game::IdList& unlocked = c.basic ? gm->unlockedWalkthroughCpId : gm->unlockedTreasureWalkthroughCpId;
        // gm lives through all four cases, so the unlock left by the previous one is removed
        // first.
        gm->unlockedWalkthroughCpId.clear();
        gm->unlockedTreasureWalkthroughCpId.clear();
        if (!c.boughtHere) unlocked = {"CP_1"};
        gm->SetGem(1000);
        engine::GameObject* root = Open(&checkpoint1);
        Frame();
        if (c.boughtHere) {
            ASSERT_TRUE(Press(root, c.basic ? "BuyBasic" : "BuyTreasure"));
            ASSERT_EQ(unlocked, game::IdList{"CP_1"});
        }
        const std::int64_t gems = gm->gem;
        // Cleared after the first purchase, so the single message counted below can come from the
        // repeated attempt alone.
        log.Clear();

        screen->PayWithGem(c.basic);  // as a press that still reaches the hidden buy button
        EXPECT_EQ(gm->gem, gems);
        EXPECT_EQ(unlocked, game::IdList{"CP_1"});
        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_TRUE(Shown(root, c.basic ? "WatchBasic" : "WatchTreasure"));
        engine::DestroyImmediate(root);
    }
}

TEST_F(WalkthroughTest, WatchingOpensExactlyTheUnlockedVideosLinkAndALockedOneOnlySaysSo) {
    engine::GameObject* root = Open(&checkpoint1);
    Frame();
    EXPECT_FALSE(Shown(root, "WatchBasic")) << "a locked video offers no watch button";
    // The watch button is hidden while the video is locked, so the screen is called directly, as
    // it is for the treasure video below.
    screen->OnClickWatch(true);
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_EQ(PopupText(), "Video Walkthrough belom di-Unlock Coy.\nTonton itu Adsnya atau Beli pakai GEM!");
    screen->OnClickWatch(false);
    EXPECT_TRUE(opener->opened.empty());

    gm->SetGem(100);
    ASSERT_TRUE(Press(root, "BuyBasic"));
    ASSERT_TRUE(Press(root, "WatchBasic"));
    // Comparing the whole list shows that one link was opened, that it was the walkthrough's and
    // not the treasure's, and that the two earlier attempts added nothing.
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://videos.example/cp1"});
}

TEST_F(WalkthroughTest, AnUnlockedVideoWithNoLinkOrAnotherKindOfLinkOpensNothing) {
    for (const std::string link : {"", "javascript:alert(1)", "file:///etc/passwd"}) {
        SCOPED_TRACE(link);
        // The link is changed before the screen opens, and the video is unlocked too, so the watch
        // button is there to press and the link alone decides the outcome.
        area2.linkVideoWalkthrough = link;
        gm->unlockedWalkthroughCpId = {"CP_2"};
        log.Clear();
        engine::GameObject* root = Open(&area2);
        Frame();
        ASSERT_TRUE(Press(root, "WatchBasic"));
        // The record is never cleared between the passes, so it must stay empty over the three
        // links.
        EXPECT_TRUE(opener->opened.empty());
        // An empty link is stopped by the screen with its own message. The other two get as far as
        // the engine's URL call, which refuses their kind.
        EXPECT_TRUE(link.empty() ? log.Contains("has no walkthrough link; nothing opens")
                                 : log.Contains("OpenURL: refused"));
        engine::DestroyImmediate(root);
    }
}

TEST_F(WalkthroughTest, WithNoAdvertisementReadyAPressCountsAndUnlocksNothing) {
    // One short of the three needed, so a single wrongly counted press would unlock the
    // walkthrough and show up below.
    gm->walkthroughAdsProgresses["CP_1"] = 2;
    engine::GameObject* root = Open(&checkpoint1);
    Frame();
    ASSERT_TRUE(Press(root, "AdsWalkthrough"));
    FinishAd(kWalkthroughUnit);  // a reward of a show that never happened
    // AdReady was not called, so the press found nothing to show, and the reward that follows has
    // no show to belong to.
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_EQ(gm->CheckProgressWatchAdsWalkthrough(&checkpoint1), 2);
    EXPECT_TRUE(gm->unlockedWalkthroughCpId.empty());
    EXPECT_EQ(TextUnder(root, "AdsWatched"), "Iklan ditonton sebanyak: 2X");
    EXPECT_TRUE(Shown(root, "BuyBasic"));

    // The press left nothing pending: the next advertisement counts once.
    WatchAd(root);
    EXPECT_EQ(gm->CheckProgressWatchAdsWalkthrough(&checkpoint1), 3);
    EXPECT_EQ(gm->unlockedWalkthroughCpId, game::IdList{"CP_1"});
}

TEST_F(WalkthroughTest, AnAdvertisementThatEndsAfterTheScreenIsGoneStillCountsAndUnlocks) {
    gm->walkthroughAdsProgresses["CP_1"] = 2;
    engine::GameObject* root = Open(&checkpoint1);
    Frame();
    AdReady(kWalkthroughUnit);
    ASSERT_TRUE(Press(root, "AdsWalkthrough"));
    // The screen goes while the advertisement is still running. The reward has to reach gm without
    // it, taking the count from 2 to 3 and unlocking the walkthrough.
    engine::DestroyImmediate(root);
    FinishAd(kWalkthroughUnit);
    EXPECT_EQ(gm->CheckProgressWatchAdsWalkthrough(&checkpoint1), 3);
    EXPECT_EQ(gm->unlockedWalkthroughCpId, game::IdList{"CP_1"});

    // A screen built afterwards shows the unlock from gm's list, though it took no part in earning
    // it.
    root = Open(&checkpoint1);
    EXPECT_TRUE(Shown(root, "WatchBasic"));
}

}  // namespace
