#pragma once
// The life clock: counts down the seconds to the next life once a game second, grants
// the life when the countdown runs out, and pays the lives earned while the player was
// away. Persistent singleton of the base scene. The lives, the cap and the seconds per
// life belong to GameManager.
//
// Time away is measured between the saved exit moment ("EXIT_TIME", UTC) and now. Each
// stretch of time away pays once: the load step writes the pair it paid up to (so a launch
// that ends before any save does not pay the same stretch again); the save step writes from
// the moment a load step has run, so a countdown that ran out in the first seconds of a
// launch is not found again by the next; and the countdown neither ticks nor is saved while
// the application is in the background (the return pays that time by the clock).
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace game {

class GameManager;

class TimeManager : public engine::Component {
public:
    static inline engine::Ref<TimeManager> Instance;

    // Seconds until the next life; read every tick by the life timer text.
    std::int64_t clockTimer = 0;
    // Time away measured by the last load step (negative when the device clock was set back).
    std::int64_t timePassedDuringOffline = 0;
    static constexpr const char* EXIT_TIME = "EXIT_TIME";
    static constexpr const char* CLOCK_TIMER = "CLOCK_TIMER";
    // Raised by every tick, after the countdown moved and before a life is granted.
    engine::Event<> on1SecTick;
    // Ticks since the launch.
    std::int64_t gameTimeRunning = 0;

    // Time away below this pays nothing and leaves the stored countdown as it is.
    static constexpr std::int64_t kMinimumOfflineSeconds = 60;

    void OnCreate() override;       // singleton rule, application listeners
    void OnDeactivated() override;  // save step
    void OnDestroyed() override;    // stops the ticks

    std::int64_t ClockTimer() const { return clockTimer; }
    void SetClockTimer(std::int64_t value) { clockTimer = value; }
    // The stored countdown, 0 when absent.
    static std::int64_t ClockTimerSave();
    static void SetClockTimerSave(std::int64_t value);

    // Starts the tick chain; its first tick runs at once. A chain already running is kept.
    void UpdateTime();
    // The save step: writes "EXIT_TIME" (now, UTC) and "CLOCK_TIMER" once a load step has run.
    void SaveGameTimer();
    // The load step: the stored countdown, the time away and the offline recharge.
    void LoadGame();
    // The offline recharge for the time away of the last load step, against the current countdown.
    void GetOfflineReward();

    bool IsTicking() const;

private:
    static engine::Routine TickChain(engine::Ref<TimeManager> clock);
    void OneSecondTick();
    void OnLeaveApplication();
    void OnReturnToApplication();
    // The offline recharge for `timeAway` seconds against the current countdown.
    void PayOfflineRecharge(GameManager& gameManager, std::int64_t timeAway);
    // The pair that the next load step measures from: now and the current countdown.
    void WriteExitPair();

    // A load step has run in this launch: the countdown in memory is the one to save.
    bool loaded_ = false;
    bool away_ = false;
    bool warnedNoGameManager_ = false;
    engine::RoutineHandle tickChain_;
    // Focus lost, paused, focus gained, resumed, quitting.
    std::array<engine::ScopedListener, 5> applicationListeners_;
};

}  // namespace game
