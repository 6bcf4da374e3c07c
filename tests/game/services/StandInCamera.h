#pragma once
// Stands in for the main camera: registers as the shaker and records every shake.
#include <vector>

#include "engine/core/Component.h"
#include "game/core/ServiceHooks.h"
#include "game/services/CameraShaker.h"

namespace services_testing {

struct ShakeCall {
    float intensity, amplitude, duration;
};

class StandInCamera : public engine::Component, public game::CameraShaker {
public:
    std::vector<ShakeCall> shakes;
    void Shake(float intensity, float amplitude, float duration) override {
        shakes.push_back({intensity, amplitude, duration});
    }
    void OnCreate() override { game::ServiceHook<game::CameraShaker>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::CameraShaker>::Clear(this); }
};

}  // namespace services_testing
