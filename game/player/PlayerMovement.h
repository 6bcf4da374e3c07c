#pragma once
// Walking and running from the on-screen pad or stick: the body turns toward the move
// direction, the character controller carries it, and a constant push keeps it on the
// ground. Spider webs slow it for a while; the hub's freeze stops it.
//
// The move control shown is the one the settings name, read from the settings service each
// time: when the player is switched on, at its first frame, and whenever the choice changes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/services/SettingManager.h"

namespace engine {
class CharacterController;
class Joystick;
class DPad;
}  // namespace engine

namespace game {

class GameManager;
class PlayerManager;

class PlayerMovement : public engine::Component {
public:
    static constexpr float kWebSlowMultiplier = 0.2f;
    static constexpr float kWebSlowSeconds = 2.0f;
    // Every frame pushes the body down by this many units per second; nothing builds up.
    static constexpr float kDownwardSpeed = 20.0f;

    engine::Ref<PlayerManager> playerManager;  // found at creation
    engine::Ref<GameManager> gameManager;      // taken at the first frame
    engine::Ref<SettingManager> settingManager;
    engine::Ref<engine::CharacterController> characterController;

    float walkSpeed = 5.0f;                     // units per second
    float outSourceMoveSpeedMultiplier = 1.0f;  // outside effects on the speed (a web gives 0.2)
    float runSpeed = 10.0f;                     // units per second
    float rotateSpeed = 720.0f;                 // degrees per second toward the move direction
    bool allowMovement = true;                  // false: the body turns but does not move
    bool isIdle = true;                         // no move input, or frozen
    bool runPressed = false;

    engine::Ref<engine::Joystick> moveJoystick;
    engine::Ref<engine::DPad> dpad;
    engine::Ref<engine::GameObject> runBtn;  // shown only with the run VIP reward

    std::vector<engine::Ref<engine::GameObject>> sourceSpeedDecreaseModels;  // webs on the player
    engine::RoutineHandle slowCor;

    void OnCreate() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void Tick() override;

    void PressRun() { runPressed = true; }
    void UnPressRun() { runPressed = false; }
    // The run key or button is held, and the run reward is owned.
    bool IsRunning() const;
    // Shows the pad or the stick that the settings name (neither for the keyboard).
    void SetInputControlUI();
    // Slows the player for 2 s and attaches the web's model (which may be null).
    void GettingSlowed(engine::GameObject* sourceSpeedDecreaseModel);

    // The control type in force: the settings service's, or its default when there is none.
    INPUT_TYPE CurrentInputType() const;

private:
    engine::Routine SlowRoutine(engine::Ref<engine::GameObject> webModel);
    engine::Vec2 MoveInput() const;

    engine::ScopedListener inputTypeListener_;
};

}  // namespace game
