// The life refill window: what it shows when opened, paying with gems, watching an
// advertisement, and the presses that would pay for nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/LocalAdService.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/progression/CurrencyDisplaysFixture.h"
#include "game/progression/TimerRechargeLifeText.h"
#include "game/services/AdsManager.h"

namespace {

using engine::LocalAdService;

class RefillWindowTest : public progression_testing::CurrencyDisplaysFixture {
protected:
    void Press(const std::string& name) {
        engine::GameObject* go = FindUnder(Window(), name);
        ASSERT_NE(go, nullptr) << name;
        ASSERT_TRUE(go->GetComponent<engine::Button>()->Click()) << name;
    }
    void Open() {
        ui->ShowRechargeLifeUI();
        Frame();
    }
    // The built-in service and the three placements, with an advertisement loaded.
    void StartAds() {
        ads = world().AddSystem(std::make_unique<LocalAdService>());
        MakeAdsManager();
        RunFor(1.2f);
        ASSERT_TRUE(ads->IsReady("u_refill"));
    }

    // One life left and 15 gems: the 20-gem refill only says the gems are short; with 50 gems
    // it fills the lives and takes 20.
    void PayShortThenEnough() {
        Press("ButtonRefillGem");
        EXPECT_TRUE(PopupShown());
        EXPECT_EQ(PopupText(), "Kurang GEM");
        EXPECT_EQ(gm->life, 1);
        EXPECT_EQ(gm->gem, 15);

        gm->SetGem(50);
        Press("ButtonRefillGem");
        EXPECT_EQ(gm->life, 5);
        EXPECT_EQ(gm->gem, 30);
    }

    LocalAdService* ads = nullptr;
};

TEST_F(RefillWindowTest, OpeningShowsLivesPriceCapAndRechargeTime) {
    gm->SetLife(2);
    gm->SetGem(12345);
    Open();
    EXPECT_EQ(TextOf("RechargeLifeCount"), "2");
    EXPECT_EQ(TextOf("RechargeLifePrice"), "Refill 20 <sprite name=GEM>");
    EXPECT_EQ(Refill()->curRechageLifePrice, 20);
    EXPECT_EQ(Refill()->maxLifeCap, "5");
    EXPECT_EQ(Refill()->lifeRechargeTime, "300");
    EXPECT_EQ(TextOf("RechargeLifeCapText"), "Lives fill up to 5.");
    EXPECT_EQ(TextOf("RechargeLifeTimeText"), "One life comes back every 300 seconds.");

    // Texts are recomputed at each opening, not while open.
    gm->defaultLifeMaxCapacity = 1000;
    gm->SetLife(3);
    EXPECT_EQ(TextOf("RechargeLifeCount"), "2");
    Press("ButtonCloseRechargeLife");
    EXPECT_FALSE(Window()->activeSelf());
    Open();
    EXPECT_EQ(TextOf("RechargeLifeCount"), "3");
    EXPECT_EQ(TextOf("RechargeLifePrice"), "Refill 2,010 <sprite name=GEM>");
    EXPECT_EQ(TextOf("RechargeLifeCapText"), "Lives fill up to 1,000.");
}

// The window draws in order: lives, price, cap, recharge time, price text. A missing part
// stops what comes after it, and what came before is drawn.
TEST_F(RefillWindowTest, AMissingPartOfTheWindowStopsOnlyWhatIsDrawnAfterIt) {
    gm->SetLife(2);
    struct Case {
        const char* missing;
        std::function<void(game::RechargeLifeUI&)> remove;
        bool lives;  // the count drawn, the price and the cap worked out
        bool cap;    // the cap description drawn, the recharge time worked out
    };
    const std::vector<Case> cases = {
        {"life count text", [](game::RechargeLifeUI& w) { w.curLifeAmountText = nullptr; }, false, false},
        {"life cap description", [](game::RechargeLifeUI& w) { w.descMaxLifeCapTextLoc = nullptr; }, true, false},
        {"recharge time description", [](game::RechargeLifeUI& w) { w.descRechargeTimeNeededTextLoc = nullptr; }, true,
         true},
        {"price text", [](game::RechargeLifeUI& w) { w.rechargePriceText = nullptr; }, true, true},
    };
    game::RechargeLifeUI& window = *Refill();
    engine::Text* lives = window.curLifeAmountText.Get();
    engine::Text* price = window.rechargePriceText.Get();
    engine::LocalizedText* cap = window.descMaxLifeCapTextLoc.Get();
    engine::LocalizedText* time = window.descRechargeTimeNeededTextLoc.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        Window()->SetActive(false);
        window.curLifeAmountText = lives;
        window.rechargePriceText = price;
        window.descMaxLifeCapTextLoc = cap;
        window.descRechargeTimeNeededTextLoc = time;
        lives->text = price->text = "old";
        window.curRechageLifePrice = -1;
        window.maxLifeCap = window.lifeRechargeTime = "old";
        c.remove(window);
        log.Clear();
        Open();
        EXPECT_TRUE(log.Contains("the window has no " + std::string(c.missing) + "; the rest is not redrawn"));
        EXPECT_EQ(lives->text, c.lives ? "2" : "old");
        EXPECT_EQ(window.curRechageLifePrice, c.lives ? 20 : -1);
        EXPECT_EQ(window.maxLifeCap, c.lives ? "5" : "old");
        EXPECT_EQ(window.lifeRechargeTime, c.cap ? "300" : "old");
        EXPECT_EQ(price->text, "old") << "drawn last";
    }
}

