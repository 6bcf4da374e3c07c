#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/support/Time.h"

namespace engine {
namespace {
// A body stops this far short of what it hits, so its next sweep starts clear.
constexpr float kBodyGap = 1e-3f;
// Sweeps per body and step: the move, then slides along what stopped it.
constexpr int kBodySlides = 3;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

PhysicsSystem& PhysicsSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<PhysicsSystem>()) return *existing;
    return *world.AddSystem(std::make_unique<PhysicsSystem>());
}

PhysicsSystem* PhysicsSystem::Find() {
    World* world = World::TryCurrent();
    return world != nullptr ? world->GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::Enter(Collider& collider) { world_.Add(collider); }

void PhysicsSystem::Leave(Collider& collider) {
    contacts_.Drop(collider);
    world_.Remove(collider);
}

void PhysicsSystem::Enter(Rigidbody& body) {
    if (body.registered_) return;
    body.registered_ = true;
    const auto at = std::upper_bound(bodies_.begin(), bodies_.end(), &body, [](const Rigidbody* a, const Rigidbody* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    bodies_.insert(at, &body);
}

void PhysicsSystem::Leave(Rigidbody& body) {
    if (!body.registered_) return;
    body.registered_ = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
}

void PhysicsSystem::BeginFixedStep() { world_.SyncAll(); }

void PhysicsSystem::FixedStep() {
    MoveBodies(Time::fixedDeltaTime);
    world_.Maintain();
    touching_.clear();
    world_.TouchingTriggerPairs(touching_);
    contacts_.Update(touching_);
}

void PhysicsSystem::MoveBodies(float dt) {
    // A body's move may switch another off; walk a copy by reference.
    std::vector<Ref<Rigidbody>> bodies(bodies_.begin(), bodies_.end());
    for (const Ref<Rigidbody>& ref : bodies)
        if (Rigidbody* body = ref.Get(); body != nullptr && body->registered_) MoveBody(*body, dt);
}

void PhysicsSystem::MoveBody(Rigidbody& body, float dt) {
    Transform& t = body.transform();
    if (body.pendingRotation_) t.SetRotation(glm::normalize(*std::exchange(body.pendingRotation_, std::nullopt)));
    if (body.pendingPosition_) t.SetPosition(*std::exchange(body.pendingPosition_, std::nullopt));
    if (!body.isKinematic && body.useGravity) body.velocity.y += Rigidbody::kGravity * dt;

    const float spin = glm::length(body.angularVelocity);
    if (spin > 0.0f && std::isfinite(spin))
        t.SetRotation(glm::normalize(glm::angleAxis(spin * dt, body.angularVelocity / spin) * t.rotation()));

    const std::vector<Collider*> colliders = body.gameObject().GetComponentsInChildren<Collider>();
    for (Collider* c : colliders) world_.Sync(*c);

    Vec3 motion = body.velocity * dt;
    if (!Finite(motion)) return;
    if (body.isKinematic) {
        t.SetPosition(t.position() + motion);
        for (Collider* c : colliders) world_.Sync(*c);
        return;
    }
    // The nearest solid that any of its solid colliders runs into stops it there; the rest of the
    // step's motion goes on along the surface.
    CollisionFilter solids;
    solids.triggers = false;
    solids.ignoreTree = &t;
    for (int i = 0; i < kBodySlides; ++i) {
        const float length = glm::length(motion);
        if (length < 1e-6f) return;
        std::optional<SweepHit> nearest;
        for (Collider* c : colliders) {
            if (!c->inWorld() || !c->IsSolid()) continue;
            auto hit = world_.SweepCollider(*c, motion, solids);
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
        const float travel = nearest ? std::max(0.0f, nearest->distance - kBodyGap) : length;
        t.SetPosition(t.position() + motion * (travel / length));
        for (Collider* c : colliders) world_.Sync(*c);
        if (!nearest) return;
        const Vec3& n = nearest->normal;
        body.velocity -= n * std::min(0.0f, glm::dot(body.velocity, n));
        motion *= 1.0f - travel / length;
        motion -= n * std::min(0.0f, glm::dot(motion, n));
    }
}

}  // namespace engine
