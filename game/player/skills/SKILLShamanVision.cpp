#include "game/player/skills/SKILLShamanVision.h"

#include "engine/core/Objects.h"

namespace game {

void SKILLShamanVision::SkillLogic() {
    if (engine::GameObject* vision = visionGo.Get()) vision->SetActive(true);
    engine::StartRoutine(*this, HideVisionAfter(visionDuration));
}

engine::Routine SKILLShamanVision::HideVisionAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (engine::GameObject* vision = visionGo.Get()) vision->SetActive(false);
}

}  // namespace game
