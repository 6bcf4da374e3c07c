/*
 * Shows the vision object and hides it after a delay, counting the waiting routines so that a
 * cut-off knows whether there is anything to end.
 */
#include "game/player/skills/SKILLShamanVision.h"

#include "engine/core/Objects.h"
#include "game/player/ObjectVisibility.h"

namespace game {

void SKILLShamanVision::SkillLogic() {
    SetVisible(visionGo, true);
    engine::StartRoutine(*this, HideVisionAfter(visionDuration));
}

engine::Routine SKILLShamanVision::HideVisionAfter(float seconds) {
    ++runningUses_;
    co_await engine::WaitSeconds{seconds};
    --runningUses_;
    SetVisible(visionGo, false);
}

void SKILLShamanVision::EndCutOffUses() {
    if (runningUses_ == 0) return;
    engine::StopAllRoutines(*this);
    // Stopped routines never reach their own decrement, so the count is cleared here.
    runningUses_ = 0;
    SetVisible(visionGo, false);
}

}  // namespace game
