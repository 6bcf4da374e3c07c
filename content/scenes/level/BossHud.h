#pragma once
// The boss HUD of a boss area's in-level canvas: "BossHUD" (hidden until the fight or chase
// shows it) with "BossIcon", "BossNameText" and the health bar "BossHpBar".
#include "content/scenes/level/LevelCanvas.h"
#include "game/level/BossUI.h"

namespace content::scenes::level {

game::BossUI* BuildBossHud(const LevelCanvas& canvas);

}  // namespace content::scenes::level
