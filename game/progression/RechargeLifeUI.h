#pragma once
// The life refill window: each time it is switched on it shows the lives, the gem price of a
// full refill, the life cap and the seconds per life. Lives are refilled with gems or with a
// rewarded advertisement; neither is offered while lives are at the cap or unlimited.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Text.h"

namespace game {

class RechargeLifeUI : public engine::Component {
public:
    engine::Ref<engine::Text> rechargePriceText;
    engine::Ref<engine::Text> curLifeAmountText;
    std::int64_t curRechageLifePrice = 0;  // gems, as shown when the window opened
    std::string maxLifeCap;                // argument "maxLifeCap" of the cap description
    std::string lifeRechargeTime;          // argument "lifeRechargeTime" of the time description
    engine::Ref<engine::LocalizedText> descMaxLifeCapTextLoc;
    engine::Ref<engine::LocalizedText> descRechargeTimeNeededTextLoc;

    void OnActivated() override;

    void PayRefillLife();
    void WatchAdsRefillLife();
    // Lives to the cap; the window's texts stay as they were until it is shown again. Needs
    // only the GameManager, so an advertisement's reward pays even after the window is gone.
    static void RefillLife();

private:
    void Redraw();
    // False (logged) when a refill would pay for nothing: lives at the cap or unlimited.
    bool RefillNeeded(const char* how) const;

    // The price has been computed for the window: a pay press before that computes it then
    // rather than taking nothing.
    bool priceComputed_ = false;
};

}  // namespace game
