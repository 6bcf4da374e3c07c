// The life clock: the one-second countdown, the saved exit moment and the lives paid for
// the time the player was away.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SaveFlushSystem.h"
#include "engine/save/SaveStore.h"
#include "engine/support/Clock.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "support/SaveWorldFixture.h"

namespace {

using engine::Clock;
using engine::DateTime;
using game::GameManager;
using game::TimeManager;
using std::chrono::seconds;

constexpr std::int64_t kRecharge = 300;
constexpr std::int64_t kAbsent = -1;

// A world with a save file in a fresh directory, written at the end of every frame.
class TimeManagerTest : public testing_support::SaveWorldFixture {
protected:
    TimeManagerTest() : SaveWorldFixture("clock") {}

    // The stored state a launch starts from.
    void StoreLaunch(std::int64_t lives, std::int64_t countdown, std::optional<DateTime> exit) {
        store_->Save(game::SaveManager::LIFE, lives);
        if (countdown == kAbsent) store_->DeleteKey(TimeManager::CLOCK_TIMER);
        else store_->Save(TimeManager::CLOCK_TIMER, countdown);
        if (exit) store_->Save(TimeManager::EXIT_TIME, *exit);
        else store_->DeleteKey(TimeManager::EXIT_TIME);
    }

    // The base scene's two managers; nothing runs until the first frame.
    void MakeManagers(std::int64_t cap) {
        gm = engine::CreateObject("GameManager")->AddComponent<GameManager>();
        gm->defaultLifeMaxCapacity = cap;
        gm->defaultLifeRechargeTimeNeeded = kRecharge;
        gm->defaultLife = 0;
        gm->onLifeChanges.AddListener([this] { ++lifeWrites; });
        clock = engine::CreateObject("TimeManager")->AddComponent<TimeManager>();
        clock->on1SecTick.AddListener([this] { seenOnTick.push_back(clock->clockTimer); });
    }

    // A launch through the progress state's start-up: load, then the first tick.
    void Launch(std::int64_t cap) {
        MakeManagers(cap);
        Frame();
    }

    static void Leave() {
        engine::Application::RaisePause(true);
        engine::Application::RaiseFocus(false);
    }
    static void Return() {
        engine::Application::RaiseFocus(true);
        engine::Application::RaisePause(false);
    }

    nlohmann::json FileOnDisk() const {
        std::ifstream in(dir_ / engine::SaveStore::kFileName);
        return nlohmann::json::parse(in, nullptr, false);
    }

