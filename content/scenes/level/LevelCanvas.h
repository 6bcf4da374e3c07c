#pragma once
// The in-level canvas every gameplay scene has: HUD, move controls and the run and time
// buttons, message line, death panel, vignette, pause panel and finish screen, all held by
// its GameplayUIManager. A level adds its own panels (tutorials) under `root`.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DPad.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/level/GameplayUIManager.h"

namespace content::scenes::level {

struct LevelCanvas {
    engine::GameObject* root = nullptr;
    game::GameplayUIManager* manager = nullptr;
    // For the player, who shows one of the two controls and the buttons it is entitled to.
    engine::DPad* moveDpad = nullptr;
    engine::Joystick* moveJoystick = nullptr;
    engine::PointerEvents* runButton = nullptr;
    engine::Button* timeButton = nullptr;
    engine::Text* timeButtonText = nullptr;
    engine::GameObject* timeVignette = nullptr;
};

LevelCanvas BuildLevelCanvas();

// A switched-off object under `parent`: panels are made so, and nothing under them starts before
// it is wired.
engine::GameObject* Hidden(const char* name, engine::GameObject* parent);

}  // namespace content::scenes::level
