#pragma once
// Shake of a virtual camera: a smooth wobble of the camera's position and rotation. The gains
// scale the profile below; a shake sets them for a time and puts them back to 0.
#include "engine/core/Component.h"
#include "engine/support/Math.h"

namespace engine {

class CameraNoise : public Component {
public:
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;

    // The profile at gains of 1: how far it moves (units, along the camera's own axes), how far
    // it turns (degrees about pitch, yaw, roll) and how fast (cycles per second).
    Vec3 positionAmplitude{0.05f, 0.05f, 0.0f};
    Vec3 rotationAmplitude{0.5f, 0.5f, 0.25f};
    float frequency = 1.0f;

    // Moves the wobble on by a frame of game time.
    void Advance(float deltaTime);
    // The wobble now: an offset along the camera's axes and a turn, both zero at an amplitude gain of 0.
    Vec3 PositionOffset() const;
    Quat RotationOffset() const;

private:
    double phase_ = 0.0;
};

}  // namespace engine
