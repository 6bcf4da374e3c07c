#pragma once
// Shaman Vision: each use shows the vision's effect for visionDuration, and the effect's area
// reveals the hidden objects around it. A second use before the end starts its own timer; the
// first still hides the effect at its own end.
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

private:
    engine::Routine HideVisionAfter(float seconds);
};

}  // namespace game
