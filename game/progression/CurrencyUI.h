#pragma once
// A balance label for one currency: grouped digits, optionally the currency's inline sprite
// and icon, redrawn each time it is switched on and at every change of that balance. A life
// label's top-up button opens the life refill window.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"

namespace game {

class CurrencyUI : public engine::Component {
public:
    engine::Ref<engine::Text> currencyAmountText;
    engine::Ref<engine::Image> currencyIcon;  // optional
    CurrencyType currencyType = CurrencyType::MONEY;
    engine::Ref<engine::Button> topUpCurrencyBtn;  // optional
    bool useSpriteCode = false;

    void OnFirstFrame() override;
    void OnActivated() override;

    void UpdateCurrencyAmount();
    void OnTopUpCurrencyBtn();

private:
    engine::ScopedListener balanceChanged_;
    engine::ScopedListener topUpClicked_;
};

}  // namespace game