TEST_F(RefillWindowTest, PayingWithGemsFillsToTheCapOnceAndAShortBalanceOnlySaysSo) {
    gm->SetLife(1);
    gm->SetGem(15);
    Open();
    PayShortThenEnough();
    EXPECT_EQ(TextOf("RechargeLifeCount"), "1") << "the window is not redrawn while open";

    Press("ButtonRefillGem");  // a second press at the cap
    EXPECT_EQ(gm->gem, 30);
    EXPECT_TRUE(log.Contains("lives are at the cap; the refill with gems does nothing"));
}

// A window that could not draw its price still charges it: 10 + 2 x 5 gems.
TEST_F(RefillWindowTest, APayPressBeforeThePriceWasWorkedOutPaysThePriceOfThatMoment) {
    gm->SetLife(1);
    gm->SetGem(15);
    Refill()->curLifeAmountText.Reset();  // the first part drawn: nothing after it is
    Open();
    ASSERT_TRUE(log.Contains("the window has no life count text"));
    PayShortThenEnough();
}

TEST_F(RefillWindowTest, NeitherRefillDoesAnythingAtTheCapOrWithUnlimitedLives) {
    StartAds();
    struct Case {
        const char* name;
        std::int64_t lives;
        bool unlimited;
    };
    for (const Case& c : {Case{"at the cap", 5, false}, Case{"unlimited", 2, true}}) {
        SCOPED_TRACE(c.name);
        gm->SetLife(c.lives);
        gm->SetGem(100);
        gm->unlockedUnlimitedLife = c.unlimited;
        Open();
        Press("ButtonRefillGem");
        Press("ButtonRefillAd");
        RunFor(6.0f);
        EXPECT_EQ(gm->gem, 100);
        EXPECT_EQ(gm->life, c.lives);
        EXPECT_FALSE(ads->IsShowing());
        EXPECT_TRUE(ads->IsReady("u_refill")) << "no advertisement was spent";
    }
}

TEST_F(RefillWindowTest, AWatchedAdvertisementFillsLivesAtNoCostAndHidesTheCountdown) {
    StartAds();
    engine::GameObject* timerObject = engine::CreateObject("LifeTimer");
    auto* timerText = timerObject->AddComponent<engine::Text>();
    timerObject->AddComponent<game::TimerRechargeLifeText>();
    Frame();
    gm->SetLife(2);
    ASSERT_TRUE(timerText->enabled());
    int watches = 0;
    gm->onWatchRwdAds.AddListener([&] { ++watches; });

    Open();
    engine::Time::timeScale = 0.0f;  // the game is paused behind the window
    Press("ButtonRefillAd");
    Press("ButtonRefillAd");  // the advertisement is playing: nothing more
    RunFor(4.9f);
    EXPECT_EQ(gm->life, 2);
    RunFor(0.3f);
    EXPECT_EQ(gm->life, 5);
    EXPECT_EQ(gm->gem, 20);
    EXPECT_EQ(watches, 1);
    EXPECT_FALSE(timerText->enabled());
    EXPECT_TRUE(timerObject->activeSelf());
    EXPECT_EQ(TextOf("RechargeLifeCount"), "2") << "still the count it opened with";
}

TEST_F(RefillWindowTest, AnAdvertisementThatFailsChangesNothing) {
    StartAds();
    gm->SetLife(2);
    Open();
    ads->SetOutcome(LocalAdService::Outcome::Fail);
    Press("ButtonRefillAd");
    RunFor(8.0f);
    EXPECT_EQ(gm->life, 2);
    EXPECT_EQ(gm->gem, 20);
    Press("ButtonRefillAd");  // nothing loaded now
    RunFor(6.0f);
    EXPECT_EQ(gm->life, 2);
}

// The advertisement was watched: its reward fills the lives though the window went while it
// played, and nothing of the window is reached (ASan would see it).
TEST_F(RefillWindowTest, ARewardAfterTheWindowIsGoneStillRefillsTheLives) {
    StartAds();
    gm->SetLife(2);
    Open();
    Press("ButtonRefillAd");
    engine::Destroy(Window());
    Frame();
    ASSERT_FALSE(ui->rechargeLifeUI);
    EXPECT_EQ(gm->life, 2) << "the advertisement is still playing";
    RunFor(5.5f);
    EXPECT_EQ(gm->life, 5);
    ui->ShowRechargeLifeUI();
    EXPECT_TRUE(log.Contains("UIManager: no life refill window"));
}

}  // namespace