    GameManager* gm = nullptr;
    TimeManager* clock = nullptr;
    int lifeWrites = 0;
    std::vector<std::int64_t> seenOnTick;
};

TEST_F(TimeManagerTest, LoadStepPaysTheTimeAwayOnceUpToTheCap) {
    struct Case {
        const char* what;
        std::int64_t away, livesBefore, cap, countdownBefore;
        std::int64_t livesAfter, countdownAfter, lifeWrites;
    };
    const std::int64_t tenYears = 10LL * 365 * 24 * 3600;
    const Case cases[] = {
        {"under a minute leaves the countdown as stored", 30, 2, 5, 120, 2, 120, 0},
        {"59 s is still under a minute", 59, 2, 5, 30, 2, 30, 0},
        {"exactly a minute pays", 60, 2, 5, 30, 3, 270, 1},
        {"away as long as the countdown: no life yet", 120, 2, 5, 120, 2, 0, 0},
        {"one life and the rest of the countdown", 400, 2, 5, 120, 3, 20, 1},
        {"two whole recharges", 700, 1, 5, 100, 3, 0, 2},
        {"the cap stops the lives and keeps the countdown", 1000, 3, 5, 120, 5, 120, 2},
        {"at the cap already: set to the cap once", 1000, 5, 5, 120, 5, 120, 1},
        {"no stored countdown runs out at once", 60, 2, 5, kAbsent, 3, 240, 1},
        {"ten years away: the cap, no overflow", tenYears, 0, 5, 120, 5, 120, 5},
        {"a stored countdown beyond a recharge is cut to one", 400, 2, 5, 999999, 3, 200, 1},
        {"the largest countdown would hold lives back for good", 400, 2, 5, std::numeric_limits<std::int64_t>::max(), 3,
         200, 1},
        {"a negative stored countdown reads as 0", 60, 2, 5, -40, 3, 240, 1},
        {"the smallest countdown would overflow the time away", 60, 2, 5, std::numeric_limits<std::int64_t>::min(), 3,
         240, 1},
        {"clock set back an hour pays nothing", -3600, 2, 5, 120, 2, 120, 0},
    };
    MakeManagers(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->defaultLifeMaxCapacity = c.cap;
        gm->SetLife(c.livesBefore);
        StoreLaunch(c.livesBefore, c.countdownBefore, Clock::UtcNow() - seconds(c.away));
        lifeWrites = 0;

        clock->LoadGame();
        EXPECT_EQ(clock->timePassedDuringOffline, c.away);
        EXPECT_EQ(gm->Life(), c.livesAfter);
        EXPECT_EQ(clock->ClockTimer(), c.countdownAfter);
        EXPECT_EQ(lifeWrites, c.lifeWrites);

        // The load wrote the pair it paid up to: a second load pays the stretch not again.
        clock->LoadGame();
        EXPECT_EQ(gm->Life(), c.livesAfter);
        EXPECT_EQ(clock->ClockTimer(), c.countdownAfter);
        EXPECT_EQ(lifeWrites, c.lifeWrites);
    }
}

// Paid one at a time, a long absence under a cap in the millions, or a recharge of no time that
// only the cap stops, would raise the life events and write "LIFE" once for every life.
TEST_F(TimeManagerTest, ManyLivesOwedArePaidInOneStepUpToTheCap) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t tenYears = 10LL * 365 * 24 * 3600;
    struct Case {
        const char* what;
        std::int64_t recharge, vipCap, livesBefore, countdownBefore, away;
        std::int64_t livesAfter, countdownAfter;
    };
    const Case cases[] = {
        {"ten years under a VIP cap in the millions", kRecharge, 5'000'000, 0, 120, tenYears, 1'051'200, 120},
        {"ten years up to a VIP cap of a million", kRecharge, 1'000'000, 0, 120, tenYears, 1'000'005, 120},
        {"no recharge time and a cap in the millions", 0, 3'000'000, 2, 0, 200, 3'000'005, 0},
        {"a recharge below nothing up to the largest cap", -60, kLargest - 5, kLargest - 4000, 0, 200, kLargest, 0},
    };
    MakeManagers(5);
    int lifeEvents = 0;
    gm->onRecharghingLife.AddListener([&] { ++lifeEvents; });
    gm->onReachedMaxLifeCap.AddListener([&] { ++lifeEvents; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->defaultLifeRechargeTimeNeeded = c.recharge;
        gm->minimumLifeRechargeTimeNeeded = std::min<std::int64_t>(c.recharge, 0);
        gm->vipLifeMaxCapacity = c.vipCap;
        gm->SetLife(c.livesBefore);
        StoreLaunch(c.livesBefore, c.countdownBefore, Clock::UtcNow() - seconds(c.away));
        lifeWrites = 0;
        lifeEvents = 0;

        clock->LoadGame();
        EXPECT_EQ(gm->Life(), c.livesAfter);
        EXPECT_EQ(store_->Load<std::int64_t>(game::SaveManager::LIFE, -1), c.livesAfter);
        EXPECT_EQ(clock->ClockTimer(), c.countdownAfter);
        EXPECT_EQ(lifeWrites, 1) << "one \"LIFE\" write";
        EXPECT_EQ(lifeEvents, 1);
    }
}

TEST_F(TimeManagerTest, MissingOrUnreadableExitTimePaysNothingAndTheNextAbsencePays) {
    struct Case {
        const char* what;
        std::optional<nlohmann::json> stored;
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"not a date", nlohmann::json("yesterday")},
        {"a number", nlohmann::json(1767096000)},
        {"local time without a zone", nlohmann::json("2026-12-30T11:00:00")},
        {"an impossible date", nlohmann::json("2026-13-45T10:00:00Z")},
    };
    MakeManagers(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->SetLife(2);
        StoreLaunch(2, 120, std::nullopt);
        if (c.stored) store_->Save(TimeManager::EXIT_TIME, *c.stored);
        log.Clear();

        clock->LoadGame();
        EXPECT_EQ(gm->Life(), 2);
        EXPECT_EQ(clock->ClockTimer(), 120);
        EXPECT_TRUE(log.Contains("\"EXIT_TIME\"")) << "the bad or missing value is logged";

        // The load wrote a good exit moment: 400 s later one life comes.
        Clock::Advance(seconds(400));
        clock->LoadGame();
        EXPECT_EQ(gm->Life(), 3);
        EXPECT_EQ(clock->ClockTimer(), 20);
    }
}

