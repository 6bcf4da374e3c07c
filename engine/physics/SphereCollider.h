#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center` (object space); the largest axis of the object's scale scales the radius.
class SphereCollider final : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;

protected:
    ColliderShape Shape(const Vec3& lossyScale) const override;
};

}  // namespace engine
