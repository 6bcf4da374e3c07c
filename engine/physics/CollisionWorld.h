#pragma once
// The collision world behind the physics layer (on Bullet; only CollisionWorld.cpp sees it): one
// proxy per collider in the world, kept at its object's pose, and the queries and sweeps the rest of
// engine/physics is built on. Not for game code: use Physics, colliders and controllers.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/support/Math.h"

namespace engine {

class Transform;

// Which colliders a query or sweep meets.
struct CollisionFilter {
    LayerMask layers = kAllLayers;
    bool triggers = true;
    const Collider* ignore = nullptr;        // this one
    const Transform* ignoreTree = nullptr;   // colliders on this object and below
    const std::vector<int>* ignoreIds = nullptr;  // sorted collider ids
};

struct SweepHit {
    float distance = 0.0f;  // along the motion
    Vec3 point{0.0f};
    Vec3 normal{0.0f};      // away from the surface hit
    Collider* collider = nullptr;
};

// Where a collider's object is, as the world sees it.
struct Pose {
    Vec3 position{0.0f};
    Quat rotation = QuatIdentity();
};

class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::size_t Count() const;

    // The collider takes its object's pose, scale, shape and layer; true when it moved or changed.
    bool Sync(Collider& collider);
    void SyncAll();
    // Once per fixed step: lets the broadphase tidy itself.
    void Maintain();

    // Every collider on the segment, unsorted; with `nearestOnly`, at least the nearest (and its ties).
    void Ray(const Vec3& from, const Vec3& to, const CollisionFilter& filter, bool nearestOnly,
             std::vector<SweepHit>& out) const;
    // Every collider the shape meets moving by `motion` from `pose`, unsorted; only hits that the
    // motion runs into (not away from) count.
    void Sweep(const ColliderShape& shape, const Pose& pose, const Vec3& motion, const CollisionFilter& filter,
               std::vector<SweepHit>& out) const;
    // The nearest of those, ties to the lower collider id.
    std::optional<SweepHit> SweepNearest(const ColliderShape& shape, const Pose& pose, const Vec3& motion,
                                         const CollisionFilter& filter) const;
    // The nearest hit of a collider of the world moving by `motion` from where the world has it.
    std::optional<SweepHit> SweepCollider(const Collider& collider, const Vec3& motion,
                                          const CollisionFilter& filter) const;
    // Colliders touching or inside the shape, unsorted, each once.
    void Overlap(const ColliderShape& shape, const Pose& pose, const CollisionFilter& filter,
                 std::vector<Collider*>& out) const;
    // The deepest penetration of the shape into a collider: the push (direction × depth) that
    // ends it; none when it is clear.
    std::optional<Vec3> DeepestPenetration(const ColliderShape& shape, const Pose& pose,
                                           const CollisionFilter& filter) const;
    // Pairs that touch and involve a trigger, each once, lower id first, unsorted.
    void TouchingTriggerPairs(std::vector<std::pair<Collider*, Collider*>>& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
