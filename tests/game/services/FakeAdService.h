#pragma once
// An advertising service the test drives by hand: it records what it is asked and raises
// only the events the test raises. "Ready" units stay ready until shown (or for good, when
// asked), so a test can show twice.
#include <set>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/core/World.h"
#include "engine/support/Time.h"

namespace services_testing {

class FakeAdService : public engine::WorldSystem, public engine::AdService {
public:
    struct Request {
        std::string unit;
        double gameTime;
    };

    std::string key;
    std::string user;
    int initializeCalls = 0;
    bool initialized = false;
    std::vector<Request> loads;
    std::vector<std::string> shows;
    std::set<std::string> ready;
    bool staysReady = false;

    void SetServiceKey(std::string k) override { key = std::move(k); }
    void SetUserId(std::string u) override { user = std::move(u); }
    void Initialize() override { ++initializeCalls; }
    bool IsInitialized() const override { return initialized; }
    void Load(const std::string& unit) override { loads.push_back({unit, engine::Time::time}); }
    bool IsReady(const std::string& unit) const override { return ready.count(unit) > 0; }
    void Show(const std::string& unit) override {
        shows.push_back(unit);
        if (!staysReady) ready.erase(unit);
    }
    void ShowDeveloperScreen() override {}

    void RaiseInitialized() {
        initialized = true;
        onInitialized.Invoke();
    }
    std::vector<std::string> LoadedUnits() const {
        std::vector<std::string> out;
        for (const Request& r : loads) out.push_back(r.unit);
        return out;
    }
};

}  // namespace services_testing
