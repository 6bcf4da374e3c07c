/*
 * Passes contacts of either hook's trigger on to its skill, once the touched object itself proves
 * to carry a HookableTag.
 */
#include "game/player/skills/HookTriggers.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {

void ReportHookable(engine::Collider& other, engine::Ref<HookableTag>& lastMet, BaseHookSkill* skill) {
    HookableTag* tag = other.gameObject().GetComponent<HookableTag>();
    if (tag == nullptr) return;
    lastMet = tag;
    // A contact can be reported again while it lasts; the skill drops the repeats, so nothing is
    // filtered here.
    if (skill != nullptr) skill->OnHookHitSomething(tag);
}

}  // namespace

void HookTrigger::OnContactStay(engine::Collider& other) { ReportHookable(other, currentHookedObj, skillHook.Get()); }

void GrapplingHookTrigger::OnContactStay(engine::Collider& other) {
    ReportHookable(other, currentHookedObj, skillGrapplingHook.Get());
}

}  // namespace game
