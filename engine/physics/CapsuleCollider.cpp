/*
 * Builds the capsule's shape under the object's scale, using absolute scale factors so that
 * mirroring keeps radius and height from changing sign.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CapsuleCollider::Shape(const Vec3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.offset = center * lossyScale;
    s.radius = radius * std::max(std::abs(lossyScale.x), std::abs(lossyScale.z));
    s.height = height * std::abs(lossyScale.y);
    return s;
}

}  // namespace engine
