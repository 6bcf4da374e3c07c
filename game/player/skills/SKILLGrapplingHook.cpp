/*
 * Turns a catch into a flight of the player toward a fixed point instead of dragging the object.
 * CatchHooked fixes that point, and Pull then moves either the player or the empty hook one step
 * per call. Both ways end in FinishHook, which undoes the detached hook and the disabled
 * controller.
 */
#include "game/player/skills/SKILLGrapplingHook.h"

#include <glm/glm.hpp>

#include "engine/support/Time.h"

namespace game {

void SKILLGrapplingHook::OnCreate() {
    BaseHookSkill::OnCreate();
    characterController = GetComponent<engine::CharacterController>();
}

void SKILLGrapplingHook::CatchHooked(HookableTag& hooked) {
    if (hooked.canBeHooked) {
        if (engine::GameObject* hook = hookModel.Get()) {
            // The hook stays where it bit while the player flies to it.
            hook->transform().SetParent(nullptr, true);
            grappleTarget = hook->transform().position();
        } else {
            grappleTarget = hooked.transform().position();
        }
        // Keeps the flight level: a hook at (4, 3, 0) with the player at height 1 gives the target
        // (4, 1, 0).
        grappleTarget.y = Player().transform().position().y;
    }
    PlayHitEffects();
    if (hooked.canBeHooked) HoldHooked(hooked);
}

void SKILLGrapplingHook::Pull() {
    HookableTag* hooked = currentHookedObj.Get();
    if (hooked == nullptr) {
        const engine::GameObject* rest = defaultHookPos.Get();
        const engine::Vec3 home = rest != nullptr ? rest->transform().position() : Player().transform().position();
        if (MoveHookTowards(home, kArriveReach)) FinishHook();
        return;
    }
    // The position is set directly during the flight, so the controller stays off until
    // FinishHook.
    if (engine::CharacterController* body = characterController.Get()) body->SetEnabled(false);
    engine::Transform& player = Player().transform();
    // At the default speed of 10, a frame of 0.02 seconds moves the player by up to 0.2 units.
    player.SetPosition(engine::MoveTowards(player.position(), grappleTarget, pullPlayerSpeed * engine::Time::deltaTime));
    ScaleChainTo(player.position());
    if (glm::distance(player.position(), grappleTarget) >= kArriveReach) return;
    Arrive(*hooked);
    FinishHook();
}

void SKILLGrapplingHook::FinishHook() {
    if (engine::GameObject* hook = hookModel.Get()) {
        engine::GameObject* holder = skillParent.Get();
        // Without a skillParent the hook goes under the player, so it is not left loose in the
        // scene.
        hook->transform().SetParent(holder != nullptr ? &holder->transform() : &Player().transform(), true);
    }
    if (engine::CharacterController* body = characterController.Get()) body->SetEnabled(true);
    BaseHookSkill::FinishHook();
}

}  // namespace game
