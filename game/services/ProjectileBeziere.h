#pragma once
// A thrown projectile: at its first frame it drops its landing box on the player, picks a
// random point in it, flies there in a straight line at `speed`, and on arrival shows its hit
// effect, shakes the camera and ends itself and the box. In a scene without a player it stays
// where it is.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/support/Math.h"

namespace game {

class ProjectileBeziere : public engine::Component {
public:
    engine::Ref<engine::GameObject> boxAreaTarget;  // its local scale is the landing area
    engine::Ref<engine::GameObject> playerTarget;   // found at the first frame
    engine::Vec3 targetPoint{0.0f, 0.0f, 0.0f};     // chosen at the first frame
    float speed = 0.0f;                             // units per second; 0 or less lands at the next tween update
    engine::Ref<engine::GameObject> hitVfx;         // shown on arrival

    void OnFirstFrame() override;
    void OnHit();
};

}  // namespace game
