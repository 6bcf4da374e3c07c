#pragma once
// A walking body: an upright capsule moved only by Move(delta), which sweeps it against the solid
// colliders (triggers never block it) and slides it along what it hits. It is a collider too: rays
// and other bodies meet it, and triggers report it. Disabled, it leaves the world: Move does
// nothing and its transform can be set freely (a teleport sticks).
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(std::uint8_t(a) | std::uint8_t(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(std::uint8_t(a) & std::uint8_t(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool Has(CollisionFlags flags, CollisionFlags flag) { return (flags & flag) != CollisionFlags::None; }

class CharacterController final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;          // end to end; at least 2 × radius
    Vec3 center{0.0f};            // of the capsule, in object space
    float skinWidth = 0.08f;      // the gap it keeps to what it touches
    float slopeLimit = 45.0f;     // degrees; steeper ground is a wall
    float stepOffset = 0.3f;      // ledges up to this high are stepped onto while grounded

    // Moves by `motion` (world units), colliding and sliding; says what it touched on the way.
    CollisionFlags Move(const Vec3& motion);
    // The last Move was stopped from below.
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // What the moves of this frame covered, per second of it.
    Vec3 velocity() const;

private:
    ColliderShape Shape(const Vec3& lossyScale) const override;
    bool IsTriggerVolume() const override { return false; }

    CollisionFlags flags_ = CollisionFlags::None;
    bool grounded_ = false;
    Vec3 frameMotion_{0.0f};
    std::int64_t motionFrame_ = -1;
};

}  // namespace engine
