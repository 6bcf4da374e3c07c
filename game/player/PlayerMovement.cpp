/*
 * Reads the move control of the current input type and turns and moves the player with it. Tick
 * makes a flat direction from the input, faces the body towards it, then moves the
 * CharacterController along it and downwards. The settings choose which on-screen control is
 * visible, and a change of input type runs the same choice again. Spider webs slow the player
 * through a routine that sets a speed multiplier and restores it when the time is up.
 */
#include "game/player/PlayerMovement.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/support/Log.h"
#include "engine/support/Time.h"
#include "engine/ui/DPad.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {

void SetVisible(engine::Component* control, bool visible) {
    if (control != nullptr) control->gameObject().SetActive(visible);
}

}  // namespace

void PlayerMovement::OnCreate() { playerManager = GetComponent<PlayerManager>(); }

void PlayerMovement::OnActivated() { SetInputControlUI(); }

void PlayerMovement::OnFirstFrame() {
    gameManager = GameManager::Instance;
    settingManager = SettingManager::Instance;
    if (SettingManager* settings = settingManager.Get()) {
        inputTypeListener_ = engine::ScopedListener(this, settings, settings->onChangeInputType,
                                                    &PlayerMovement::SetInputControlUI);
    }
    // The settings may have loaded their choice after this component was switched on.
    SetInputControlUI();
    characterController = GetComponent<engine::CharacterController>();
    if (!characterController)
        engine::Log::Warning("PlayerMovement on " + gameObject().name + ": no CharacterController to move");
    if (engine::GameObject* button = runBtn.Get())
        button->SetActive(gameManager && gameManager->unlockedSkillRunToggle);
}

bool PlayerMovement::IsRunning() const {
    // Without the run reward neither the key nor the button has an effect, and without a
    // GameManager the player walks.
    const bool held = engine::Input::GetKey(engine::KeyCode::LeftShift) || runPressed;
    return held && gameManager && gameManager->unlockedSkillRunToggle;
}

INPUT_TYPE PlayerMovement::CurrentInputType() const {
    // The service itself, not the copy taken at the first frame: switch-on comes before that.
    const SettingManager* settings = SettingManager::Instance.Get();
    return settings != nullptr ? settings->inputType : INPUT_TYPE::MOBILE_DPAD;
}

void PlayerMovement::SetInputControlUI() {
    // Both controls are hidden first, so one shown for the previous input type does not stay
    // beside the new one.
    SetVisible(moveJoystick.Get(), false);
    SetVisible(dpad.Get(), false);
    if (!SettingManager::Instance)
        engine::Log::Warning("PlayerMovement: no SettingManager; showing the default move control");
    switch (CurrentInputType()) {
        case INPUT_TYPE::MOBILE_DPAD: SetVisible(dpad.Get(), true); break;
        case INPUT_TYPE::MOBILE_JOYSTICK: SetVisible(moveJoystick.Get(), true); break;
        case INPUT_TYPE::KEYBOARD: break;
    }
}

engine::Vec2 PlayerMovement::MoveInput() const {
    switch (CurrentInputType()) {
        case INPUT_TYPE::MOBILE_DPAD:
            if (const engine::DPad* pad = dpad.Get()) return {pad->Horizontal(), pad->Vertical()};
            break;
        case INPUT_TYPE::MOBILE_JOYSTICK:
            if (const engine::Joystick* stick = moveJoystick.Get()) return {stick->Horizontal(), stick->Vertical()};
            break;
        case INPUT_TYPE::KEYBOARD: break;  // no movement keys: the player stands still
    }
    return {0.0f, 0.0f};
}

void PlayerMovement::Tick() {
    const PlayerManager* hub = playerManager.Get();
    if (hub != nullptr && hub->freezePlayer) {
        isIdle = true;
        return;
    }
    // Unlike a freeze, death leaves isIdle as it was. Both return before the moves below, so the
    // downward move stops as well.
    if (hub != nullptr && hub->IsPlayerDead()) return;

    const engine::Vec2 input = MoveInput();
    engine::Vec3 direction{input.x, 0.0f, input.y};
    const float length = glm::length(direction);
    // Length 1 or exactly zero, so the tilt of a stick does not change the speed: (0.3, 0.4) has
    // length 0.5 and becomes (0.6, 0.8). The threshold avoids dividing by zero.
    direction = length > 0.00001f ? direction / length : engine::kVecZero;

    float speed = IsRunning() ? runSpeed : walkSpeed;
    const float dt = engine::Time::deltaTime;
    if (glm::dot(direction, direction) < 1e-10f) {
        isIdle = true;
    } else {
        isIdle = false;
        engine::Transform& body = transform();
        const engine::Quat facing = engine::LookRotation(direction);
        body.SetRotation(engine::RotateTowards(body.rotation(), facing, rotateSpeed * dt));
    }
    // Blocking movement takes away the speed alone: the player still turns towards the input,
    // isIdle still follows it, and the downward move goes on.
    speed = allowMovement ? speed * outSourceMoveSpeedMultiplier : 0.0f;

    engine::CharacterController* controller = characterController.Get();
    if (controller == nullptr || !controller->enabled()) return;
    controller->Move(direction * speed * dt);
    // A constant speed applied on the ground too, not a fall that gathers pace.
    controller->Move(engine::Vec3{0.0f, -kDownwardSpeed * dt, 0.0f});
}

void PlayerMovement::GettingSlowed(engine::GameObject* sourceSpeedDecreaseModel) {
    // Webs already attached stay listed; the new routine destroys them all at its end.
    if (slowCor) engine::StopRoutine(slowCor);
    // A new web restarts the wait, so an earlier web stays on for as long as the latest one. With
    // no model the slowing still applies.
    slowCor = engine::StartRoutine(gameObject(), SlowRoutine(sourceSpeedDecreaseModel));
}

engine::Routine PlayerMovement::SlowRoutine(engine::Ref<engine::GameObject> webModel) {
    if (engine::GameObject* web = webModel.Get()) {
        sourceSpeedDecreaseModels.push_back(webModel);
        web->SetActive(true);
        web->transform().SetParent(&transform());
        web->transform().localPosition = engine::kVecZero;
    }
    // Set rather than multiplied, so several webs slow no more than one.
    outSourceMoveSpeedMultiplier = kWebSlowMultiplier;
    co_await engine::WaitSeconds{kWebSlowSeconds};
    for (const engine::Ref<engine::GameObject>& web : sourceSpeedDecreaseModels)
        if (web) engine::Destroy(web.Get());
    // The references go with their webs; kept, they would pile up from one slowing to the next.
    sourceSpeedDecreaseModels.clear();
    outSourceMoveSpeedMultiplier = 1.0f;
    // Marks that no slowing is running, so the next web has no finished routine to stop.
    slowCor = {};
}

}  // namespace game
