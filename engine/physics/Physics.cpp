#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

// How far an unbounded cast reaches.
constexpr float kFarthest = 1e5f;
// The probe that finds what a cast starts inside.
constexpr float kPointRadius = 1e-4f;

CollisionWorld& TheWorld() { return PhysicsSystem::Current().collisionWorld(); }

CollisionFilter FilterOf(LayerMask mask, TriggerQuery triggers) {
    CollisionFilter f;
    f.layers = mask;
    f.triggers = triggers == TriggerQuery::Include;
    return f;
}

// The unit direction and reach of a cast; none when it cannot go anywhere.
bool Aim(const Vec3& origin, const Vec3& direction, float maxDistance, Vec3& unit, float& reach) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length)) return false;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
    if (std::isnan(maxDistance) || maxDistance <= 0.0f) return false;
    unit = direction / length;
    reach = std::min(maxDistance, kFarthest);
    return true;
}

ColliderShape SphereOf(float radius) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius;
    return s;
}

// Ids of the colliders a cast starts inside; the cast does not hit them.
std::vector<int> StartingInside(const CollisionWorld& world, const ColliderShape& shape, const Vec3& at,
                                const CollisionFilter& filter) {
    std::vector<Collider*> inside;
    world.Overlap(shape, Pose{at, QuatIdentity()}, filter, inside);
    std::vector<int> ids;
    ids.reserve(inside.size());
    for (Collider* c : inside) ids.push_back(c->id());
    std::sort(ids.begin(), ids.end());
    return ids;
}

RaycastHit ToHit(const SweepHit& h) { return RaycastHit{h.point, h.normal, h.distance, h.collider}; }

bool Nearer(const SweepHit& a, const SweepHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->id() < b.collider->id();
}

std::vector<SweepHit> RayHits(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                              TriggerQuery triggers, bool nearestOnly) {
    std::vector<SweepHit> hits;
    Vec3 unit;
    float reach;
    if (!Aim(origin, direction, maxDistance, unit, reach)) return hits;
    const CollisionWorld& world = TheWorld();
    CollisionFilter filter = FilterOf(mask, triggers);
    const std::vector<int> inside = StartingInside(world, SphereOf(kPointRadius), origin, filter);
    filter.ignoreIds = &inside;
    world.Ray(origin, origin + unit * reach, filter, nearestOnly, hits);
    std::sort(hits.begin(), hits.end(), Nearer);
    return hits;
}

std::vector<Collider*> InCreationOrder(std::vector<Collider*> found) {
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
    return found;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           LayerMask mask, TriggerQuery triggers) {
    const std::vector<SweepHit> hits = RayHits(origin, direction, maxDistance, mask, triggers, true);
    if (hits.empty()) return std::nullopt;
    return ToHit(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, TriggerQuery triggers) {
    std::vector<RaycastHit> out;
    for (const SweepHit& h : RayHits(origin, direction, maxDistance, mask, triggers, false)) out.push_back(ToHit(h));
    return out;
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, LayerMask mask, TriggerQuery triggers) {
    Vec3 unit;
    float reach;
    if (!Aim(origin, direction, maxDistance, unit, reach) || !(radius > 0.0f) || !std::isfinite(radius))
        return std::nullopt;
    const CollisionWorld& world = TheWorld();
    CollisionFilter filter = FilterOf(mask, triggers);
    const ColliderShape sphere = SphereOf(radius);
    const std::vector<int> inside = StartingInside(world, sphere, origin, filter);
    filter.ignoreIds = &inside;
    auto hit = world.SweepNearest(sphere, Pose{origin, QuatIdentity()}, unit * reach, filter);
    if (!hit) return std::nullopt;
    return ToHit(*hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                              TriggerQuery triggers) {
    std::vector<Collider*> found;
    if (!(radius >= 0.0f) || !std::isfinite(radius)) return found;
    TheWorld().Overlap(SphereOf(radius), Pose{center, QuatIdentity()}, FilterOf(mask, triggers), found);
    return InCreationOrder(std::move(found));
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                           LayerMask mask, TriggerQuery triggers) {
    ColliderShape box;
    box.kind = ColliderShape::Kind::Box;
    box.halfExtents = glm::abs(halfExtents);
    std::vector<Collider*> found;
    TheWorld().Overlap(box, Pose{center, orientation}, FilterOf(mask, triggers), found);
    return InCreationOrder(std::move(found));
}

void Physics::SyncTransforms() { TheWorld().SyncAll(); }

}  // namespace engine
