/*
 * Adds health, interaction and skills to a player that is already built, and ties them to the HUD
 * in both directions. The components get pointers to the controls they show or fill, and the
 * controls call back into the components through listeners for a click or the stick's release. The
 * skill part depends on order: the holder's skill fields are filled first, because the hook rig
 * and the visuals read them. The player's "Model" child should exist by then, since parts are hung
 * from it.
 */
#include "content/scenes/level/PlayerActions.h"

#include "content/physics/Layers.h"
#include "content/scenes/level/HookRig.h"
#include "content/scenes/level/SkillVisuals.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/LayerMask.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInteract.h"
#include "game/player/PlayerSkill.h"
#include "game/player/PlayerTreasureCollect.h"

namespace content::scenes::level {
namespace {

constexpr float kBloodSeconds = 1.5f;
constexpr float kIndicatorLength = 1.0f;

void AddHealth(engine::GameObject& player, const PlayerActionSettings& settings) {
    auto* health = player.AddComponent<game::PlayerHealth>();
    health->dmgTestFloatAmount = settings.testDamage;
    engine::GameObject* blood = engine::CreateObject("BloodVfx", &player);
    // Switched off before the effect is added, so the effect joins an inactive object. Health gets
    // the object, not the effect, and so can switch it as a whole.
    blood->SetActive(false);
    blood->AddComponent<engine::ParticleEffect>()->duration = kBloodSeconds;
    health->bloodVfx = blood;
}

void AddInteraction(engine::GameObject& player, const PlayerActionHud& hud, const PlayerActionSettings& settings) {
    auto* interact = player.AddComponent<game::PlayerInteract>();
    interact->interactKeyCode = settings.interactKey;
    interact->radiusInteract = settings.interactRadius;
    // The mask holds one layer, the one PlaceTreasure gives its boxes. An interactable left on
    // another layer falls outside it.
    interact->interactableLayer = engine::LayerMask::Of(layers::kInteractable);
    interact->interactBtn = &hud.interactButton->gameObject();
    interact->interactBtnText = hud.interactLabel;
    interact->interactHotkeyUI = hud.interactHint;
    interact->interactText = hud.interactHintText;
    interact->hotkeyInteractLocString = {"UI", "level.interact.hotkey"};
    hud.interactButton->onClick.AddSceneListener(engine::WeakCallback(interact, &game::PlayerInteract::OnInteract));

    auto* treasure = player.AddComponent<game::PlayerTreasureCollect>();
    engine::Transform* model = player.transform().Find("Model");
    // The hand hangs from the model when there is one, so carried treasure follows the model;
    // otherwise it hangs from the player. The offset below is local to whichever parent was
    // chosen.
    engine::GameObject* hand = engine::CreateObject("TreasureGrabPoint", model != nullptr ? &model->gameObject() : &player);
    hand->transform().localPosition = {0.4f, 1.0f, 0.3f};
    treasure->treasureGrabPoint = hand;
}

// Made switched off: the skill holder switches on the one that performs the active skill.
template <class Skill>
Skill* AddSkill(engine::GameObject& player) {
    auto* skill = player.AddComponent<Skill>();
    // Only the component is switched off, not its object, because all the skills sit on the player
    // itself.
    skill->SetEnabled(false);
    return skill;
}

// Builds the aiming skill with its indicator: a pivot on the player holding a render part and an
// end point. The end point lies 1 unit along the pivot's local z, so turning the pivot about the
// vertical axis swings it round the player on a circle of radius 1. Change kIndicatorLength and
// that circle changes with it.
game::SKILLJoystick* AddAimingStick(engine::GameObject& player, const PlayerActionHud& hud) {
    auto* stick = AddSkill<game::SKILLJoystick>(player);
    stick->skillJoystick = hud.skillJoystick;
    stick->skillBtnTrigger = hud.skillButtonFace;
    stick->rotationOffset = -90.0f;  // the stick pushed up aims north
    engine::GameObject* pivot = engine::CreateObject("IndicatorPivot", &player);
    pivot->SetActive(false);
    engine::GameObject* render = engine::CreateObject("IndicatorRender", pivot);
    // Off in its own right as well as through the pivot, so showing the indicator takes switching
    // on both.
    render->SetActive(false);
    engine::GameObject* end = engine::CreateObject("IndicatorEndPoint", pivot);
    end->transform().localPosition = {0.0f, 0.0f, kIndicatorLength};
    stick->indicatorPivot = pivot;
    stick->indicatorRender = render;
    stick->indicatorEndPoint = end;
    // The skill is performed when the stick is let go, so the player can hold it and aim first.
    hud.skillJoystick->onPointerUp.AddSceneListener(engine::WeakCallback(stick, &game::SKILLJoystick::PerformSkill));
    return stick;
}

void AddSkills(engine::GameObject& player, const PlayerActionHud& hud, const PlayerActionSettings& settings) {
    auto* holder = player.AddComponent<game::PlayerSkill>();
    holder->skillInputKey = settings.skillKey;
    holder->currentPlayerSkill = settings.skill;
    holder->skillGuardianBoulder = AddSkill<game::SKILLGuardianBoulder>(player);
    holder->skillTimeLapse = AddSkill<game::SKILLTimelapse>(player);
    holder->skillHook = AddSkill<game::SKILLHook>(player);
    holder->skillShamanVision = AddSkill<game::SKILLShamanVision>(player);
    holder->skillLeap = AddSkill<game::SKILLLeap>(player);
    holder->skillGrapplingHook = AddSkill<game::SKILLGrapplingHook>(player);
    game::SKILLJoystick* stick = AddAimingStick(player, hud);
    // The hook fields are dereferenced without a check, which holds because both were filled a few
    // lines above. The stick is kept in no holder field here; it is handed on to the rig directly.
    RigHookSkills(player, hud, *stick, *holder->skillHook.Get(), *holder->skillGrapplingHook.Get());
    // Has to come after the skill fields are filled: a skill whose field is still null is skipped
    // silently and would end up without its visuals.
    AddSkillVisuals(player, *holder);
    holder->skillCdImage = hud.skillCooldownFill;
    holder->bgskillCdImage = hud.skillIcon;
    holder->joystickSkillIcon = hud.skillJoystickIcon;
    // The holder gets the controls' objects rather than the button and stick components, so it can
    // show or hide each control together with its icon and fill.
    holder->skillBtnUI = &hud.skillButton->gameObject();
    holder->skillJoystickUI = &hud.skillJoystick->gameObject();
    hud.skillButton->onClick.AddSceneListener(engine::WeakCallback(holder, &game::PlayerSkill::UseSkill));
}

}  // namespace

// The helpers dereference the player and the HUD's buttons and stick without checks, so pass a rig
// from BuildPlayer and a HUD from BuildPlayerActionHud.
void AddPlayerActions(const PlayerRig& rig, const PlayerActionHud& hud, const PlayerActionSettings& settings) {
    AddHealth(*rig.player, settings);
    AddInteraction(*rig.player, hud, settings);
    AddSkills(*rig.player, hud, settings);
}

}  // namespace content::scenes::level
