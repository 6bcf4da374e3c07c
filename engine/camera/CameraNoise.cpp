/*
 * Turns an advancing phase into small position and rotation offsets; Advance moves the phase, and
 * the two offset methods only read it.
 */
#include "engine/camera/CameraNoise.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// A smooth wobble in [-1, 1]: two waves of unrelated frequencies, a different pair per axis.
float Wave(double phase, int axis) {
    const double a = 0.137 * axis, b = 0.291 * axis + 0.5;
    // The waves have amplitudes 1 and 0.5, so dividing by 1.5 keeps the sum within [-1, 1].
    return static_cast<float>((std::sin(kTwoPi * (phase + a)) + 0.5 * std::sin(kTwoPi * (2.17 * phase + b))) / 1.5);
}

}  // namespace

void CameraNoise::Advance(float deltaTime) {
    const double step = double(deltaTime) * frequency * frequencyGain;
    // A single NaN or infinity added to phase_ would stay there and spoil every later offset, so
    // such a step is skipped.
    if (std::isfinite(step)) phase_ += step;
}

Vec3 CameraNoise::PositionOffset() const {
    const float gain = std::isfinite(amplitudeGain) ? amplitudeGain : 0.0f;
    return positionAmplitude * gain * Vec3(Wave(phase_, 0), Wave(phase_, 1), Wave(phase_, 2));
}

Quat CameraNoise::RotationOffset() const {
    const float gain = std::isfinite(amplitudeGain) ? amplitudeGain : 0.0f;
    return QuatFromEuler(rotationAmplitude * gain * Vec3(Wave(phase_, 3), Wave(phase_, 4), Wave(phase_, 5)));
}

}  // namespace engine
