/*
 * Builds the boss HUD under the level canvas and registers it with the canvas's manager, which
 * must therefore be set.
 */
#include "content/scenes/level/BossHud.h"

#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content::scenes::level {

game::BossUI* BuildBossHud(const LevelCanvas& canvas) {
    auto* bossUi = engine::CreateObject("BossUI", canvas.root)->AddComponent<game::BossUI>();
    // Only this child is hidden; the BossUI object above it stays active, so it can show the HUD
    // later.
    engine::GameObject* hud = Hidden("BossHUD", &bossUi->gameObject());
    bossUi->bossHuD = hud;
    bossUi->bossIcon = engine::CreateObject("BossIcon", hud)->AddComponent<engine::Image>();
    bossUi->bossNameText = engine::CreateObject("BossNameText", hud)->AddComponent<engine::Text>();
    bossUi->bossHpBar = engine::CreateObject("BossHpBar", hud)->AddComponent<engine::Slider>();
    canvas.manager->bossUi = bossUi;
    return bossUi;
}

}  // namespace content::scenes::level
