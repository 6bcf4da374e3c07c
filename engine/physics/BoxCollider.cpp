/*
 * Builds the box's shape under the object's scale; the absolute value keeps a mirrored scale from
 * giving negative extents.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace engine {

ColliderShape BoxCollider::Shape(const Vec3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.offset = center * lossyScale;
    s.halfExtents = glm::abs(size * lossyScale) * 0.5f;
    return s;
}

}  // namespace engine
