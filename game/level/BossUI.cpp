/*
 * Writes the boss's name, icon and health share into the HUD widgets and switches the HUD's root
 * on and off around the fight. Widgets are checked one by one, so a missing one does not keep the
 * others from being filled.
 */
#include "game/level/BossUI.h"

#include <cmath>

#include "engine/support/Log.h"
#include "game/core/records/BossSo.h"

namespace game {

using engine::Log;

void BossUI::Init(const BossSo* bossSo, const std::string& bossIconSprite) {
    if (engine::Text* name = bossNameText.Get()) {
        if (bossSo != nullptr) name->text = bossSo->name;
        else Log::Warning("BossUI: no boss record; the name is left as it was");
    } else {
        Log::Warning("BossUI: no name text");
    }
    // The icon does not depend on the record and is set even without one.
    if (engine::Image* icon = bossIcon.Get()) icon->sprite = bossIconSprite;
    if (engine::GameObject* hud = bossHuD.Get()) hud->SetActive(true);
    else Log::Warning("BossUI: no HUD root to show");
}

void BossUI::UpdateHpBar(float curHp, float maxHp) {
    engine::Slider* bar = bossHpBar.Get();
    if (bar == nullptr) {
        Log::Warning("BossUI: no health bar");
        return;
    }
    // A boss without health must not divide by zero: its bar is simply empty.
    const float share = maxHp > 0.0f && std::isfinite(curHp) ? curHp / maxHp : 0.0f;
    // 150 of 600 gives 0.25. A current health that is infinite or not a number also ends up as 0.
    bar->SetValue(share);
}

void BossUI::FinishBossBattle() {
    if (engine::GameObject* hud = bossHuD.Get()) hud->SetActive(false);
    else Log::Warning("BossUI: no HUD root to hide");
}

}  // namespace game
