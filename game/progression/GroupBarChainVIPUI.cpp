/*
 * Draws the whole VIP chain from the GameManager's experience in one call. A first pass hides the
 * progress texts and gives each bar with a tier a range that starts where the previous such bar
 * ended; then the text of the next tier's bar alone is shown. The bars must stand in tier order,
 * since both the ranges and the choice of that bar go by position.
 */
#include "game/progression/GroupBarChainVIPUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/records/CurrencySo.h"

namespace game {

void GroupBarChainVIPUI::Initialize() {
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        engine::Log::Error("GroupBarChainVIPUI: no GameManager; the VIP bars are not drawn");
        return;
    }
    std::string sprite;
    if (const CurrencySo* xp = gm->GetCurrency(CurrencyType::VIP_XP)) sprite = xp->currencySpriteCode;

    const VIPLevelSo* previous = nullptr;
    for (std::size_t i = 0; i < barChainVIPs.size(); ++i) {
        BarChainVIPUI* bar = barChainVIPs[i].Get();
        if (bar == nullptr) continue;
        engine::Slider* slider = bar->progressSlider.Get();
        // Reset first, so a bar skipped below for want of a tier stays at zero instead of showing
        // what an earlier call drew.
        if (slider != nullptr) slider->SetValue(0.0f);
        if (engine::Text* text = bar->progressText.Get()) text->gameObject().SetActive(false);
        if (engine::Button* claim = bar->buttonClaim.Get()) claim->interactable = false;
        const VIPLevelSo* tier = bar->vipLevelSo;
        if (tier == nullptr) {
            engine::Log::Error("GroupBarChainVIPUI: bar " + std::to_string(i + 1) + " has no VIP tier; it stays empty");
            continue;
        }
        if (slider != nullptr) {
            // With thresholds 100 and 300 and 150 experience, the second bar runs from 100 to 300
            // and stands a quarter of the way along. The range is set before the value, so the
            // value is placed within the new bounds.
            slider->SetRange(previous != nullptr ? static_cast<float>(previous->vipXpNeeded) : 0.0f,
                             static_cast<float>(tier->vipXpNeeded));
            slider->SetValue(static_cast<float>(gm->vipXp));
        }
        if (engine::Text* text = bar->progressText.Get())
            text->text = engine::Format("{0:N0} / {1:N0} {2}", gm->vipXp, static_cast<float>(tier->vipXpNeeded), sprite);
        // Skipped bars do not reach this line, so the next range starts at the last tier that was
        // drawn.
        previous = tier;
    }

    if (gm->IsVipMaxLevel()) return;
    // The bar of the tier being worked towards; the level comes from the save file, the bars
    // from the designers, so they may not line up.
    const std::int64_t next = gm->vipLevel;
    // The level doubles as an index from 0: at level 2, bars 0 and 1 are behind the player and bar
    // 2, the third, shows its text. A level outside the row or an empty slot gives null and ends
    // in the warning.
    BarChainVIPUI* bar = next >= 0 && next < static_cast<std::int64_t>(barChainVIPs.size())
                             ? barChainVIPs[static_cast<std::size_t>(next)].Get()
                             : nullptr;
    engine::Text* text = bar != nullptr ? bar->progressText.Get() : nullptr;
    if (text == nullptr) {
        engine::Log::Warning("GroupBarChainVIPUI: no bar with a progress text for VIP level " + std::to_string(next) +
                             "; no progress is shown");
        return;
    }
    text->gameObject().SetActive(true);
}

}  // namespace game
