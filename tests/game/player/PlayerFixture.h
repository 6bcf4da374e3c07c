#pragma once
// A level's player in a test world with a save file: the persistent progress and settings
// services, a player object with its hub, movement and character controller, a "Model" child,
// and both move controls reading the "move" widget. Nothing runs until the first frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/DPad.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerHealthState.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerModelController.h"
#include "game/player/PlayerMovement.h"
#include "game/services/SettingManager.h"
#include "support/SaveWorldFixture.h"

namespace player_testing {

// A health component that can be told the player died.
class FakeHealth : public engine::Component, public game::PlayerHealthState {
public:
    bool dead = false;
    bool IsDead() const override { return dead; }
};

class PlayerFixture : public testing_support::SaveWorldFixture {
protected:
    PlayerFixture() : SaveWorldFixture("player") {}

    void MakeServices() {
        engine::GameObject* managers = engine::CreateObject("Managers");
        gm = managers->AddComponent<game::GameManager>();
        settings = managers->AddComponent<game::SettingManager>();
    }

    void MakeControls() {
        engine::GameObject* canvas = engine::CreateObject("Canvas");
        pad = engine::CreateObject("MoveDpad", canvas)->AddComponent<engine::DPad>();
        stick = engine::CreateObject("MoveJoystick", canvas)->AddComponent<engine::Joystick>();
        runButton = engine::CreateObject("ButtonRun", canvas);
    }

    // The player as a level scene builds it: whole and wired before it is switched on.
    void MakePlayer(bool withHealth = false) {
        if (pad == nullptr) MakeControls();
        player = engine::CreateObject("Player");
        player->SetActive(false);
        player->tag = "Player";
        controller = player->AddComponent<engine::CharacterController>();
        controller->radius = 0.5f;
        controller->height = 2.0f;
        health = withHealth ? player->AddComponent<FakeHealth>() : nullptr;
        hub = player->AddComponent<game::PlayerManager>();
        movement = player->AddComponent<game::PlayerMovement>();
        movement->moveJoystick = stick;
        movement->dpad = pad;
        movement->runBtn = runButton;
        model = engine::CreateObject("Model", player)->AddComponent<game::PlayerModelController>();
        AddPlayerParts(*player);
        player->SetActive(true);
    }
    // More of the player's components, added before it is switched on.
    virtual void AddPlayerParts(engine::GameObject&) {}

    void Stick(float x, float y) { world().input.widgets["move"] = {x, y}; }
    void Hold(engine::KeyCode key) { world().input.held.insert(key); }

    engine::Vec3 Position() const { return player->transform().position(); }
    float Yaw() const { return player->transform().eulerAngles().y; }
    float Flat(const engine::Vec3& a, const engine::Vec3& b) const {
        return glm::length(engine::Vec2{a.x - b.x, a.z - b.z});
    }

    game::GameManager* gm = nullptr;
    game::SettingManager* settings = nullptr;
    engine::DPad* pad = nullptr;
    engine::Joystick* stick = nullptr;
    engine::GameObject* runButton = nullptr;
    engine::GameObject* player = nullptr;
    engine::CharacterController* controller = nullptr;
    FakeHealth* health = nullptr;
    game::PlayerManager* hub = nullptr;
    game::PlayerMovement* movement = nullptr;
    game::PlayerModelController* model = nullptr;
};

}  // namespace player_testing
