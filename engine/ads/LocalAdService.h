#pragma once
// The built-in advertising service. A load fills after kFillSeconds (kSlowFillSeconds when
// told to be slow) or, told to fail, reports a failed load after the same time; a show
// raises displayed (with its revenue), plays for kShowSeconds, then raises reward received
// and hidden, or display failed when failing, nothing is ready or another one is playing.
// It counts real time in its own step of the frame, so an advertisement plays while the
// game is paused. One advertisement plays at a time.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/core/World.h"

namespace engine {

class LocalAdService : public WorldSystem, public AdService {
public:
    static constexpr double kFillSeconds = 1.0;
    static constexpr double kSlowFillSeconds = 10.0;
    static constexpr double kShowSeconds = 5.0;

    enum class Outcome { Succeed, Fail };

    // Applies to loads asked for and shows started from now on.
    void SetOutcome(Outcome outcome) { outcome_ = outcome; }
    Outcome outcome() const { return outcome_; }
    void SetSlow(bool slow) { slow_ = slow; }
    bool slow() const { return slow_; }

    // The player taps the advertisement that is playing; clicked follows.
    void Click();
    bool IsShowing() const { return !showing_.empty(); }
    bool HasServiceKey() const { return !serviceKey_.empty(); }
    const std::string& userId() const { return userId_; }

    // --- AdService ---
    void SetServiceKey(std::string key) override { serviceKey_ = std::move(key); }
    void SetUserId(std::string userId) override { userId_ = std::move(userId); }
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId) override;
    void ShowDeveloperScreen() override;

    // --- WorldSystem ---
    void ServiceStep() override;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    enum class Report { Initialized, Loaded, LoadFailed, Displayed, Clicked, Played, DisplayFailed };
    struct Pending {
        double due = 0.0;
        std::uint64_t order = 0;
        Report report = Report::Initialized;
        std::string unit;
    };

    void Schedule(Report report, const std::string& unit, double delay);
    void Deliver(const Pending& pending);
    UnitState StateOf(const std::string& unit) const;

    std::string serviceKey_;
    std::string userId_;
    bool initialized_ = false;
    Outcome outcome_ = Outcome::Succeed;
    bool slow_ = false;
    std::map<std::string, UnitState, std::less<>> units_;
    std::string showing_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
