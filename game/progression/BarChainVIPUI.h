#pragma once
// One bar of the VIP chain: fills over its own tier's span of experience, from the previous
// tier's threshold to its own. Its claim button is a label and never takes a press.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/records/VIPLevelSo.h"

namespace game {

class BarChainVIPUI : public engine::Component {
public:
    const VIPLevelSo* vipLevelSo = nullptr;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Text> buttonClaimText;

    void OnFirstFrame() override;  // "VIP Lv<n>", n its place among its siblings from 1
};

}  // namespace game
