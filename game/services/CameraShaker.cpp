/*
 * Forwards a shake to whichever camera is registered at the moment of the call; the hook is asked
 * each time, so no pointer is kept.
 */
#include "game/services/CameraShaker.h"

#include "engine/support/Log.h"
#include "game/core/ServiceHooks.h"

namespace game {

void ShakeCamera(float intensity, float amplitude, float duration) {
    if (CameraShaker* shaker = ServiceHook<CameraShaker>::Get()) {
        shaker->Shake(intensity, amplitude, duration);
        return;
    }
    engine::Log::Warning("camera shake skipped: there is no game camera");
}

}  // namespace game
