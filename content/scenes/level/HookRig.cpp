/*
 * Equips the player with two hooks of the same build, then adds a cancel area to the aiming stick.
 * RigHook makes the shared parts and stores each in the skill, and RigHookSkills adds the trigger
 * component that reports to that particular skill. What must follow the aim hangs from the stick's
 * pivot, and the rest hangs from the player. The pivot therefore has to exist before this runs.
 */
#include "content/scenes/level/HookRig.h"

#include <string>

#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/PointerEvents.h"
#include "game/player/skills/HookChain.h"
#include "game/player/skills/HookTriggers.h"

namespace content::scenes::level {
namespace {

constexpr float kHandHeight = 1.0f;
constexpr float kHandReach = 0.5f;
constexpr float kHookRadius = 0.3f;
constexpr float kHitVfxSeconds = 0.5f;

engine::GameObject* Hidden(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::CreateObject(name, parent);
    object->SetActive(false);
    return object;
}

// What both hooks have; returns the hook so the caller adds the trigger of its kind.
engine::GameObject* RigHook(const std::string& name, engine::GameObject& player, engine::GameObject& aimPivot,
                            game::BaseHookSkill& skill) {
    // The rest point, the hook and the chain share this offset, so the hook starts at the hand.
    const engine::Vec3 hand{0.0f, kHandHeight, kHandReach};
    engine::GameObject* visuals = Hidden(name, &player);
    skill.skillParent = visuals;
    // The worn mesh goes under the player's model when there is one, and otherwise straight under
    // the player.
    engine::Transform* model = player.transform().Find("Model");
    skill.hookSkinnedMesh = Hidden(name + "Worn", model != nullptr ? &model->gameObject() : &player);

    engine::GameObject* rest = engine::CreateObject(name + "Rest", &player);
    rest->transform().localPosition = hand;
    skill.defaultHookPos = rest;
    // Being a child of the pivot, this point swings with the aim: at local (0, 1, 10), a quarter
    // turn of the pivot carries it from 10 units ahead to 10 units to the side.
    engine::GameObject* rangeEnd = engine::CreateObject(name + "RangeEnd", &aimPivot);
    rangeEnd->transform().localPosition = {0.0f, kHandHeight, kHookRange};
    skill.maxRangePointHook = rangeEnd;

    // Hook and chain are each switched off inside visuals that are off as well, so showing the
    // parent alone reveals neither.
    engine::GameObject* hook = Hidden(name + "Model", visuals);
    hook->transform().localPosition = hand;
    auto* trigger = hook->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = kHookRadius;
    // The collider is disabled separately from the object, so showing the hook does not yet let it
    // catch anything.
    trigger->SetEnabled(false);
    skill.hookModel = hook;
    skill.hookTriggerCol = trigger;

    engine::GameObject* chain = Hidden(name + "Chain", visuals);
    chain->transform().localPosition = hand;
    chain->AddComponent<engine::LineRenderer>();
    auto* line = chain->AddComponent<game::HookChain>();
    // The chain runs from the fixed rest point to the moving hook, and so lengthens as the hook
    // flies out.
    line->point1 = rest;
    line->point2 = hook;
    skill.chainHookModel = chain;

    // The hit effect and its sound hang from the player, not from the visuals, so hiding the
    // visuals does not cut them off.
    engine::GameObject* hit = Hidden(name + "HitVfx", &player);
    auto* vfx = hit->AddComponent<engine::ParticleEffect>();
    vfx->duration = kHitVfxSeconds;
    skill.hookHitVfx = vfx;
    skill.hookHitSfx = engine::CreateObject(name + "HitSfx", &player)->AddComponent<engine::AudioSource>();
    skill.hookSpeed = kHookSpeed;
    return hook;
}

// Shown while the stick is held; the stick's own release listener runs first, so a throw
// still reads the aim the indicator had.
void AddCancelArea(const PlayerActionHud& hud, game::SKILLJoystick& stick) {
    engine::Joystick* widget = hud.skillJoystick;
    engine::Transform* hudRoot = widget->transform().parent();
    // The area becomes a sibling of the joystick, or a root object when the joystick has no
    // parent.
    engine::GameObject* area = Hidden("SkillCancelArea", hudRoot != nullptr ? &hudRoot->gameObject() : nullptr);
    stick.cancelIndicator = area;
    // The pointer dragged over the area marks the release as a cancel.
    auto* pointer = area->AddComponent<engine::PointerEvents>();
    pointer->onPointerEnter.AddSceneListener(engine::WeakCallback(&stick, [&stick] { stick.IsHoveringCancel(true); }));
    pointer->onPointerExit.AddSceneListener(engine::WeakCallback(&stick, [&stick] { stick.IsHoveringCancel(false); }));
    widget->onPointerDown.AddSceneListener(engine::WeakCallback(area, [area] { area->SetActive(true); }));
    widget->onPointerUp.AddSceneListener(engine::WeakCallback(area, [area] { area->SetActive(false); }));
}

}  // namespace

void RigHookSkills(engine::GameObject& player, const PlayerActionHud& hud, game::SKILLJoystick& stick,
                   game::SKILLHook& hook, game::SKILLGrapplingHook& grapple) {
    engine::GameObject* pivot = stick.indicatorPivot.Get();
    // Without a pivot nothing is rigged at all: no hooks, no pull speed and no cancel area.
    if (pivot == nullptr) return;
    // The hook comes back switched off, so its trigger component has its skill before the hook is
    // first shown.
    RigHook("FleshHook", player, *pivot, hook)->AddComponent<game::HookTrigger>()->skillHook = &hook;
    RigHook("GrapplingHook", player, *pivot, grapple)->AddComponent<game::GrapplingHookTrigger>()->skillGrapplingHook =
        &grapple;
    grapple.pullPlayerSpeed = kGrapplePullSpeed;
    AddCancelArea(hud, stick);
}

}  // namespace content::scenes::level
