#pragma once
// The boss HUD of an arena's in-level canvas: "BossHUD" (switched off until the fight starts)
// with "BossNameText", "BossIcon" and "BossHpBar", held by the canvas manager's bossUi.
#include "content/scenes/level/LevelCanvas.h"
#include "game/level/BossUI.h"

namespace content::scenes::level {

game::BossUI* BuildBossHud(const LevelCanvas& canvas);

}  // namespace content::scenes::level
