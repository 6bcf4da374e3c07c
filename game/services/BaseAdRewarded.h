#pragma once
// A rewarded advertisement placement: keeps one advertisement of its unit loaded, retries a
// failed load after 2, 4, 8, 16, 32 and then every 64 s, shows it when asked and, when the
// service reports the reward, runs the caller's reward once and reports the watch.
//
// A placement acts on a reward only after a show of its own, so two placements that share a
// unit (the placeholder id, say) never pay each other's callbacks or count one watch twice.
#include <array>
#include <functional>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/ScopedListener.h"
#include "game/services/BaseAd.h"

namespace game {

class BaseAdRewarded : public BaseAd {
public:
    using RewardAction = std::function<void()>;

    // The reward of the pending show. Callers hand in a callback that reaches their screen
    // by handle (engine::WeakCallback), so a reward after the screen is gone does nothing.
    RewardAction rewardAction;

    // Listens to the service's rewarded events, then asks for the first advertisement.
    void InitializeRewardedAds();
    void LoadRewardedAd();
    // Shows the unit's advertisement when the service has one ready, with `callback` as its
    // reward; otherwise nothing happens (nothing stored, nothing reported).
    void ShowRewardedAd(RewardAction callback);
    // A show of this placement is playing and its reward has not come yet.
    bool IsAwaitingReward() const { return awaitingReward_; }

    // Seconds before the next load after `failures` failed loads in a row: 2^min(6, failures).
    static float RetryDelay(int failures);

    // --- the service's events; each acts only on this placement's unit ---
    void OnRewardedAdLoadedEvent(const std::string& unit);
    void OnRewardedAdLoadFailedEvent(const std::string& unit);
    void OnRewardedAdDisplayedEvent(const std::string& unit);
    void OnRewardedAdClickedEvent(const std::string& unit);
    void OnRewardedAdRevenuePaidEvent(const std::string& unit);
    void OnRewardedAdHiddenEvent(const std::string& unit);
    void OnRewardedAdFailedToDisplayEvent(const std::string& unit);
    void OnRewardedAdReceivedRewardEvent(const std::string& unit);

private:
    bool IsMine(const std::string& unit) const { return unit == adUnitId; }
    // The world's service; null (logged once) when there is none.
    engine::AdService* Service();

    std::array<engine::ScopedListener, 8> listeners_;
    bool awaitingReward_ = false;
    bool reportedNoService_ = false;
};

}  // namespace game
