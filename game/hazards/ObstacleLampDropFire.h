#pragma once
// A lamp that falls onto a random point of its area and leaves a burning fire there. Each
// activation starts a new fall; the fire burns until something switches the piece off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class ObstacleLampDropFire : public engine::Component {
public:
    engine::Ref<engine::GameObject> lampObj;
    engine::Ref<engine::GameObject> lampLandIndicator;
    engine::Ref<engine::GameObject> lampBreakVfx;
    engine::Ref<engine::GameObject> lampSpawnPoint;
    engine::Ref<engine::GameObject> lampLandingPoint;
    float landingLampSpeed = 0.0f;  // seconds the fall takes
    engine::Ref<engine::GameObject> fireObj;
    bool isFireActivate = false;
    engine::Ref<engine::GameObject> randomArea;  // its scale is the box the piece lands in

    void OnActivated() override { SetObstacle(); }
    // Places the piece and starts the fall; a fall still under way is dropped first.
    void SetObstacle();

private:
    void OnLampLanded();
    engine::TweenHandle fall_;
};

}  // namespace game
