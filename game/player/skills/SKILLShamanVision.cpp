#include "game/player/skills/SKILLShamanVision.h"

#include "engine/core/Objects.h"
#include "game/player/ObjectVisibility.h"

namespace game {

void SKILLShamanVision::SkillLogic() {
    SetVisible(visionGo, true);
    engine::StartRoutine(*this, HideVisionAfter(visionDuration));
}

engine::Routine SKILLShamanVision::HideVisionAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    SetVisible(visionGo, false);
}

}  // namespace game
