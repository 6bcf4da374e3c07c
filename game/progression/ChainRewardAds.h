#pragma once
// The gem chain: a row of steps, each paid by one watched rewarded advertisement. A step pays
// the gems of an ordinary step and moves to the next; the last step pays five times as much
// and starts the row again. The position is saved under "AD_CHAIN_INDEX" at every set.
//
// The rewards follow the beaten bosses as they were when the panel was last switched on. A
// payment needs no panel: an advertisement that ends after the panel is gone still pays (what
// the panel offered when it was asked for) and moves the stored position; only the drawing is
// skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/records/LocText.h"
#include "game/progression/ChainRewardAdButton.h"

namespace game {

class ChainRewardAds : public engine::Component {
public:
    static constexpr const char* AD_CHAIN_INDEX = "AD_CHAIN_INDEX";
    static constexpr std::int64_t kSpecialRewardFactor = 5;

    std::int64_t baseGemReward = 10;               // designer: an ordinary step with no boss beaten
    std::int64_t bossBeatenAmountBonusReward = 5;  // designer: more per beaten boss
    std::int64_t currentGemReward = 0;
    std::int64_t specialGemReward = 0;
    std::int32_t chainIndex = 0;
    std::int32_t specialRewardIndex = 0;
    std::vector<engine::Ref<ChainRewardAdButton>> chainButtonsRewardAd;  // in chain order
    const engine::AudioClip* basicRewardSfx = nullptr;
    const engine::AudioClip* specialRewardSfx = nullptr;
    LocText youGotGemLocMsg;        // its smart string reads gemChainRewardStr
    std::string gemChainRewardStr;  // the last reward, grouped digits

    std::int32_t ChainIndex() const { return chainIndex; }
    // Stores and saves the position; one outside the row is taken as 0 (logged).
    void SetChainIndex(std::int32_t value);

    void OnCreate() override;     // the saved position
    void OnActivated() override;  // the saved position again, the rewards, the row

    void SetCurrentGameReward();
    void InitButtons();
    void InitButtonLogic(ChainRewardAdButton& button, std::int32_t number, std::int64_t reward);
    // Asks for an advertisement; when none is ready nothing happens.
    void RewardWatchAd();

    // The saved position, or 0 (logged) when it lies outside a row of stepCount steps.
    static std::int32_t StoredChainIndex(std::int32_t stepCount);

    // What one advertisement pays: the panel's rewards when it is granted, or, once the panel
    // is gone, those it had when the advertisement was asked for.
    struct StepReward {
        std::int64_t gemReward = 0;
        std::int64_t specialGemReward = 0;
        std::int32_t stepCount = 0;
        const engine::AudioClip* basicRewardSfx = nullptr;
        const engine::AudioClip* specialRewardSfx = nullptr;
        LocText message;
        // The panel that asked; redrawn (and its position moved) while it is there.
        engine::Ref<ChainRewardAds> panel;
    };
    // The reward step: gems, the next position (0 after the last step), the sound, the pop-up,
    // and the panel's row when it is still there.
    static void PayStep(const StepReward& asked);

private:
    StepReward CurrentStepReward();
    std::int32_t StepCount() const { return static_cast<std::int32_t>(chainButtonsRewardAd.size()); }
};

}  // namespace game
