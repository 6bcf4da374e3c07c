/*
 * Brings a caught object to the player by moving the hook home while the object copies the hook's
 * position. CatchHooked turns the object to face the player and holds it, and Pull reels the hook
 * in. LateStep carries the object along until Pull hands it over.
 */
#include "game/player/skills/SKILLHook.h"

namespace game {

void SKILLHook::CatchHooked(HookableTag& hooked) {
    PlayHitEffects();
    if (!hooked.canBeHooked) return;
    engine::Transform& t = hooked.transform();
    // Must be read before LookAt overwrites it, since Pull restores it on arrival.
    hookedObjRotation = t.eulerAngles();
    t.LookAt(Player().transform().position());
    HoldHooked(hooked);
}

void SKILLHook::Pull() {
    const engine::GameObject* rest = defaultHookPos.Get();
    const engine::Vec3 home = rest != nullptr ? rest->transform().position() : Player().transform().position();
    if (!MoveHookTowards(home, kArriveReach)) return;
    // A catch cleared from outside during the pull (the boss caught in the wires) comes back empty.
    if (HookableTag* hooked = currentHookedObj.Get()) {
        hooked->transform().SetEulerAngles(hookedObjRotation);
        Arrive(*hooked);
    }
    FinishHook();
}

void SKILLHook::LateStep() {
    HookableTag* hooked = currentHookedObj.Get();
    const engine::GameObject* hook = hookModel.Get();
    if (!isPullingHook || hooked == nullptr || hook == nullptr) return;
    hooked->transform().SetPosition(hook->transform().position());
}

}  // namespace game