TEST_F(TimeManagerTest, ASaveBeforeTheLoadStepKeepsTheTimeAway) {
    // A save-all at launch, before the progress is loaded, must not move the exit moment.
    MakeManagers(5);
    gm->SetLife(2);
    StoreLaunch(2, 120, Clock::UtcNow() - seconds(400));
    clock->SaveGameTimer();
    clock->LoadGame();
    EXPECT_EQ(gm->Life(), 3);
    EXPECT_EQ(clock->ClockTimer(), 20);
}

TEST_F(TimeManagerTest, TheSavedPairIsUtcIsoTextAndQuittingWritesIt) {
    // A far-east zone: a local time written by mistake would be 14 hours off.
    const char* oldTz = std::getenv("TZ");
    const std::string savedTz = oldTz != nullptr ? oldTz : "";
    ::setenv("TZ", "Pacific/Kiritimati", 1);
    ::tzset();

    StoreLaunch(2, 120, Clock::UtcNow());
    Launch(5);
    RunFor(2.5f);  // three ticks: 117
    Clock::Set(engine::MakeDateTime(2026, 12, 30, 12, 0, 7));
    world().Quit();

    if (oldTz != nullptr) ::setenv("TZ", savedTz.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();

    const nlohmann::json file = FileOnDisk();
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file.value(TimeManager::EXIT_TIME, ""), "2026-12-30T12:00:07Z");
    EXPECT_EQ(file.value(TimeManager::CLOCK_TIMER, -1), 117);
}

