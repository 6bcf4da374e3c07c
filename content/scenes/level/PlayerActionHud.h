#pragma once
// The controls of the player's actions on the level's HUD: the use button with the object's
// name (the key hint on a keyboard), and the skill button with its cooldown fill or the aiming
// stick. They start hidden; the player's interaction and skill holder show what applies.
#include "content/scenes/level/LevelCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"

namespace content::scenes::level {

inline constexpr const char* kAimWidget = "aim";

struct PlayerActionHud {
    engine::Button* interactButton = nullptr;
    engine::Text* interactLabel = nullptr;
    engine::GameObject* interactHint = nullptr;
    engine::Text* interactHintText = nullptr;
    engine::Button* skillButton = nullptr;
    engine::Image* skillCooldownFill = nullptr;
    engine::Image* skillIcon = nullptr;
    engine::Joystick* skillJoystick = nullptr;
    engine::Image* skillJoystickIcon = nullptr;
    engine::GameObject* skillButtonFace = nullptr;  // stands in for the stick while a thrown skill cools down
};

PlayerActionHud BuildPlayerActionHud(const LevelCanvas& canvas);

}  // namespace content::scenes::level
