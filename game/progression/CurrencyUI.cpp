/*
 * Keeps one currency's label in step with the GameManager's balance. The first frame attaches the
 * listeners; after that the balance's event and each activation lead to the same redraw. The
 * redraw reads the value from the manager each time, so no amount is stored here that could go
 * stale.
 */
#include "game/progression/CurrencyUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/records/CurrencySo.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// The balance event of a currency; RUPIAH and unknown values follow the gems, as their balance does.
engine::Event<>& BalanceEvent(GameManager& gm, CurrencyType type) {
    switch (type) {
        case CurrencyType::MONEY: return gm.onMoneyChanges;
        case CurrencyType::LIFE: return gm.onLifeChanges;
        case CurrencyType::VIP_XP: return gm.onVipXpChanges;
        default: return gm.onGemChanges;
    }
}

}  // namespace

void CurrencyUI::OnFirstFrame() {
    // Attached before the GameManager check, so the top-up button still responds when the balance
    // cannot be followed.
    if (engine::Button* button = topUpCurrencyBtn.Get())
        topUpClicked_ = engine::ScopedListener(this, button, button->onClick, &CurrencyUI::OnTopUpCurrencyBtn);
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        engine::Log::Error("CurrencyUI \"" + gameObject().name + "\": no GameManager; the balance will not follow changes");
        return;
    }
    // The event is chosen once, from currencyType as it is at this moment. Changing the type later
    // would draw the new balance but still wait for the old currency's event.
    balanceChanged_ =
        engine::ScopedListener(this, gm, BalanceEvent(*gm, currencyType), &CurrencyUI::UpdateCurrencyAmount);
}

void CurrencyUI::OnActivated() { UpdateCurrencyAmount(); }

void CurrencyUI::UpdateCurrencyAmount() {
    GameManager* gm = GameManager::Instance.Get();
    engine::Text* label = currencyAmountText.Get();
    if (gm == nullptr || label == nullptr) {
        engine::Log::Error("CurrencyUI \"" + gameObject().name + "\": cannot draw the balance: no " +
                           (gm == nullptr ? "GameManager" : "text label"));
        return;
    }
    // With useSpriteCode and a record, a balance of 12500 becomes "12,500", a space and the sprite
    // code; without a record the digits stand alone.
    std::string text = engine::Format("{0:N0}", gm->GetCurrencyValue(currencyType));
    const CurrencySo* record = gm->GetCurrency(currencyType);
    // The record is needed only for the sprite code and the icon, so a label that uses neither
    // does not warn about a missing one.
    if (record == nullptr && (useSpriteCode || currencyIcon))
        engine::Log::Warning("CurrencyUI \"" + gameObject().name + "\": no currency record for " +
                             std::string(EnumName(currencyType)) + "; the balance is drawn without its sprite");
    if (useSpriteCode && record != nullptr) text += " " + record->currencySpriteCode;
    label->text = std::move(text);
    if (engine::Image* icon = currencyIcon.Get(); icon != nullptr && record != nullptr) icon->sprite = record->currencyIcon;
}

void CurrencyUI::OnTopUpCurrencyBtn() {
    // The refill window sells lives only, so a button wired to a label of another currency does
    // nothing.
    if (currencyType != CurrencyType::LIFE) return;
    if (UIManager* ui = UIManager::Instance.Get()) {
        ui->ShowRechargeLifeUI();
    } else {
        engine::Log::Warning("CurrencyUI: no UIManager to show the life refill window");
    }
}

}  // namespace game
