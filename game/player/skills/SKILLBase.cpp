/*
 * Gives skills their default switch-on and switch-off behaviour and decides which events end the
 * uses still running. Engine callbacks lead into the virtual methods that a skill overrides. An
 * object that goes away has its uses ended before the skill itself is deactivated.
 */
#include "game/player/skills/SKILLBase.h"

#include "engine/support/Guard.h"

namespace game {

void SKILLBase::PerformSkill() { SkillLogic(); }

void SKILLBase::OnUnlockedSkill() { isUsed = true; }

void SKILLBase::OnActivateSkill() {
    if (engine::GameObject* visuals = skillParent.Get()) visuals->SetActive(true);
    isUsed = true;
}

void SKILLBase::OnDeactivateSkill() {
    if (engine::GameObject* visuals = skillParent.Get()) visuals->SetActive(false);
    isUsed = false;
}

void SKILLBase::OnActivated() { OnActivateSkill(); }

void SKILLBase::OnDeactivated() {
    // Guarded apart from the deactivation below, so a failure while ending uses still lets
    // OnDeactivateSkill run.
    if (IsDestroyPending() || !gameObject().activeInHierarchy())
        engine::Guarded("skill cut off on " + gameObject().name, [this] { EndCutOffUses(); });
    engine::Guarded("skill deactivation on " + gameObject().name, [this] { OnDeactivateSkill(); });
}

void SKILLBase::OnRoutineCutOff() { EndCutOffUses(); }

void SKILLBase::OnDestroyed() {
    engine::Guarded("skill cut off on " + gameObject().name, [this] { EndCutOffUses(); });
}

}  // namespace game
