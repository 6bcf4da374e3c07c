#include "game/services/ShakeCameraOnEnable.h"

#include "game/services/CameraShaker.h"

namespace game {

void ShakeCameraOnEnable::OnActivated() { ShakeMainCamera(shakeStrength, shakeAmplitude, shakeTime); }

}  // namespace game
