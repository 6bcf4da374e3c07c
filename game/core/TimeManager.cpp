#include "game/core/TimeManager.h"
#include "game/core/PersistentSingleton.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/save/SaveFile.h"
#include "engine/support/Clock.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

// The longest recharge the game's data gives (without VIP, or with a tier that adds time):
// the game never saves a countdown above it.
std::int64_t LongestRechargeSeconds(GameManager& gameManager) {
    const std::int64_t withoutVip =
        std::max(gameManager.minimumLifeRechargeTimeNeeded, gameManager.defaultLifeRechargeTimeNeeded);
    return std::max(withoutVip, gameManager.GetFinalLifeRechargeTimeNeeded());
}

// The stored exit moment; none (logged) when it is missing or unreadable.
std::optional<engine::DateTime> StoredExitTime() {
    if (!engine::SaveFile::KeyExists(TimeManager::EXIT_TIME)) {
        engine::Log::Info("TimeManager: no \"EXIT_TIME\" saved yet; no time away is counted");
        return std::nullopt;
    }
    // Read as text so that a value of another kind is told apart from a missing one.
    const std::string text = engine::SaveFile::Load(TimeManager::EXIT_TIME, "");
    std::optional<engine::DateTime> exit = engine::ParseIso8601(text);
    if (!exit) {
        const std::string shown = text.empty() ? std::string() : " (\"" + text + "\")";
        engine::Log::Warning("TimeManager: \"EXIT_TIME\" is not a UTC date-time" + shown +
                             "; no time away is counted");
    }
    return exit;
}

}  // namespace

void TimeManager::OnCreate() {
    if (!ClaimPersistentInstance(Instance, *this)) return;

    // The application's events belong to the world, which outlives every clock.
    using engine::Application;
    applicationListeners_ = {
        engine::ScopedListener(this, nullptr, Application::focusLost(), &TimeManager::OnLeaveApplication),
        engine::ScopedListener(this, nullptr, Application::paused(), &TimeManager::OnLeaveApplication),
        engine::ScopedListener(this, nullptr, Application::focusGained(), &TimeManager::OnReturnToApplication),
        engine::ScopedListener(this, nullptr, Application::resumed(), &TimeManager::OnReturnToApplication),
        engine::ScopedListener(this, nullptr, Application::quitting(), &TimeManager::SaveGameTimer),
    };
}

void TimeManager::OnDeactivated() { SaveGameTimer(); }

void TimeManager::OnDestroyed() {
    if (tickChain_) engine::StopRoutine(tickChain_);
    tickChain_ = {};
}

std::int64_t TimeManager::ClockTimerSave() { return engine::SaveFile::Load<std::int64_t>(CLOCK_TIMER, 0); }

void TimeManager::SetClockTimerSave(std::int64_t value) { engine::SaveFile::Save(CLOCK_TIMER, value); }

bool TimeManager::IsTicking() const { return tickChain_ && engine::IsRoutineRunning(tickChain_); }

void TimeManager::UpdateTime() {
    if (IsTicking()) {
        engine::Log::Warning("TimeManager: the one-second clock is already running");
        return;
    }
    // Tied to no object: it runs for the whole launch and ends only with this clock.
    tickChain_ = engine::StartDetachedRoutine(TickChain(engine::Ref<TimeManager>(this)));
}

engine::Routine TimeManager::TickChain(engine::Ref<TimeManager> clock) {
    while (TimeManager* self = clock.Get()) {
        self->OneSecondTick();
        engine::WaitSeconds second{1.0f};
        co_await second;
    }
}

void TimeManager::OneSecondTick() {
    // In the background the return pays the time by the clock; ticking too would pay it twice.
    if (away_) return;
    ++gameTimeRunning;
    --clockTimer;
    on1SecTick.Invoke();
    if (clockTimer > 0) return;

    GameManager* gameManager = GameManager::Instance.Get();
    if (gameManager == nullptr) {
        if (!warnedNoGameManager_) engine::Log::Warning("TimeManager: no GameManager; no life is granted");
        warnedNoGameManager_ = true;
        clockTimer = 0;
        return;
    }
    clockTimer = gameManager->GetFinalLifeRechargeTimeNeeded();
    gameManager->SetLife(gameManager->Life() + 1);
}

void TimeManager::SaveGameTimer() {
    // Before the load step the stored pair still holds the time away that it has to pay;
    // in the background it holds the moment of leaving, which the return measures from.
    if (!loaded_ || away_) return;
    WriteExitPair();
}

