// The rewarded placements and their manager: retries, shows, rewards paid once and only to the
// placement that showed, and the service started with the build's settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/LocalAdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Time.h"
#include "game/core/ProgressFixture.h"
#include "game/services/AdsManager.h"
#include "game/services/BaseAdRewarded.h"
#include "game/services/FakeAdService.h"

namespace {

using engine::Time;
using game::AdsManager;
using game::BaseAdRewarded;
using services_testing::FakeAdService;
using testing_support::kFrame;

// A screen whose reward callback must die with it.
class OfferScreen : public engine::Component {
public:
    int paid = 0;
    void Pay() { ++paid; }
};

// No advertising service exists until a test calls UseFake or UseLocal, so a test that calls
// neither covers the case without one.
class RewardedAdsTest : public core_testing::ProgressFixture {
protected:
    // The managers have to exist before gm can be listened to. The listener counts each watch the
    // game is told of, separately from the reward callbacks, so a test can tell a paid reward from
    // a counted watch.
    RewardedAdsTest() {
        MakeManagers();
        StartAndSettle();
        gm->onWatchRwdAds.AddListener([this] { ++watches; });
    }

    // The world takes ownership of the service; the reference stays good for as long as that world
    // lives.
    FakeAdService& UseFake() { return *world().AddSystem(std::make_unique<FakeAdService>()); }
    engine::LocalAdService& UseLocal() { return *world().AddSystem(std::make_unique<engine::LocalAdService>()); }

    // An empty unit leaves the component's own default id in place. Without an object to sit on,
    // the placement gets one of its own, so that destroying it leaves the other placements alone.
    BaseAdRewarded* Placement(const std::string& unit, engine::GameObject* on = nullptr) {
        if (on == nullptr) on = engine::CreateObject("Ad " + unit);
        auto* ad = on->AddComponent<BaseAdRewarded>();
        if (!unit.empty()) ad->adUnitId = unit;
        return ad;
    }
    // Counts its runs into `runs`.
    static BaseAdRewarded::RewardAction Counter(int& runs) {
        // The counter is captured by reference, so it must outlive the placement's use of the
        // callback. The tests pass locals declared before the show.
        return [&runs] { ++runs; };
    }

    // A placement of unit "u" whose show is playing, its reward counted into `runs`; the
    // load requests so far are forgotten.
    BaseAdRewarded* ShowingPlacement(FakeAdService& ads, int& runs) {
        BaseAdRewarded* ad = Placement("u");
        ad->InitializeRewardedAds();
        // The fake has to be told by hand that the unit is ready; without this the show would be
        // refused and no callback stored.
        ads.ready.insert("u");
        ad->ShowRewardedAd(Counter(runs));
        ads.loads.clear();
        return ad;
    }

    // The fields are filled in after the component is added, which works because the manager reads
    // them on its first frame. No frame may run before this returns.
    AdsManager* MakeAdsManager(const std::string& chain, const std::string& walkthrough, const std::string& refill) {
        engine::GameObject* go = engine::CreateObject("AdsManager");
        auto* manager = go->AddComponent<AdsManager>();
        manager->serviceKey = std::string(86, 'k');
        manager->userId = "org.duskfall.test";
        manager->adRwdChainGem = Placement(chain, go);
        manager->adRwdWalkthrough = Placement(walkthrough, go);
        manager->adRwdRefillLife = Placement(refill, go);
        return manager;
    }

    int watches = 0;
};

// The delay doubles with each failure, 2 to the power of the attempt, and stops growing at 64 s:
// attempts 1 to 6 give 2, 4, 8, 16, 32 and 64, and the seventh gives 64 again. The attempt count
// itself goes on to 7.
TEST_F(RewardedAdsTest, FailedLoadsAreRetriedAfterAGrowingDelayThatStartsAgainAfterASuccess) {
    FakeAdService& ads = UseFake();
    BaseAdRewarded* ad = Placement("u");
    ad->InitializeRewardedAds();
    ASSERT_EQ(ads.LoadedUnits(), std::vector<std::string>{"u"});

    // Seconds from a failure to the next load request.
    auto failAndMeasure = [&]() -> double {
        const std::size_t before = ads.loads.size();
        const double failedAt = Time::time;
        ads.onLoadFailed.Invoke("u");
        // The limit lies above the longest delay of 64 s. If no retry comes, the -1 matches none
        // of the expected delays, so the caller's check fails instead of the loop running on.
        if (!RunUntil([&] { return ads.loads.size() > before; }, 70.0f)) return -1.0;
        EXPECT_EQ(ads.loads.size(), before + 1) << "one retry per failure";
        return ads.loads.back().gameTime - failedAt;
    };
    // Game time moves in whole frames, so a retry can come up to about a frame off its exact
    // delay.
    for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) EXPECT_NEAR(failAndMeasure(), expected, 1.5 * kFrame);
    EXPECT_EQ(ad->retryAttempt, 7);
    EXPECT_FALSE(ad->isLoaded);

