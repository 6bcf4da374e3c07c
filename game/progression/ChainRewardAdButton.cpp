/*
 * Passes a press on this step to the gem chain found among its parents at creation; without a
 * chain, a press does only what BaseButton does.
 */
#include "game/progression/ChainRewardAdButton.h"

#include "engine/support/Log.h"
#include "game/progression/ChainRewardAds.h"

namespace game {

void ChainRewardAdButton::OnCreate() {
    BaseButton::OnCreate();
    chainRewardAds = GetComponentInParent<ChainRewardAds>();
    if (!chainRewardAds) engine::Log::Warning("ChainRewardAdButton \"" + gameObject().name + "\": no gem chain above it");
}

void ChainRewardAdButton::OnClick() {
    BaseButton::OnClick();
    if (ChainRewardAds* chain = chainRewardAds.Get()) chain->RewardWatchAd();
}

}  // namespace game
