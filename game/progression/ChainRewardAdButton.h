#pragma once
// One step of the gem chain: its number, its reward, and the mark of the current step. Only
// the current step takes a press, which asks its chain for a rewarded advertisement.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseButton.h"

namespace game {

class ChainRewardAds;

class ChainRewardAdButton : public BaseButton {
public:
    engine::Ref<ChainRewardAds> chainRewardAds;  // the chain among its parents, found at creation
    engine::Ref<engine::GameObject> currentChainAdIcon;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> indexNumberText;

    void OnCreate() override;
    void OnClick() override;
};

}  // namespace game
