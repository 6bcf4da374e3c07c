#pragma once
// A camera position the brain can take: it follows a target at an offset and may look at
// another. It is live while switched on; the brain takes the live one of highest priority,
// and among equals the one switched on last.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/support/Math.h"

namespace engine {

class CameraNoise;

struct CameraPose {
    Vec3 position{0.0f, 0.0f, 0.0f};
    Quat rotation = QuatIdentity();
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<GameObject> follow;   // none: the camera stays where its own object is
    Ref<GameObject> lookAt;   // none: it keeps its own object's rotation
    Vec3 offset{0.0f, 0.0f, 0.0f};  // from the follow target, in world axes
    float fieldOfView = 60.0f;

    // Where it puts the camera now, from its targets (a target gone reads as none).
    CameraPose ComputePose() const;
    // Moves its own object to that pose and returns it.
    CameraPose UpdatePose();
    // Its noise, when one is switched on on its object.
    CameraNoise* noise() const;

    bool IsLive() const;
    // Grows each time a virtual camera is switched on; 0 while off.
    std::uint64_t activationOrder() const { return activationOrder_; }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::uint64_t activationOrder_ = 0;
};

}  // namespace engine
