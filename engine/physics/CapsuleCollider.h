#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's y axis around `center`; `height` is end to end (at least 2 × radius).
// The object's y scale scales the height, the larger of x and z the radius.
class CapsuleCollider final : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;

protected:
    ColliderShape Shape(const Vec3& lossyScale) const override;
};

}  // namespace engine
