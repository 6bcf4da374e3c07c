/*
 * Passes the component's three shake settings to ShakeCamera on every activation.
 */
#include "game/services/ShakeCameraOnEnable.h"

#include "game/services/CameraShaker.h"

namespace game {

void ShakeCameraOnEnable::OnActivated() { ShakeCamera(shakeStrength, shakeAmplitude, shakeTime); }

}  // namespace game
