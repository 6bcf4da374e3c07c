#include "game/services/CameraShaker.h"

#include "engine/support/Log.h"
#include "game/core/ServiceHooks.h"

namespace game {

void ShakeMainCamera(float intensity, float amplitude, float duration) {
    CameraShaker* camera = ServiceHook<CameraShaker>::Get();
    if (camera == nullptr) {
        engine::Log::Info("no main camera to shake; the shake is skipped");
        return;
    }
    camera->Shake(intensity, amplitude, duration);
}

}  // namespace game
