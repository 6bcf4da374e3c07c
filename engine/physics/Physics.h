#pragma once
// Questions to the current world's colliders. They see each collider where the last fixed step or
// SyncTransforms() put it, on the layer its object has now. Casts give the nearest hit first (ties by
// collider creation), overlaps list colliders in creation order, so a run is reproducible.
// Triggers count unless a query is told to ignore them.
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/support/Math.h"

namespace engine {

enum class TriggerQuery { Include, Ignore };

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;  // reads null once the collider is destroyed
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The first collider on the ray; none for a zero direction. A collider the ray starts inside
    // is not hit.
    static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                             LayerMask mask = kDefaultQueryLayers,
                                             TriggerQuery triggers = TriggerQuery::Include);
    // Every collider on the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = kInfinity, LayerMask mask = kDefaultQueryLayers,
                                              TriggerQuery triggers = TriggerQuery::Include);
    // The first collider a sphere meets moving along the ray; colliders it overlaps at the start
    // are not hit.
    static std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                float maxDistance = kInfinity, LayerMask mask = kDefaultQueryLayers,
                                                TriggerQuery triggers = TriggerQuery::Include);
    // Colliders touching or inside the volume, in creation order. The pointers hold for this frame.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                                LayerMask mask = kDefaultQueryLayers,
                                                TriggerQuery triggers = TriggerQuery::Include);
    static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                             const Quat& orientation = QuatIdentity(),
                                             LayerMask mask = kDefaultQueryLayers,
                                             TriggerQuery triggers = TriggerQuery::Include);

    // Every collider takes its object's pose now, not at the next fixed step.
    static void SyncTransforms();
};

}  // namespace engine
