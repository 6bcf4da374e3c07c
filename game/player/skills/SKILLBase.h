#pragma once
// The base of every skill component and of the aiming stick, all on the player object. A skill
// is active while its component is switched on: switching on runs OnActivateSkill, switching
// off OnDeactivateSkill. The skill holder switches them and routes a use to PerformSkill.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class SKILLBase : public engine::Component {
public:
    engine::Ref<engine::GameObject> skillParent;  // the skill's own visuals, shown while active
    bool isUsed = false;                          // the skill is active

    // Runs SkillLogic.
    virtual void PerformSkill();
    virtual void OnUnlockedSkill();
    // Shows skillParent; the skill is in use.
    virtual void OnActivateSkill();
    // Hides skillParent; the skill is no longer in use.
    virtual void OnDeactivateSkill();
    virtual void SkillLogic() {}
    virtual void OnFinishCooldown() {}

    void OnActivated() override;
    // A failing deactivation is logged and the switch-off goes on.
    void OnDeactivated() override;
    // A skill switched away hears no switch-off when its object goes or is destroyed later; its
    // running uses end here instead.
    void OnRoutineCutOff() override;
    void OnDestroyed() override;

protected:
    // Called as the component goes off with its object (hidden by a cutscene, or destroyed):
    // the routines it started would die unfinished, leaving the player locked or shielded, so
    // a skill ends its running uses here. A skill merely switched away keeps its routines.
    // Called again once the uses have ended, it does nothing.
    virtual void EndCutOffUses() {}
};

}  // namespace game
