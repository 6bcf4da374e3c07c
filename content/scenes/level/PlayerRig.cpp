/*
 * Assembles the player from the root object down and returns the root with its hub. The root
 * carries the collider, hub, movement and animation relay, and the "Model" child carries the skin
 * and animator. Input arrives two ways: movement reads the pad and stick it is given, while the
 * run and time buttons call in through listeners. The buttons are wired last, once the hub and
 * movement exist.
 */
#include "content/scenes/level/PlayerRig.h"

#include "content/animation/ControllerNames.h"
#include "content/physics/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerModelController.h"
#include "game/player/PlayerMovement.h"

namespace content::scenes::level {
namespace {

constexpr float kBodyRadius = 0.5f;
constexpr float kBodyHeight = 2.0f;

void WireButtons(const PlayerRig& rig, game::PlayerMovement& movement, const LevelCanvas& canvas) {
    // A canvas may lack either button. Its field then keeps its default and no listener is added.
    if (engine::PointerEvents* run = canvas.runButton) {
        movement.runBtn = &run->gameObject();
        // Running lasts as long as the button is held, so it needs both the press and the release.
        // The time button below acts once per click.
        run->onPointerDown.AddSceneListener(engine::WeakCallback(&movement, &game::PlayerMovement::PressRun));
        run->onPointerUp.AddSceneListener(engine::WeakCallback(&movement, &game::PlayerMovement::UnPressRun));
    }
    if (engine::Button* time = canvas.timeButton) {
        rig.hub->timeManipulationSkillBtn = &time->gameObject();
        time->onClick.AddSceneListener(engine::WeakCallback(rig.hub, &game::PlayerManager::TimeManipulationBtn));
    }
    // Set whether or not there is a time button, so the hub can receive null here if the canvas
    // has none.
    rig.hub->timeManipulationSkillBtnText = canvas.timeButtonText;
    rig.hub->vignetteEffectTimeManipulation = canvas.timeVignette;
}

}  // namespace

PlayerRig BuildPlayer(const engine::Vec3& spawn, const LevelCanvas& canvas) {
    PlayerRig rig;
    rig.player = engine::CreateObject("Player");
    rig.player->tag = kPlayerTag;
    rig.player->layer = layers::kPlayer;
    rig.player->transform().SetPosition(spawn);

    auto* body = rig.player->AddComponent<engine::CharacterController>();
    body->radius = kBodyRadius;
    body->height = kBodyHeight;
    // The centre is derived from the height: 2.0 * 0.5 = 1.0, so the body spans y = 0 to 2 above
    // the spawn point. A fixed number here would lift or sink the feet as soon as the height
    // changed.
    body->center = engine::Vec3{0.0f, kBodyHeight * 0.5f, 0.0f};  // feet at the object's position

    rig.hub = rig.player->AddComponent<game::PlayerManager>();
    auto* movement = rig.player->AddComponent<game::PlayerMovement>();
    movement->dpad = canvas.moveDpad;
    movement->moveJoystick = canvas.moveJoystick;
    auto* relay = rig.player->AddComponent<game::PlayerAnimator>();

    // The name matters: AddPlayerActions and AddSkillVisuals look this child up as "Model". Under
    // another name they would quietly hang their parts from the player instead.
    engine::GameObject* model = engine::CreateObject("Model", rig.player);
    auto* skin = model->AddComponent<game::PlayerModelController>();
    skin->fullBodySkinMR = model->AddComponent<engine::SkinnedMeshRenderer>();
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(animation::kPlayerCharacter);
    // The relay sits on the root and the animator on the child, so the link is made by hand.
    relay->animator = animator;

    WireButtons(rig, *movement, canvas);
    return rig;
}

}  // namespace content::scenes::level