void TimeManager::WriteExitPair() {
    engine::SaveFile::Save(EXIT_TIME, engine::Clock::UtcNow());
    engine::SaveFile::Save(CLOCK_TIMER, clockTimer);
}

void TimeManager::LoadGame() {
    GameManager* gameManager = GameManager::Instance.Get();

    clockTimer = ClockTimerSave();
    // The game saves only countdowns from 0 to a whole recharge. Below 0 it would pay time never
    // spent away (and the subtraction below could overflow); above any recharge it would hold
    // the lives back for good.
    if (clockTimer < 0) {
        engine::Log::Warning("TimeManager: \"CLOCK_TIMER\" holds " + std::to_string(clockTimer) +
                             "; the countdown starts at 0");
        clockTimer = 0;
    } else if (gameManager != nullptr && clockTimer > LongestRechargeSeconds(*gameManager)) {
        const std::int64_t full = std::max<std::int64_t>(0, gameManager->GetFinalLifeRechargeTimeNeeded());
        engine::Log::Warning("TimeManager: \"CLOCK_TIMER\" holds " + std::to_string(clockTimer) +
                             ", more than a whole recharge; the countdown starts at " + std::to_string(full));
        clockTimer = full;
    }

    const engine::DateTime now = engine::Clock::UtcNow();
    const engine::DateTime exit = StoredExitTime().value_or(now);
    engine::Log::Info(engine::ToIso8601(exit));
    timePassedDuringOffline = (now - exit).count();
    if (timePassedDuringOffline < 0) {
        engine::Log::Warning("TimeManager: the device clock is behind \"EXIT_TIME\" by " +
                             std::to_string(-timePassedDuringOffline) + " s; no time away is counted");
    }

    if (gameManager == nullptr) {
        // Nothing to pay into: keep the stored pair so the time away is not lost.
        engine::Log::Warning("TimeManager: no GameManager; the time away is not paid");
        away_ = false;
        return;
    }
    PayOfflineRecharge(*gameManager, timePassedDuringOffline);
    loaded_ = true;
    away_ = false;
    // The stretch up to now is paid: a later load measures from here, even if no save follows.
    WriteExitPair();
}

void TimeManager::GetOfflineReward() {
    GameManager* gameManager = GameManager::Instance.Get();
    if (gameManager == nullptr) {
        engine::Log::Warning("TimeManager: no GameManager; no offline reward");
        return;
    }
    PayOfflineRecharge(*gameManager, timePassedDuringOffline);
}

void TimeManager::PayOfflineRecharge(GameManager& gameManager, std::int64_t timeAway) {
    if (timeAway < kMinimumOfflineSeconds) return;
    const std::int64_t recharge = gameManager.GetFinalLifeRechargeTimeNeeded();
    // clockTimer is 0..a whole recharge and timeAway at most some centuries of seconds: no overflow.
    const std::int64_t t = clockTimer - timeAway;
    if (t >= 0) {
        clockTimer = t;
        return;
    }
    // One life when the countdown runs out, one more per whole recharge after it; a recharge
    // of 0 or less never brings the countdown back, so only the cap stops the lives.
    const bool endless = recharge <= 0;
    const std::int64_t owed = endless ? 0 : 1 + (-t - 1) / recharge;
    const std::int64_t cap = gameManager.GetFinalLifeMaxCapacity();
    const std::int64_t life = gameManager.Life();
    std::int64_t room = 0;
    if (__builtin_sub_overflow(cap, life, &room))
        room = life < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();

    // At the cap lives stop and the countdown stays as loaded; at the cap already, Life is
    // set to the cap once more (its events and key).
    if (room <= 0) {
        gameManager.SetLife(cap);
        return;
    }
    const bool reachesCap = endless || owed >= room;
    const std::int64_t grants = reachesCap ? room : owed;
    // One at a time, as the countdown runs out; only absurd balances come at once.
    constexpr std::int64_t kOneByOneLimit = 1000;
    if (grants > kOneByOneLimit) {
        gameManager.SetLife(life + grants);
    } else {
        for (std::int64_t i = 0; i < grants; ++i) gameManager.SetLife(gameManager.Life() + 1);
    }
    if (!reachesCap) clockTimer = t + owed * recharge;
}

void TimeManager::OnLeaveApplication() {
    if (away_) return;
    SaveGameTimer();
    away_ = true;
}

void TimeManager::OnReturnToApplication() {
    // Only a return after leaving pays, and a return reported both ways pays once.
    if (!away_) return;
    LoadGame();
    away_ = false;
}

}  // namespace game
