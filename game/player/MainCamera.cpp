/*
 * Keeps one camera alive across scenes and shakes it by driving the noise of the live virtual
 * camera. Shake sets the gains and a countdown, and Tick zeroes the gains when the countdown ends.
 * The noise is looked up again whenever the held handle is empty.
 */
#include "game/player/MainCamera.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/support/Log.h"
#include "engine/support/Time.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/ServiceHooks.h"

namespace game {

void MainCamera::OnCreate() {
    // A duplicate stops here, before it can replace the first camera as the registered shaker.
    if (!ClaimPersistentInstance(Instance, *this)) return;
    ServiceHook<CameraShaker>::Set(this);
    mainCam = GetComponent<engine::Camera>();
    cameraBrain = GetComponent<engine::CameraBrain>();
}

void MainCamera::OnFirstFrame() {
    if (Instance.Get() != this) return;  // a duplicate on its way out
    // The camera comes with the first scene, before any level brings a virtual camera.
    FindNoise(/*expected=*/false);
}

void MainCamera::OnDestroyed() {
    if (Instance.Get() == this) Instance.Reset();
    ServiceHook<CameraShaker>::Clear(this);
}

void MainCamera::FindNoise(bool expected) {
    // Cleared first, so a failed search leaves no noise from an earlier camera.
    cameraNoise.Reset();
    const engine::CameraBrain* brain = cameraBrain.Get();
    engine::VirtualCamera* live = brain != nullptr ? brain->ActiveVirtualCamera() : nullptr;
    if (live == nullptr) {
        const std::string line = "MainCamera: no live virtual camera to shake";
        if (expected) engine::Log::Warning(line);
        else engine::Log::Info(line);
        return;
    }
    cameraNoise = live->noise();
    if (!cameraNoise) engine::Log::Warning("MainCamera: virtual camera " + live->gameObject().name + " has no noise");
}

void MainCamera::Shake(float intensity, float amplitude, float duration) {
    if (!cameraNoise) FindNoise(/*expected=*/true);
    ShakeLogic(intensity, amplitude, duration);
}

void MainCamera::ShakeLogic(float intensity, float amplitude, float duration) {
    if (engine::CameraNoise* noise = cameraNoise.Get()) {
        noise->amplitudeGain = amplitude;
        noise->frequencyGain = intensity;
    }
    // The newest gains win but the longest time stays: a 0.2 s shake during one with 0.5 s left
    // changes the strength and still ends after 0.5 s.
    if (duration > shakeTimer) shakeTimer = duration;
}

void MainCamera::Tick() {
    if (shakeTimer <= 0.0f) return;
    shakeTimer -= engine::Time::deltaTime;
    // Only the tick that crosses zero goes on to clear the gains; later ticks leave at the first
    // check.
    if (shakeTimer > 0.0f) return;
    if (engine::CameraNoise* noise = cameraNoise.Get()) {
        noise->amplitudeGain = 0.0f;
        noise->frequencyGain = 0.0f;
    }
}

}  // namespace game
