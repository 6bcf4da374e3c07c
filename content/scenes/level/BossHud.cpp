#include "content/scenes/level/BossHud.h"

#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content::scenes::level {

game::BossUI* BuildBossHud(const LevelCanvas& canvas) {
    auto* hud = engine::CreateObject("BossUI", canvas.root)->AddComponent<game::BossUI>();
    engine::GameObject* root = Hidden("BossHUD", &hud->gameObject());
    hud->bossHuD = root;
    hud->bossNameText = engine::CreateObject("BossNameText", root)->AddComponent<engine::Text>();
    hud->bossIcon = engine::CreateObject("BossIcon", root)->AddComponent<engine::Image>();
    hud->bossHpBar = engine::CreateObject("BossHpBar", root)->AddComponent<engine::Slider>();
    if (canvas.manager != nullptr) canvas.manager->bossUi = hud;
    return hud;
}

}  // namespace content::scenes::level
