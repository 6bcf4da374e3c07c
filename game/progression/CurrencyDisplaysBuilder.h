#pragma once
// Builds the currency and lives displays for scenes: the global life refill window and
// gain pop-ups under the UIManager, and the balance bar of a menu.
#include "engine/core/GameObject.h"
#include "game/progression/NotifCurrencyUI.h"
#include "game/progression/RechargeLifeUI.h"
#include "game/ui/UIManager.h"

namespace game {

// "RechargeLifeWindow" (switched off), "NotifGem" and "NotifVipXp" under the manager's
// object, held by its rechargeLifeUI, notifCurrencyUIGem and notifCurrencyUIVIpXp.
void BuildGlobalCurrencyDisplays(UIManager& ui);

// "MoneyBalance", "GemBalance", "LifeBalance" with "ButtonTopUpLife", and "LifeTimer".
void BuildCurrencyBar(engine::GameObject* parent);

}  // namespace game