    ads.onLoaded.Invoke("u");
    EXPECT_TRUE(ad->isLoaded);
    EXPECT_EQ(ad->retryAttempt, 0);
    // The success put the attempt back to 0, so the next failure is again the first and waits 2 s,
    // not 64.
    EXPECT_NEAR(failAndMeasure(), 2.0, 1.5 * kFrame);
}

TEST_F(RewardedAdsTest, TheRetryIsADelayedCallOfThePlacementThatEndsWithIt) {
    FakeAdService& ads = UseFake();
    BaseAdRewarded* ad = Placement("u");
    BaseAdRewarded* other = Placement("v");
    ad->InitializeRewardedAds();
    other->InitializeRewardedAds();
    ads.loads.clear();

    // Every placement hears the service's events, whichever unit they are about, and has to
    // compare the unit with its own.
    ads.onLoadFailed.Invoke("u");
    EXPECT_TRUE(ad->IsInvoking());
    EXPECT_FALSE(other->IsInvoking()) << "another unit's failure is not this placement's";
    EXPECT_EQ(other->retryAttempt, 0);

    Time::timeScale = 0.0f;
    // The first retry is due after 2 s of game time, so 3 s would be enough to see it if the
    // stopped clock did not hold it back.
    RunFor(3.0f);
    EXPECT_TRUE(ads.loads.empty()) << "game time: it waits while the game is stopped";
    Time::timeScale = 1.0f;

    // The retry is still pending here. As a delayed call of the component it goes with its object,
    // and running past the 2 s shows that nothing is requested.
    engine::Destroy(&ad->gameObject());
    RunFor(3.0f);
    EXPECT_TRUE(ads.loads.empty()) << "a destroyed placement retries nothing";
}

// The unit was requested but never became ready. The show must leave no callback behind, or a
// reward reported later would pay for an advertisement nobody saw.
TEST_F(RewardedAdsTest, AShowWithNothingReadyStoresNothingAndPaysNothing) {
    FakeAdService& ads = UseFake();
    BaseAdRewarded* ad = Placement("u");
    ad->InitializeRewardedAds();
    int runs = 0;
    ad->ShowRewardedAd(Counter(runs));
    EXPECT_TRUE(ads.shows.empty());
    EXPECT_FALSE(ad->rewardAction);
    EXPECT_FALSE(ad->IsAwaitingReward());
    ads.onRewardReceived.Invoke("u");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(watches, 0);
}

TEST_F(RewardedAdsTest, AWatchPaysOnceCountsOnceAndAsksForTheNextAdvertisement) {
    FakeAdService& ads = UseFake();
    int runs = 0;
    BaseAdRewarded* ad = ShowingPlacement(ads, runs);
    EXPECT_EQ(ads.shows, std::vector<std::string>{"u"});

    ads.onDisplayed.Invoke("u");
    ads.onClicked.Invoke("u");
    ads.onRevenuePaid.Invoke("u");
    EXPECT_EQ(runs, 0);
    // Being displayed, clicked or paid for by the advertiser neither runs the reward nor requests
    // a load; both wait for the reward event.
    EXPECT_TRUE(ads.loads.empty());

    ads.onRewardReceived.Invoke("u");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(watches, 1);
    EXPECT_FALSE(ad->rewardAction) << "cleared once run";
    EXPECT_EQ(ads.loads.size(), 1u);

    ads.onRewardReceived.Invoke("u");  // a second report of the same watch
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(watches, 1);
    ads.onHidden.Invoke("u");
    // One request came from the reward and one from the hide. The repeated reward report in
    // between added none, or this would be 3.
    EXPECT_EQ(ads.loads.size(), 2u) << "the hide asks again";
}

// The failure asks for another advertisement but leaves the callback stored. A later show replaces
// it, as the next test checks for two shows in a row.
TEST_F(RewardedAdsTest, AFailedDisplayOnlyAsksAgainAndPaysNothing) {
    FakeAdService& ads = UseFake();
    int runs = 0;
    BaseAdRewarded* ad = ShowingPlacement(ads, runs);
    ads.onDisplayFailed.Invoke("u");
    EXPECT_EQ(ads.loads.size(), 1u);
    EXPECT_TRUE(ad->rewardAction) << "the callback stays pending";
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(watches, 0);
}

