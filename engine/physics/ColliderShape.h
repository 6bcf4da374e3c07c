#pragma once
// The solid a collider stands for, in world units: what the collision world builds its shape from.
#include <cstdint>

#include "engine/support/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vec3 offset{0.0f};             // from the object's position, in its axes (scaled, not yet rotated)
    Vec3 halfExtents{0.5f};        // box
    float radius = 0.5f;           // sphere, capsule
    float height = 2.0f;           // capsule, end to end, along y
    bool upright = false;          // keeps world axes whatever the object's rotation (the character controller)

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
