// The built-in advertising service: fills, failures, the timed show, real time, and events
// that always come in the service's own step of a later frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/LocalAdService.h"
#include "engine/support/Time.h"
#include "support/AdEventLog.h"
#include "support/WorldFixture.h"

using engine::LocalAdService;
using engine::Time;
using testing_support::kFrame;

namespace {

constexpr const char* kUnit = "unit_refill";
constexpr const char* kOther = "unit_chain";

// Puts the service into the fixture's world, so its requests are answered as Frame, RunFor or
// RunUntil step that world.
class LocalAdServiceTest : public testing_support::WorldFixture {
protected:
    // The world owns the service and this is a plain pointer to it. It has to stand before events,
    // because members are initialised in the order they are declared and events binds to *service.
    LocalAdService* service = world().AddSystem(std::make_unique<LocalAdService>());
    testing_support::AdEventLog events{*service};

    // Brings the service to its ready state and then clears the log, so a test counts only its own
    // events. A failed ASSERT leaves this helper, not the test that called it.
    void Initialized() {
        service->Initialize();
        Frame();
        ASSERT_TRUE(service->IsInitialized());
        events.Clear();
    }
    // Needs an initialised service that is set to succeed and not slow: a fill takes 1 s, within
    // the limit of 2 s, whereas a slow one takes 10 s and would time out.
    void Loaded(const std::string& unit) {
        events.Call([&] { service->Load(unit); });
        ASSERT_TRUE(RunUntil([&] { return service->IsReady(unit); }, 2.0f));
        events.Clear();
    }
};

TEST_F(LocalAdServiceTest, TheWorldFindsItsService) {
    EXPECT_EQ(engine::AdService::Current(), static_cast<engine::AdService*>(service));
}

TEST(AdServiceLookupTest, AWorldWithoutAServiceAndNoWorldFindNone) {
    // Checked twice: first with no world at all, then with a world to which no service was added.
    EXPECT_EQ(engine::AdService::Current(), nullptr);
    engine::World world;
    EXPECT_EQ(engine::AdService::Current(), nullptr);
}

TEST_F(LocalAdServiceTest, InitialisationIsReportedOnTheNextStep) {
    events.Call([&] { service->Initialize(); });
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_TRUE(events.entries.empty());
    // The request alone changes nothing; both the flag and the event come with this step.
    Frame();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(events.Names(), std::vector<std::string>{"initialized"});
}

TEST_F(LocalAdServiceTest, ALoadFillsAfterOneSecondOrTenWhenSlowAndFailsWhenToldTo) {
    struct Case {
        bool slow;
        LocalAdService::Outcome outcome;
        const char* event;
        double seconds;
    };
    const Case cases[] = {
        {false, LocalAdService::Outcome::Succeed, "loaded", 1.0},
        {true, LocalAdService::Outcome::Succeed, "loaded", 10.0},
        {false, LocalAdService::Outcome::Fail, "load failed", 1.0},
        {true, LocalAdService::Outcome::Fail, "load failed", 10.0},
    };
    Initialized();
    int n = 0;
    for (const Case& c : cases) {
        // A fresh unit for each case, since a unit that is already loaded would not load again and
        // would report nothing.
        const std::string unit = "unit_" + std::to_string(n++);
        SCOPED_TRACE(unit);
        service->SetSlow(c.slow);
        service->SetOutcome(c.outcome);
        events.Clear();
        const double start = Time::unscaledTime;
        events.Call([&] { service->Load(unit); });
        // Stops 0.1 s short of the fill time and then runs 0.2 s more, so the event must fall
        // between 0.9 and 1.1 s, or between 9.9 and 10.1 s when slow.
        RunFor(static_cast<float>(c.seconds) - 0.1f);
        EXPECT_TRUE(events.entries.empty()) << "nothing before the fill time";
        RunFor(0.2f);
        ASSERT_EQ(events.Names(), std::vector<std::string>{std::string(c.event) + " " + unit});
        // Events come only in a step, so one may be up to a frame late; the tiny extra amount
        // covers rounding.
        EXPECT_NEAR(events.entries[0].at - start, c.seconds, kFrame + 1e-6);
        EXPECT_EQ(service->IsReady(unit), c.outcome == LocalAdService::Outcome::Succeed);
    }
}

TEST_F(LocalAdServiceTest, AShowIsDisplayedPlaysFiveSecondsThenRewardsAndHides) {
    Initialized();
    Loaded(kUnit);
    const double start = Time::unscaledTime;
    events.Call([&] { service->Show(kUnit); });
    EXPECT_TRUE(events.entries.empty());
    EXPECT_FALSE(service->IsReady(kUnit)) << "the advertisement is spent by its show";
    Frame();
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"displayed unit_refill", "revenue paid unit_refill"}));
    EXPECT_TRUE(service->IsShowing());
    // With the frame before it this is still under 5 s, so no reward is due. The next 0.3 s pass
    // the mark.
    RunFor(4.8f);
    EXPECT_EQ(events.Count("reward"), 0);
    RunFor(0.3f);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"displayed unit_refill", "revenue paid unit_refill",
                                                        "reward unit_refill", "hidden unit_refill"}));
    EXPECT_NEAR(events.At("reward") - start, LocalAdService::kShowSeconds, kFrame + 1e-6);
    EXPECT_FALSE(service->IsShowing());
}

