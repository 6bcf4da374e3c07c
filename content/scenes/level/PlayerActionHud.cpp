/*
 * Builds the player's action controls under the canvas and returns pointers to them, for the
 * player's components to show, fill and listen to. Buttons, hint and stick are made through
 * Hidden. Labels, icons and the cooldown fill are their children, so they appear and vanish with
 * their control.
 */
#include "content/scenes/level/PlayerActionHud.h"

#include "engine/core/Objects.h"

namespace content::scenes::level {

PlayerActionHud BuildPlayerActionHud(const LevelCanvas& canvas) {
    engine::Transform* hudTransform = canvas.root->transform().Find("HUD");
    // Without a "HUD" child the controls hang straight from the canvas root, so the struct comes
    // back filled either way.
    engine::GameObject* hud = hudTransform != nullptr ? &hudTransform->gameObject() : canvas.root;
    PlayerActionHud h;
    h.interactButton = Hidden("ButtonInteract", hud)->AddComponent<engine::Button>();
    h.interactLabel = engine::CreateObject("InteractText", &h.interactButton->gameObject())->AddComponent<engine::Text>();
    h.interactHint = Hidden("InteractHint", hud);
    h.interactHintText = engine::CreateObject("InteractHintText", h.interactHint)->AddComponent<engine::Text>();

    h.skillButton = Hidden("SkillButton", hud)->AddComponent<engine::Button>();
    h.skillIcon = engine::CreateObject("SkillIcon", &h.skillButton->gameObject())->AddComponent<engine::Image>();
    h.skillCooldownFill =
        engine::CreateObject("SkillCooldownFill", &h.skillButton->gameObject())->AddComponent<engine::Image>();
    h.skillJoystick = Hidden("SkillJoystick", hud)->AddComponent<engine::Joystick>();
    // Uses the header's constant, so other code can refer to the stick by the same string.
    h.skillJoystick->widgetName = kAimWidget;
    h.skillJoystickIcon =
        engine::CreateObject("SkillJoystickIcon", &h.skillJoystick->gameObject())->AddComponent<engine::Image>();
    h.skillButtonFace = Hidden("SkillButtonFace", hud);
    return h;
}

}  // namespace content::scenes::level
