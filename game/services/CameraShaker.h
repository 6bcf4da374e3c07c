#pragma once
// Shakes the view: the persistent game camera implements this and registers itself with
// ServiceHook<CameraShaker>. Behaviours, hazards, the bomb and bosses shake through
// ShakeCamera, which does nothing (one log line) while no camera has registered.
namespace game {

class CameraShaker {
public:
    virtual ~CameraShaker() = default;
    // Gains are replaced at once; the shake lasts at least `duration` seconds of game time.
    virtual void Shake(float intensity, float amplitude, float duration) = 0;
};

void ShakeCamera(float intensity, float amplitude, float duration);

}  // namespace game
