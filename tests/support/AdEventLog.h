#pragma once
// Writes down every event an advertising service raises, with the real time it came at,
// and whether it came while a call into the service was still running.
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/support/Time.h"

namespace testing_support {

class AdEventLog {
public:
    struct Entry {
        std::string event;
        std::string unit;
        double at = 0.0;
        bool insideCall = false;
    };

    explicit AdEventLog(engine::AdService& service) {
        service.onInitialized.AddListener([this] { Note("initialized", ""); });
        Listen(service.onLoaded, "loaded");
        Listen(service.onLoadFailed, "load failed");
        Listen(service.onDisplayed, "displayed");
        Listen(service.onClicked, "clicked");
        Listen(service.onRevenuePaid, "revenue paid");
        Listen(service.onHidden, "hidden");
        Listen(service.onDisplayFailed, "display failed");
        Listen(service.onRewardReceived, "reward");
    }

    // Runs a call into the service; an event raised before it returns is marked.
    template <typename Fn>
    void Call(Fn&& fn) {
        inCall_ = true;
        fn();
        inCall_ = false;
    }

    // The events in order, as "event unit".
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.unit.empty() ? e.event : e.event + " " + e.unit);
        return out;
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const Entry& e : entries) n += e.event == event ? 1 : 0;
        return n;
    }
    // Real time of the first such event, or -1.
    double At(const std::string& event) const {
        for (const Entry& e : entries)
            if (e.event == event) return e.at;
        return -1.0;
    }
    bool AnyInsideCall() const {
        for (const Entry& e : entries)
            if (e.insideCall) return true;
        return false;
    }
    void Clear() { entries.clear(); }

    std::vector<Entry> entries;

private:
    void Listen(engine::AdService::UnitEvent& event, std::string name) {
        event.AddListener([this, name](const std::string& unit) { Note(name, unit); });
    }
    void Note(const std::string& event, const std::string& unit) {
        entries.push_back(Entry{event, unit, engine::Time::unscaledTime, inCall_});
    }

    bool inCall_ = false;
};

}  // namespace testing_support
