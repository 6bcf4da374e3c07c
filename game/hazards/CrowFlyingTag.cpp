/*
 * Switches a crow between flying and hooked by showing either its model or its effect; each object
 * is optional and skipped when absent.
 */
#include "game/hazards/CrowFlyingTag.h"

#include "engine/core/Transform.h"

namespace game {

void CrowFlyingTag::Initialize() {
    if (engine::GameObject* vfx = hookedVfx.Get()) {
        vfx->SetActive(false);
        vfx->transform().SetParent(&transform());
        // Clears the offset left from where the effect was last released, so it sits on the crow
        // again.
        vfx->transform().localPosition = engine::kVecZero;
    }
    if (engine::GameObject* model = crowModel.Get()) model->SetActive(true);
}

void CrowFlyingTag::GotHooked() {
    if (engine::GameObject* model = crowModel.Get()) model->SetActive(false);
    if (engine::GameObject* vfx = hookedVfx.Get()) {
        // Detached before it is shown, so the effect no longer follows the crow.
        vfx->transform().SetParent(nullptr);
        vfx->SetActive(true);
    }
}

}  // namespace game