TEST_F(LocalAdServiceTest, LoadsAndShowsCountRealTimeWhileTheGameIsStopped) {
    Initialized();
    // Game time stands still from here on, so the load and the show can only finish if they count
    // unscaled time.
    Time::timeScale = 0.0f;
    const double gameTime = Time::time;
    service->Load(kUnit);
    RunFor(1.1f);
    ASSERT_TRUE(service->IsReady(kUnit));
    service->Show(kUnit);
    RunFor(5.1f);
    EXPECT_EQ(events.Count("reward"), 1);
    EXPECT_EQ(events.Count("hidden"), 1);
    EXPECT_EQ(Time::time, gameTime) << "no game time passed";
}

TEST_F(LocalAdServiceTest, AShowThatCannotPlayReportsDisplayFailedAndNoReward) {
    Initialized();
    // Nothing loaded.
    events.Call([&] { service->Show(kUnit); });
    EXPECT_TRUE(events.entries.empty());
    Frame();
    EXPECT_EQ(events.Names(), std::vector<std::string>{"display failed unit_refill"});

    // Told to fail: the loaded advertisement is spent without playing.
    Loaded(kUnit);
    // Set after Loaded, which needs a load that succeeds.
    service->SetOutcome(LocalAdService::Outcome::Fail);
    service->Show(kUnit);
    // Longer than the 5 s of a show, so a reward that came late would still be caught.
    RunFor(6.0f);
    EXPECT_EQ(events.Names(), std::vector<std::string>{"display failed unit_refill"});
    EXPECT_FALSE(service->IsReady(kUnit));
    // Back to success before the next loads, or Loaded would wait in vain.
    service->SetOutcome(LocalAdService::Outcome::Succeed);

    // Another one playing: this one waits, still loaded.
    Loaded(kUnit);
    Loaded(kOther);
    service->Show(kOther);
    Frame();
    // Drops the displayed and revenue events of unit_chain; what is left is the refused show and
    // the end of the running one.
    events.Clear();
    service->Show(kUnit);
    RunFor(6.0f);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"display failed unit_refill", "reward unit_chain",
                                                        "hidden unit_chain"}));
    EXPECT_TRUE(service->IsReady(kUnit));
}

