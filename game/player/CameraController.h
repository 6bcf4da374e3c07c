#pragma once
// The camera's follow target in a level: after all movement of the frame it sits at the
// player's position plus a fixed offset. No smoothing; the rotation is left alone.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/support/Math.h"

namespace game {

class CameraController : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;  // the player hub's object, taken at the first frame
    engine::Vec3 posOffset{0.0f, 8.0f, -8.0f};

    void OnFirstFrame() override;
    void LateTick() override;
};

}  // namespace game