TEST_F(RewardedAdsTest, ASecondShowBeforeTheRewardReplacesTheCallback) {
    FakeAdService& ads = UseFake();
    // Keeps the unit ready after a show, so the second show goes through without a load in
    // between.
    ads.staysReady = true;
    BaseAdRewarded* ad = Placement("u");
    ad->InitializeRewardedAds();
    ads.ready.insert("u");
    int first = 0, second = 0;
    ad->ShowRewardedAd(Counter(first));
    ad->ShowRewardedAd(Counter(second));
    ads.onRewardReceived.Invoke("u");
    // A placement holds a single callback, so the first is dropped unpaid and the one reward
    // counts as one watch.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(watches, 1);
}

TEST_F(RewardedAdsTest, ARewardOfOneUnitNeverPaysAnotherPlacementsCallback) {
    FakeAdService& ads = UseFake();
    BaseAdRewarded* chain = Placement("chain");
    BaseAdRewarded* walkthrough = Placement("walk");
    chain->InitializeRewardedAds();
    walkthrough->InitializeRewardedAds();
    ads.ready = {"chain", "walk"};
    int walkRuns = 0;
    walkthrough->ShowRewardedAd(Counter(walkRuns));

    // Both placements are ready and hear this event, but chain was never shown and walk is a
    // different unit, so neither pays nor counts a watch.
    ads.onRewardReceived.Invoke("chain");
    EXPECT_EQ(walkRuns, 0);
    EXPECT_EQ(watches, 0) << "the chain placement showed nothing";
    ads.onRewardReceived.Invoke("walk");
    EXPECT_EQ(walkRuns, 1);
    EXPECT_EQ(watches, 1);
}

// With equal ids the unit cannot tell the placements apart. What decides is whether a placement is
// waiting for the reward of its own show: b stopped waiting when its advertisement was hidden,
// although its callback is still stored.
TEST_F(RewardedAdsTest, PlacementsSharingAUnitPayOnlyTheRewardOfTheirOwnShow) {
    FakeAdService& ads = UseFake();
    ads.staysReady = true;
    BaseAdRewarded* a = Placement("");  // both keep the placeholder unit
    BaseAdRewarded* b = Placement("");
    ASSERT_EQ(a->adUnitId, BaseAdRewarded::kPlaceholderAdUnitId);
    a->InitializeRewardedAds();
    b->InitializeRewardedAds();
    ads.ready.insert(a->adUnitId);
    int aRuns = 0, bRuns = 0;
    b->ShowRewardedAd(Counter(bRuns));
    ads.onHidden.Invoke(b->adUnitId);  // closed before its reward: b's callback stays stored

    a->ShowRewardedAd(Counter(aRuns));
    ads.onRewardReceived.Invoke(a->adUnitId);
    EXPECT_EQ(aRuns, 1);
    EXPECT_EQ(bRuns, 0);
    EXPECT_EQ(watches, 1) << "one watch, counted once";
}

TEST_F(RewardedAdsTest, ARewardAfterItsScreenIsGoneDoesNothingButTheWatchStillCounts) {
    FakeAdService& ads = UseFake();
    BaseAdRewarded* ad = Placement("u");
    ad->InitializeRewardedAds();
    ads.ready.insert("u");
    auto* screen = engine::CreateObject("Offer")->AddComponent<OfferScreen>();
    // The weak callback holds the screen without keeping it alive. The stored action is itself
    // still there after the screen is gone, so the placement runs and clears it as usual, and just
    // the call to Pay falls away.
    ad->ShowRewardedAd(engine::WeakCallback(screen, &OfferScreen::Pay));
    engine::Destroy(&screen->gameObject());
    // Lets the destruction take effect before the reward arrives.
    Frame();
    ads.onRewardReceived.Invoke("u");
    EXPECT_EQ(watches, 1);
    EXPECT_FALSE(ad->rewardAction);
}

TEST_F(RewardedAdsTest, TheManagerStartsTheServiceAndThenThePlacementsInOrder) {
    FakeAdService& ads = UseFake();
    AdsManager* manager = MakeAdsManager("chain", "walk", "refill");
    EXPECT_EQ(AdsManager::Instance.Get(), manager);
    EXPECT_EQ(ads.initializeCalls, 0) << "it starts on its first frame";
    Frame();
    EXPECT_EQ(ads.key, std::string(86, 'k'));
    EXPECT_EQ(ads.user, "org.duskfall.test");
    EXPECT_EQ(ads.initializeCalls, 1);
    EXPECT_TRUE(ads.loads.empty()) << "the placements wait for the service";

    ads.RaiseInitialized();
    EXPECT_EQ(ads.LoadedUnits(), (std::vector<std::string>{"chain", "walk", "refill"}));
    // A service may report its start more than once. A second round of starting the placements
    // would show up as six requests.
    ads.RaiseInitialized();
    EXPECT_EQ(ads.loads.size(), 3u) << "the placements start once";

    // A later copy goes, the first stays.
    engine::GameObject* copy = engine::CreateObject("AdsManager copy");
    copy->AddComponent<AdsManager>();
    // On this frame the copy has to give way without replacing Instance and without starting the
    // service a second time.
    Frame();
    EXPECT_EQ(AdsManager::Instance.Get(), manager);
    EXPECT_EQ(manager->gameObject().scene(), &world().persistentScene());
    EXPECT_EQ(ads.initializeCalls, 1);
}