TEST_F(TimeManagerTest, TheCountdownMovesOnceAGameSecondAndStandsStillAtTimeScaleZero) {
    StoreLaunch(2, 3, Clock::UtcNow());
    Launch(5);
    // The start-up loads the countdown, then the first tick runs at once.
    EXPECT_EQ(seenOnTick, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(gm->Life(), 2);

    RunFor(2.2f);
    // The tick that runs the countdown out is seen at 0; then the life comes and it restarts.
    EXPECT_EQ(seenOnTick, (std::vector<std::int64_t>{2, 1, 0}));
    EXPECT_EQ(gm->Life(), 3);
    EXPECT_EQ(clock->ClockTimer(), kRecharge);
    EXPECT_EQ(clock->gameTimeRunning, 3);

    engine::Time::timeScale = 0.0f;
    RunFor(5.0f);
    EXPECT_EQ(seenOnTick.size(), 3u);
    EXPECT_EQ(clock->ClockTimer(), kRecharge);

    engine::Time::timeScale = 1.0f;
    RunFor(1.0f);
    EXPECT_EQ(clock->ClockTimer(), kRecharge - 1);
    EXPECT_EQ(gm->Life(), 3);

    // A second start keeps the one chain: the clock does not run twice as fast.
    clock->UpdateTime();
    RunFor(2.0f);
    EXPECT_EQ(clock->ClockTimer(), kRecharge - 3);
}

TEST_F(TimeManagerTest, LeavingInTheFirstTicksAndComingBackPaysEachAbsenceOnce) {
    // 400 s away before the launch: one life at start-up, 20 s left on the countdown.
    StoreLaunch(1, 120, Clock::UtcNow() - seconds(400));
    Launch(10);
    RunFor(1.1f);
    ASSERT_EQ(gm->Life(), 2);
    ASSERT_EQ(clock->ClockTimer(), 18);

    // Away 30 s during the second tick, the return reported both ways.
    Leave();
    Clock::Advance(seconds(30));
    lifeWrites = 0;
    Return();
    EXPECT_EQ(lifeWrites, 0) << "the 400 s before the launch are paid already";
    EXPECT_EQ(gm->Life(), 2);
    EXPECT_EQ(clock->ClockTimer(), 18);

    // A longer absence is measured from the moment of leaving.
    Leave();
    Clock::Advance(seconds(400));
    Return();
    EXPECT_EQ(gm->Life(), 4);
    EXPECT_EQ(clock->ClockTimer(), 218);
}

TEST_F(TimeManagerTest, ALaunchQuitInItsFirstTicksSavesItsCountdownSoItsLifeComesOnce) {
    StoreLaunch(1, 2, Clock::UtcNow());
    Launch(10);
    RunFor(1.1f);  // the second tick runs the countdown out
    ASSERT_EQ(gm->Life(), 2);
    ASSERT_EQ(clock->ClockTimer(), kRecharge);
    world().Quit();

    Relaunch();
    Clock::Advance(seconds(2));
    Launch(10);
    RunFor(1.1f);
    // Saved only from the fifth tick on, the countdown would still read 2 and pay its life again.
    EXPECT_EQ(gm->Life(), 2);
    EXPECT_EQ(clock->ClockTimer(), kRecharge - 2);
}

TEST_F(TimeManagerTest, AGameKilledBeforeItsFirstSaveDoesNotPayTheSameTimeAwayAgain) {
    // 1000 s away, 300 s per life: three lives at start-up, 20 s left.
    StoreLaunch(1, 120, Clock::UtcNow() - seconds(1000));
    Launch(10);
    ASSERT_EQ(gm->Life(), 4);
    RunFor(2.0f);

    // Killed: no save step reaches the file. The next launch comes at once.
    Relaunch();
    lifeWrites = 0;
    seenOnTick.clear();
    Clock::Advance(seconds(2));
    Launch(10);
    // Measured from the exit stored before the first launch, the 1000 s would pay again (7 lives).
    EXPECT_EQ(gm->Life(), 4);
    EXPECT_EQ(clock->timePassedDuringOffline, 2);
    EXPECT_EQ(seenOnTick, (std::vector<std::int64_t>{19}));
}

TEST_F(TimeManagerTest, TheOfflineRewardPaysTheLastTimeAwayAgainstTheCountdownNow) {
    struct Case {
        const char* what;
        std::int64_t away, livesAfterLoad, countdownAfterLoad, livesAfterReward, countdownAfterReward;
    };
    const Case cases[] = {
        {"400 s: one life at the load, two more against the 20 s left", 400, 3, 20, 5, 220},
        {"59 s pays neither time", 59, 2, 120, 2, 120},
    };
    MakeManagers(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->SetLife(2);
        StoreLaunch(2, 120, Clock::UtcNow() - seconds(c.away));
        clock->LoadGame();
        ASSERT_EQ(gm->Life(), c.livesAfterLoad);
        ASSERT_EQ(clock->ClockTimer(), c.countdownAfterLoad);
        clock->GetOfflineReward();
        EXPECT_EQ(gm->Life(), c.livesAfterReward);
        EXPECT_EQ(clock->ClockTimer(), c.countdownAfterReward);
    }

    engine::Destroy(&gm->gameObject());
    Frame();
    clock->GetOfflineReward();
    EXPECT_TRUE(log.Contains("no offline reward"));
}

TEST_F(TimeManagerTest, ACountdownSavedBeforeAVipTierShortenedTheRechargeIsKept) {
    MakeManagers(10);
    gm->vipLifeRechargeTimeNeeded = 100;  // 200 s per life from now on
    gm->SetLife(2);
    StoreLaunch(2, 250, Clock::UtcNow() - seconds(400));
    clock->LoadGame();
    EXPECT_EQ(gm->Life(), 3);
    EXPECT_EQ(clock->ClockTimer(), 50) << "250 - 400 + 200";
}

TEST_F(TimeManagerTest, ARechargeOfNoTimeGivesALifeEachTickAndFillsTheLivesForTimeAway) {
    MakeManagers(5);
    gm->defaultLifeRechargeTimeNeeded = 0;
    gm->SetLife(1);
    StoreLaunch(1, 0, Clock::UtcNow() - seconds(200));
    clock->LoadGame();
    EXPECT_EQ(gm->Life(), 5) << "the countdown never comes back, so only the cap stops the lives";
    EXPECT_EQ(clock->ClockTimer(), 0);

    gm->SetLife(1);
    clock->SetClockTimer(1);
    clock->UpdateTime();
    EXPECT_EQ(gm->Life(), 2);
    RunFor(2.1f);
    EXPECT_EQ(gm->Life(), 4);
    EXPECT_EQ(clock->ClockTimer(), 0);
}

TEST_F(TimeManagerTest, TheCountdownHoldsInTheBackgroundSoTheReturnPaysAlone) {
    StoreLaunch(1, 10, Clock::UtcNow());
    Launch(10);
    RunFor(5.0f);
    ASSERT_EQ(clock->ClockTimer(), 4);

    // Focus lost while frames go on (a system panel over the game) for 70 s.
    engine::Application::RaiseFocus(false);
    RunFor(70.0f);
    Clock::Advance(seconds(70));
    // Ticking on would grant the life at the fourth second, and the return would pay it again.
    EXPECT_EQ(gm->Life(), 1);
    engine::Application::RaiseFocus(true);

    EXPECT_EQ(gm->Life(), 2);
    EXPECT_EQ(clock->ClockTimer(), 234);
}

TEST_F(TimeManagerTest, AClockSetBackPaysNothingAndLaterAbsencesStillPay) {
    StoreLaunch(2, 120, Clock::UtcNow() + seconds(3600));
    Launch(5);
    EXPECT_EQ(gm->Life(), 2);
    EXPECT_EQ(clock->timePassedDuringOffline, -3600);
    EXPECT_EQ(clock->ClockTimer(), 119);
    EXPECT_TRUE(log.Contains("behind \"EXIT_TIME\""));

    Leave();
    Clock::Advance(seconds(400));
    Return();
    EXPECT_EQ(gm->Life(), 3);
    EXPECT_EQ(clock->ClockTimer(), 19);
}

TEST_F(TimeManagerTest, ALaterClockDestroysItselfAndTheFirstRemovesItsListenersWhenDestroyed) {
    const std::size_t lostBefore = engine::Application::focusLost().ListenerCount();
    const std::size_t quitBefore = engine::Application::quitting().ListenerCount();
    StoreLaunch(2, 120, Clock::UtcNow());
    Launch(5);
    TimeManager* first = clock;
    engine::CreateObject("TimeManager (scene copy)")->AddComponent<TimeManager>();
    Frame();
    EXPECT_EQ(TimeManager::Instance.Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<TimeManager>().size(), 1u);
    EXPECT_EQ(engine::Application::focusLost().ListenerCount(), lostBefore + 1);

    engine::Destroy(&first->gameObject());
    Frame();
    EXPECT_EQ(TimeManager::Instance.Get(), nullptr);
    EXPECT_EQ(engine::Application::focusLost().ListenerCount(), lostBefore);
    EXPECT_EQ(engine::Application::quitting().ListenerCount(), quitBefore);
    // Raising the events afterwards reaches nothing that is gone.
    Leave();
    Return();
    RunFor(2.0f);
}

}  // namespace
