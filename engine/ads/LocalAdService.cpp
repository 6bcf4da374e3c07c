/*
 * Plays the part of an advertising service with a queue of timed reports. A request updates the
 * unit's state where needed and schedules a report; ServiceStep takes out the reports that are
 * due, and Deliver applies their state change and raises the events. A unit goes from Idle through
 * Loading and Ready to Showing and back to Idle, while showing_ holds the unit now playing.
 */
#include "engine/ads/LocalAdService.h"

#include <algorithm>

#include "engine/support/Log.h"
#include "engine/support/Time.h"

namespace engine {
namespace {
// Real time is summed a frame at a time; a due moment this close counts as reached.
constexpr double kDueSlack = 1e-6;
}  // namespace

// Nothing below names a unit in the log: the ids are settings of the build.

void LocalAdService::Initialize() { Schedule(Report::Initialized, {}, 0.0); }

void LocalAdService::Load(const std::string& adUnitId) {
    if (!initialized_) {
        Log::Warning("advertising: a load was asked for before the service was initialised; it fails");
        Schedule(Report::LoadFailed, adUnitId, 0.0);
        return;
    }
    // One request at a time per unit; a loaded advertisement stays until it is shown.
    if (StateOf(adUnitId) != UnitState::Idle) return;
    // Marked at once, so a second Load before the fill is dropped by the check above and adds no
    // report.
    units_[adUnitId] = UnitState::Loading;
    const double delay = slow_ ? kSlowFillSeconds : kFillSeconds;
    // Outcome and delay are fixed here; a later SetOutcome or SetSlow does not alter a load
    // already queued.
    Schedule(outcome_ == Outcome::Fail ? Report::LoadFailed : Report::Loaded, adUnitId, delay);
}

bool LocalAdService::IsReady(const std::string& adUnitId) const { return StateOf(adUnitId) == UnitState::Ready; }

void LocalAdService::Show(const std::string& adUnitId) {
    // A ready unit refused because another is playing stays Ready and can be shown afterwards.
    if (StateOf(adUnitId) != UnitState::Ready || IsShowing()) {
        Log::Info("advertising: nothing to show for that ad unit, or one is playing");
        Schedule(Report::DisplayFailed, adUnitId, 0.0);
        return;
    }
    if (outcome_ == Outcome::Fail) {
        units_[adUnitId] = UnitState::Idle;  // the advertisement is spent either way
        Schedule(Report::DisplayFailed, adUnitId, 0.0);
        return;
    }
    units_[adUnitId] = UnitState::Showing;
    showing_ = adUnitId;
    // Shown at time 20, the unit has Displayed due at 20 and Played at 25.
    Schedule(Report::Displayed, adUnitId, 0.0);
    Schedule(Report::Played, adUnitId, kShowSeconds);
}

void LocalAdService::Click() {
    if (IsShowing()) Schedule(Report::Clicked, showing_, 0.0);
}

void LocalAdService::ShowDeveloperScreen() {
    int ready = 0, loading = 0;
    // The total below is the size of units_, which also holds idle units, so it can exceed ready
    // plus loading plus playing.
    for (const auto& [unit, state] : units_) {
        ready += state == UnitState::Ready ? 1 : 0;
        loading += state == UnitState::Loading ? 1 : 0;
    }
    Log::Info(std::string("advertising developer screen: built-in service, ") +
              (initialized_ ? "initialised" : "not initialised") + ", service key " +
              (serviceKey_.empty() ? "not set" : "set") + ", user id " + (userId_.empty() ? "not set" : "set") +
              ", outcome " + (outcome_ == Outcome::Fail ? "fail" : "succeed") + (slow_ ? ", slow" : "") + "; " +
              std::to_string(units_.size()) + " ad units: " + std::to_string(ready) + " ready, " +
              std::to_string(loading) + " loading, " + (IsShowing() ? "one playing" : "none playing"));
}

void LocalAdService::ServiceStep() {
    // With the slack, a report due at 1.0 is delivered when the summed time reads 0.9999995.
    const double now = Time::unscaledTime + kDueSlack;
    // Only what is due now; anything a listener asks for below waits for a later step.
    std::vector<Pending> due;
    auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                            [now](const Pending& p) { return p.due <= now; });
    // Due reports leave pending_ before any event is raised: a listener may call Load or Show,
    // which append to pending_ and would invalidate iterators into it.
    due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstLater));
    pending_.erase(pending_.begin(), firstLater);
    // After a long frame several reports can be due at once. Sorting by due time puts Displayed
    // before Played, and the order number keeps requests with equal times in the order they were
    // made.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Pending& p : due) Deliver(p);
}

// A delay of 0 still means a later delivery by ServiceStep, not an event raised inside the caller.
void LocalAdService::Schedule(Report report, const std::string& unit, double delay) {
    pending_.push_back(Pending{Time::unscaledTime + delay, nextOrder_++, report, unit});
}

void LocalAdService::Deliver(const Pending& p) {
    // The state changes before the event, so a listener that asks again is served.
    switch (p.report) {
        case Report::Initialized:
            initialized_ = true;
            onInitialized.Invoke();
            break;
        case Report::Loaded:
            units_[p.unit] = UnitState::Ready;
            onLoaded.Invoke(p.unit);
            break;
        case Report::LoadFailed:
            // A load refused before initialisation did not mark the unit as Loading, so there may
            // be nothing to undo.
            if (StateOf(p.unit) == UnitState::Loading) units_[p.unit] = UnitState::Idle;
            onLoadFailed.Invoke(p.unit);
            break;
        case Report::Displayed:
            onDisplayed.Invoke(p.unit);
            onRevenuePaid.Invoke(p.unit);
            break;
        case Report::Clicked: onClicked.Invoke(p.unit); break;
        case Report::Played:
            // Clearing showing_ along with the state frees the single playing slot, so a listener
            // to either event can already show another ready unit.
            units_[p.unit] = UnitState::Idle;
            showing_.clear();
            onRewardReceived.Invoke(p.unit);
            onHidden.Invoke(p.unit);
            break;
        // Show has already settled the unit's state, so only the event is left.
        case Report::DisplayFailed: onDisplayFailed.Invoke(p.unit); break;
    }
}

LocalAdService::UnitState LocalAdService::StateOf(const std::string& unit) const {
    // Uses find, not operator[], so asking about an unknown unit adds no entry to units_.
    auto it = units_.find(unit);
    return it != units_.end() ? it->second : UnitState::Idle;
}

}  // namespace engine