TEST_F(RewardedAdsTest, TheManagerReportsSharedAndPlaceholderUnitsWithoutNamingThem) {
    UseFake();
    // The empty unit keeps the placeholder id, so one setup produces both warnings: two placements
    // with the same id and one with none of its own.
    MakeAdsManager("secret_shared", "secret_shared", "");
    Frame();
    EXPECT_TRUE(log.Contains("adRwdChainGem and adRwdWalkthrough share one ad unit"));
    EXPECT_TRUE(log.Contains("adRwdRefillLife has no ad unit of its own (placeholder id)"));
    // Log lines may name the fields that hold the settings but not their values, so each line is
    // searched for the shared unit and for the key.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("secret_shared"), std::string::npos) << line;
        EXPECT_EQ(line.find(std::string(86, 'k')), std::string::npos) << line;
    }
}

TEST_F(RewardedAdsTest, WithoutAServiceTheManagerAndPlacementsStayIdle) {
    AdsManager* manager = MakeAdsManager("chain", "walk", "refill");
    Frame();
    EXPECT_TRUE(log.Contains("AdsManager: no advertising service; rewarded advertisements are off"));
    int runs = 0;
    manager->adRwdRefillLife->ShowRewardedAd(Counter(runs));
    manager->adRwdRefillLife->InitializeRewardedAds();
    // Both the show and the start before this found no service, yet the placement logged a single
    // line.
    EXPECT_EQ(log.Count("no advertising service; the placement stays idle"), 1) << "said once";
    EXPECT_EQ(runs, 0);
}

TEST_F(RewardedAdsTest, WithTheBuiltInServiceOneWatchPaysOneOfferWhileThreePlacementsAreLive) {
    engine::LocalAdService& service = UseLocal();
    AdsManager* manager = MakeAdsManager("u_chain", "u_walk", "u_refill");
    // The built-in service needs about a second to load, and the manager starts it on the first
    // frame, so 1.2 s leaves all three units ready.
    RunFor(1.2f);
    for (const char* unit : {"u_chain", "u_walk", "u_refill"}) EXPECT_TRUE(service.IsReady(unit)) << unit;

    int chainRuns = 0, refillRuns = 0;
    manager->adRwdChainGem->ShowRewardedAd(Counter(chainRuns));
    // The reward comes about five seconds into the show. The 1.1 s run afterwards then covers the
    // one-second load of the next advertisement.
    RunFor(5.1f);
    EXPECT_EQ(chainRuns, 1);
    EXPECT_EQ(watches, 1);
    RunFor(1.1f);
    EXPECT_TRUE(service.IsReady("u_chain")) << "the next advertisement is loaded";

    // While the game is stopped the advertisement still plays and pays.
    Time::timeScale = 0.0f;
    manager->adRwdRefillLife->ShowRewardedAd(Counter(refillRuns));
    RunFor(5.1f);
    EXPECT_EQ(refillRuns, 1);
    EXPECT_EQ(chainRuns, 1);
    EXPECT_EQ(watches, 2);
    EXPECT_FALSE(manager->adRwdWalkthrough->IsAwaitingReward());
}

TEST_F(RewardedAdsTest, WithTheBuiltInServiceFailingLoadsKeepRetryingUntilItSucceeds) {
    engine::LocalAdService& service = UseLocal();
    service.SetOutcome(engine::LocalAdService::Outcome::Fail);
    AdsManager* manager = MakeAdsManager("u_chain", "u_walk", "u_refill");
    // A load takes 1 s to fail and the waits are 2, 4 and 8 s: the first fails at 1 s, the second
    // at 1 + 2 + 1 = 4 s, the third at 4 + 4 + 1 = 9 s. The fourth request is due at 9 + 8 = 17 s,
    // so the outcome can be changed at 10 s without touching a load under way.
    RunFor(10.0f);  // fails at 1 s, 4 s, 9 s
    EXPECT_EQ(manager->adRwdRefillLife->retryAttempt, 3);
    service.SetOutcome(engine::LocalAdService::Outcome::Succeed);
    // Ends at 19.5 s, after the load that completes at 18 s. That success sets the attempts back
    // to 0.
    RunFor(9.5f);  // retried at 17 s, loaded at 18 s
    EXPECT_TRUE(service.IsReady("u_refill"));
    EXPECT_EQ(manager->adRwdRefillLife->retryAttempt, 0);
    EXPECT_TRUE(manager->adRwdRefillLife->isLoaded);
}

}  // namespace
