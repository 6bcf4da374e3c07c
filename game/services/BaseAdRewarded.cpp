/*
 * Runs a rewarded placement as a cycle driven by the advertising service's events.
 * InitializeRewardedAds subscribes the handlers and starts the first load; a failed load schedules
 * another, and a reward, a closed show or a failed show each ask for the next advertisement.
 * ShowRewardedAd stores the caller's callback and raises awaitingReward_, the flag that ties a
 * later reward event to this placement's own show.
 */
#include "game/services/BaseAdRewarded.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
constexpr int kMaxRetryExponent = 6;
}  // namespace

// Log lines name the placement's object, never its unit: ad unit ids are settings of the build.

float BaseAdRewarded::RetryDelay(int failures) {
    // 3 failures give 2^3 = 8 seconds and 9 are clamped to 6, giving 64; zero or a negative count
    // gives 1.
    return std::ldexp(1.0f, std::clamp(failures, 0, kMaxRetryExponent));
}

engine::AdService* BaseAdRewarded::Service() {
    engine::AdService* service = engine::AdService::Current();
    if (service == nullptr && !reportedNoService_) {
        reportedNoService_ = true;
        engine::Log::Warning("BaseAdRewarded \"" + gameObject().name + "\": no advertising service; the placement stays idle");
    }
    return service;
}

void BaseAdRewarded::InitializeRewardedAds() {
    engine::AdService* service = Service();
    if (service == nullptr) return;
    // Subscribed before the first load, so an answer raised while Load is still running finds its
    // handler.
    listeners_ = {
        engine::ScopedListener(this, nullptr, service->onLoaded, &BaseAdRewarded::OnRewardedAdLoadedEvent),
        engine::ScopedListener(this, nullptr, service->onLoadFailed, &BaseAdRewarded::OnRewardedAdLoadFailedEvent),
        engine::ScopedListener(this, nullptr, service->onDisplayed, &BaseAdRewarded::OnRewardedAdDisplayedEvent),
        engine::ScopedListener(this, nullptr, service->onClicked, &BaseAdRewarded::OnRewardedAdClickedEvent),
        engine::ScopedListener(this, nullptr, service->onRevenuePaid, &BaseAdRewarded::OnRewardedAdRevenuePaidEvent),
        engine::ScopedListener(this, nullptr, service->onHidden, &BaseAdRewarded::OnRewardedAdHiddenEvent),
        engine::ScopedListener(this, nullptr, service->onDisplayFailed,
                               &BaseAdRewarded::OnRewardedAdFailedToDisplayEvent),
        engine::ScopedListener(this, nullptr, service->onRewardReceived,
                               &BaseAdRewarded::OnRewardedAdReceivedRewardEvent),
    };
    LoadRewardedAd();
}

void BaseAdRewarded::LoadRewardedAd() {
    if (engine::AdService* service = Service()) service->Load(adUnitId);
}

void BaseAdRewarded::ShowRewardedAd(RewardAction callback) {
    engine::AdService* service = Service();
    if (service == nullptr || !service->IsReady(adUnitId)) return;
    // Callback and flag are set before Show, so events raised during the call already see them. A
    // second show before the reward replaces the first callback.
    rewardAction = std::move(callback);
    awaitingReward_ = true;
    service->Show(adUnitId);
}

void BaseAdRewarded::OnRewardedAdLoadedEvent(const std::string& unit) {
    if (!IsMine(unit)) return;
    isLoaded = true;
    retryAttempt = 0;
}

void BaseAdRewarded::OnRewardedAdLoadFailedEvent(const std::string& unit) {
    if (!IsMine(unit)) return;
    isLoaded = false;
    ++retryAttempt;
    // The count is raised first, so the first failure waits 2 seconds, not 1.
    Invoke(engine::WeakCallback(this, &BaseAdRewarded::LoadRewardedAd), RetryDelay(retryAttempt));
}

void BaseAdRewarded::OnRewardedAdDisplayedEvent(const std::string&) {}
void BaseAdRewarded::OnRewardedAdClickedEvent(const std::string&) {}
void BaseAdRewarded::OnRewardedAdRevenuePaidEvent(const std::string&) {}

void BaseAdRewarded::OnRewardedAdHiddenEvent(const std::string& unit) {
    if (!IsMine(unit)) return;
    awaitingReward_ = false;  // closed: a later reward of the unit belongs to another show
    LoadRewardedAd();
}

void BaseAdRewarded::OnRewardedAdFailedToDisplayEvent(const std::string& unit) {
    if (!IsMine(unit)) return;
    awaitingReward_ = false;  // the callback stays stored; no reward is paid
    LoadRewardedAd();
}

void BaseAdRewarded::OnRewardedAdReceivedRewardEvent(const std::string& unit) {
    if (!IsMine(unit)) return;
    // The unit check alone is not enough: placements sharing a unit all get past it, and only the
    // one that started the show has the flag up.
    if (!awaitingReward_) {
        engine::Log::Info("BaseAdRewarded \"" + gameObject().name +
                          "\": a reward for a show it did not start (or already paid) is ignored");
        return;
    }
    awaitingReward_ = false;
    // The callback is moved out before it runs, so a reward that starts another show can store a
    // new one without it being wiped afterwards.
    RewardAction reward = std::exchange(rewardAction, nullptr);
    if (reward) engine::Guarded("advertisement reward", reward);
    // The watch is counted even when the stored callback was empty.
    if (GameManager* gm = GameManager::Instance.Get()) {
        gm->OnWatchRwdAds();
    } else {
        engine::Log::Warning("BaseAdRewarded: no GameManager to count the watched advertisement");
    }
    LoadRewardedAd();
}

}  // namespace game
