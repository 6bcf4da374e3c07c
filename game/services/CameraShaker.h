#pragma once
// The main camera's shake, for behaviours and hazards that rattle the view. The camera, built
// later, implements this and registers itself (ServiceHook<CameraShaker>::Set); until one
// does, a shake does nothing but say so in the log.
namespace game {

class CameraShaker {
public:
    virtual ~CameraShaker() = default;
    // intensity: the noise's frequency gain; amplitude: its amplitude gain; duration in seconds.
    virtual void Shake(float intensity, float amplitude, float duration) = 0;
};

// Shakes the registered camera; without one, logs one line and does nothing.
void ShakeMainCamera(float intensity, float amplitude, float duration);

}  // namespace game
