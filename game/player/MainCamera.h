#pragma once
// The game camera, alive for the whole run. The rig's brain on it follows the live virtual
// camera of the current scene; shakes set that camera's noise gains for a while, counted in
// game time (the half-speed button and pauses stretch them).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/CameraShaker.h"

namespace engine {
class Camera;
class CameraBrain;
class CameraNoise;
}  // namespace engine

namespace game {

class MainCamera : public engine::Component, public CameraShaker {
public:
    // The first one created; later copies destroy their object.
    static inline engine::Ref<MainCamera> Instance;

    engine::Ref<engine::Camera> mainCam;           // on the same object
    engine::Ref<engine::CameraBrain> cameraBrain;  // on the same object
    // The live virtual camera's noise; reads none once it went with its scene.
    engine::Ref<engine::CameraNoise> cameraNoise;
    float shakeTimer = 0.0f;  // seconds left of the current shake

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void Tick() override;

    // Gains at once (amplitude and frequency = intensity); the timer only grows.
    // Finds the live camera's noise again when the one held is gone.
    void Shake(float intensity, float amplitude, float duration) override;
    // Shake on the noise already held, without looking it up.
    void ShakeLogic(float intensity, float amplitude, float duration);

private:
    // A missing camera is a warning when a shake `expected` one, a plain line at start-up.
    void FindNoise(bool expected);
};

}  // namespace game