TEST_F(LocalAdServiceTest, AListenerThatAsksAgainIsAnsweredOnALaterStepNeverInsideItsCall) {
    Initialized();
    // Every event makes the placement ask again at once, as the game's placements do.
    std::vector<std::string> during;
    bool inListener = false;
    auto askAgain = [&](const std::string& unit) {
        inListener = true;
        service->Load(unit);
        // This unit is never loaded, so each call must lead to exactly one "display failed".
        service->Show("never_loaded");
        inListener = false;
    };
    service->onRewardReceived.AddListener(askAgain);
    service->onHidden.AddListener(askAgain);
    // The flag is set only while askAgain makes its requests, so an event seen with it set was
    // raised from inside the request.
    service->onLoaded.AddListener([&](const std::string& u) { if (inListener) during.push_back(u); });
    service->onDisplayFailed.AddListener([&](const std::string& u) { if (inListener) during.push_back(u); });

    events.Call([&] { service->Load(kUnit); });
    RunFor(1.1f);
    events.Call([&] { service->Show(kUnit); });
    RunFor(5.1f);
    // The reward and the hidden event each ask for the same unit. The second request is dropped
    // silently, not reported as a failure.
    EXPECT_EQ(events.Count("load failed"), 0);
    EXPECT_EQ(events.Count("display failed"), 2) << "one per listener's show of nothing";
    // The new load starts at the end of the 5 s show and needs 1 s more; 5.1 + 1.1 = 6.2 s covers
    // both.
    RunFor(1.1f);
    EXPECT_EQ(events.Count("loaded"), 2) << "one load after the watch: the second ask was a duplicate";
    EXPECT_TRUE(during.empty());
    EXPECT_FALSE(events.AnyInsideCall());
}

TEST_F(LocalAdServiceTest, ALoadBeforeInitialisationFailsAndAUnitLoadsOneAtATime) {
    events.Call([&] { service->Load(kUnit); });
    Frame();
    EXPECT_EQ(events.Names(), std::vector<std::string>{"load failed unit_refill"});
    EXPECT_TRUE(log.Contains("before the service was initialised"));
    // Also clears the log of the failed load, so the check at the end sees only what follows.
    Initialized();
    service->Load(kUnit);
    // Asked again while the first load is still under way. In total three requests over 2.2 s give
    // a single "loaded".
    service->Load(kUnit);
    RunFor(1.1f);
    service->Load(kUnit);  // already loaded: kept as it is
    RunFor(1.1f);
    EXPECT_EQ(events.Names(), std::vector<std::string>{"loaded unit_refill"});
    EXPECT_TRUE(service->IsReady(kUnit));
    EXPECT_FALSE(service->IsReady(kOther)) << "units are apart";
}

TEST_F(LocalAdServiceTest, AClickWhilePlayingIsReported) {
    Initialized();
    Loaded(kUnit);
    service->Click();  // nothing plays: nothing to report
    service->Show(kUnit);
    Frame();
    // Wrapped in Call so that AnyInsideCall can tell whether the event came during the request
    // itself.
    events.Call([&] { service->Click(); });
    Frame();
    EXPECT_EQ(events.Count("clicked"), 1);
    EXPECT_FALSE(events.AnyInsideCall());
}

TEST_F(LocalAdServiceTest, NeitherTheKeyNorAnyUnitIsEverLogged) {
    // Recognisable values are handed in for the key, the user id and both units, then taken
    // through loads, shows, a failing outcome and the developer screen, so that many log lines are
    // written before the search.
    const std::string key(86, 'K');
    service->SetServiceKey(key);
    service->SetUserId("org.example.game");
    service->Initialize();
    service->Load("secret_unit_a");
    service->Show("secret_unit_b");
    RunFor(1.1f);
    service->Show("secret_unit_a");
    service->ShowDeveloperScreen();
    service->SetOutcome(LocalAdService::Outcome::Fail);
    RunFor(6.0f);
    service->Load("secret_unit_a");
    service->Show("secret_unit_a");
    RunFor(1.1f);
    service->ShowDeveloperScreen();
    EXPECT_TRUE(log.Contains("advertising developer screen: built-in service, initialised, service key set"));
    EXPECT_TRUE(service->HasServiceKey());
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
        // The common start of both names finds either unit.
        EXPECT_EQ(line.find("secret_unit"), std::string::npos) << line;
        EXPECT_EQ(line.find("org.example.game"), std::string::npos) << line;
    }
}

}  // namespace
