#pragma once
// Shakes the main camera each time its object is switched on (explosions, slams).
#include "engine/core/Component.h"

namespace game {

class ShakeCameraOnEnable : public engine::Component {
public:
    bool shakeOnEnable = false;  // kept for designers; nothing reads it
    float shakeStrength = 0.0f;   // the shake's intensity
    float shakeAmplitude = 0.0f;
    float shakeTime = 0.0f;       // seconds

    void OnActivated() override;
};

}  // namespace game
