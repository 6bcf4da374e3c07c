#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape SphereCollider::Shape(const Vec3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.offset = center * lossyScale;
    s.radius = radius * std::max({std::abs(lossyScale.x), std::abs(lossyScale.y), std::abs(lossyScale.z)});
    return s;
}

}  // namespace engine
