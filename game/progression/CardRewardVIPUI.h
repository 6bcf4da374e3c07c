#pragma once
// One VIP reward card: the tier's extra lives, its shorter recharge, its special reward, and
// either a claim button (tier reached, not claimed), the claimed mark, or neither (not reached).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/records/VIPLevelSo.h"

namespace game {

class CardRewardVIPUI : public engine::Component {
public:
    const VIPLevelSo* vipLevelSo = nullptr;
    engine::Ref<engine::Text> rewardMaxLifeText;
    engine::Ref<engine::Text> rewardRechargeTimeText;
    engine::Ref<engine::Text> rewardSpecialText;
    engine::Ref<engine::Text> vipLevelText;
    engine::Ref<engine::Text> vipDescNameText;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::GameObject> alreadyClaimedGo;
    bool alreadyClaimed = false;

    void Initialize();
    // Claims every reached tier at once, whichever card is pressed.
    void OnClaimReward();
    // The pop-up with the tier's special reward described.
    void ShowInfo();
};

}  // namespace game
