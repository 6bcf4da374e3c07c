#pragma once
// The VIP rewards screen: the chain of experience bars over the reward cards. It keeps
// nothing of its own: it redraws from the progress state each time it is switched on and
// after each claim. A claim claims every reached tier at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/records/SkinSo.h"
#include "game/progression/GroupBarChainVIPUI.h"
#include "game/progression/GroupCardRewardVIPUI.h"

namespace game {

class VIPViewUI : public engine::Component {
public:
    // The newest screen; set at creation.
    static inline engine::Ref<VIPViewUI> Instance;

    engine::Ref<GroupBarChainVIPUI> groupBarChainVIPUI;
    engine::Ref<GroupCardRewardVIPUI> groupCardRewardVIPUI;
    std::vector<const SkinSo*> vip1RewardSkins;  // given by every claim from VIP level 1

    void OnCreate() override { Instance = this; }
    void OnActivated() override { Initialize(); }

    void Initialize();  // bars, then cards
    // The skins (from VIP level 1), the tiers' perks through the progress state (which claims
    // nothing below level 1), a save-all, a redraw.
    void ClaimRewardVIP();
};

}  // namespace game
