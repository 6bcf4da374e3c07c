#pragma once
// Shaman Vision: each use shows the vision's effect for visionDuration, and the effect's area
// reveals the hidden objects around it. A second use before the end starts its own timer; the
// first still hides the effect at its own end. Uses cut off (the player hidden or destroyed)
// hide it at once, so it does not come back, revealing again, when the player does.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/player/skills/SKILLBase.h"

namespace game {

class SKILLShamanVision : public SKILLBase {
public:
    engine::Ref<engine::GameObject> visionGo;  // carries the SkillShamanVisionArea
    float visionDuration = 3.0f;               // seconds of game time

    void OnActivateSkill() override { SKILLBase::OnActivateSkill(); }
    void OnDeactivateSkill() override { SKILLBase::OnDeactivateSkill(); }
    void SkillLogic() override;

protected:
    void EndCutOffUses() override;

private:
    engine::Routine HideVisionAfter(float seconds);

    int runningUses_ = 0;
};

}  // namespace game
