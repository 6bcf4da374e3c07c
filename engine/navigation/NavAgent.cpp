/*
 * Walks an object in a straight line toward a destination, one step per AdvancePlayback call. The
 * agent is registered with the AnimationSystem only while it has a path and is active, so every
 * method that changes either condition finishes with UpdateMembership. Distances are measured in
 * x/z alone, and arrival clears the path, which ends the registration.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/support/Log.h"

namespace engine {
namespace {
bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Turns negative, infinite and NaN settings into 0, so a bad public field cannot corrupt the
// position.
float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }
}  // namespace

// The floor of 0.01 lets an agent with stopping distance 0 arrive despite rounding.
float NavAgent::ArrivalDistance() const { return std::max(NonNegative(stoppingDistance), kArrivalTolerance); }

float NavAgent::FlatDistance() const {
    const Vec3 d = destination_ - transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
}

float NavAgent::remainingDistance() const { return hasPath_ ? FlatDistance() : 0.0f; }

// A point already within reach still sets the path; the next step notices the arrival and clears
// it.
bool NavAgent::SetDestination(const Vec3& point) {
    if (!Finite(point)) {
        Log::Warning("NavAgent on \"" + gameObject().name + "\": a destination that is no number is refused");
        return false;
    }
    destination_ = point;
    hasPath_ = true;
    UpdateMembership();
    return true;
}

bool NavAgent::Warp(const Vec3& position) {
    if (!Finite(position)) {
        Log::Warning("NavAgent on \"" + gameObject().name + "\": a warp to a point that is no number is refused");
        return false;
    }
    transform().SetPosition(position);
    destination_ = position;
    hasPath_ = false;
    velocity_ = kVecZero;
    UpdateMembership();
    return true;
}

void NavAgent::ResetPath() {
    destination_ = transform().position();
    hasPath_ = false;
    velocity_ = kVecZero;
    UpdateMembership();
}

void NavAgent::OnActivated() { UpdateMembership(); }

// The path is kept, so the walk resumes at the next activation.
void NavAgent::OnDeactivated() {
    velocity_ = kVecZero;
    UpdateMembership();
}

void NavAgent::UpdateMembership() {
    const bool want = hasPath_ && isActiveAndEnabled();
    // joined_ mirrors the registration, so repeated calls neither add nor remove the agent twice.
    if (want == joined_) return;
    joined_ = want;
    if (want) {
        AnimationSystem::Of(World::Current()).AddPlayback(*this);
    } else if (World* world = World::TryCurrent()) {
        if (auto* system = world->GetSystem<AnimationSystem>()) system->RemovePlayback(*this);
    }
}

void NavAgent::AdvancePlayback(float gameDelta, float /*realDelta*/) {
    // Cleared first, so a step that does not move the agent reports no motion.
    velocity_ = kVecZero;
    if (!hasPath_) {
        UpdateMembership();
        return;
    }
    Transform& t = transform();
    const Vec3 position = t.position();
    const Vec3 flat{destination_.x - position.x, 0.0f, destination_.z - position.z};
    const float distance = glm::length(flat);
    // The distance exceeds 0.01 here, which keeps the division below valid. At speed 3.5, delta
    // 0.1, stopping distance 2 and distance 2.2, the step is min(0.35, 0.2) = 0.2 and ends at the
    // stopping distance.
    if (distance > ArrivalDistance() && !isStopped && gameDelta > 0.0f) {
        // Walk no closer than the stopping distance, and never past the destination.
        const float step = std::min(NonNegative(speed) * gameDelta, std::max(0.0f, distance - NonNegative(stoppingDistance)));
        if (step > 0.0f) {
            const Vec3 direction = flat / distance;
            t.SetPosition(position + direction * step);
            velocity_ = direction * (step / gameDelta);
            if (updateRotation)
                t.SetRotation(RotateTowards(t.rotation(), LookRotation(direction), NonNegative(angularSpeed) * gameDelta));
        }
    }
    // Measured again after the step, so arrival counts in the same frame. It also runs when no
    // step was taken, so a stopped agent already within reach loses its path.
    if (FlatDistance() <= ArrivalDistance()) {
        hasPath_ = false;
        velocity_ = kVecZero;  // it no longer steps, so the last step's motion would go stale
        UpdateMembership();
    }
}

}  // namespace engine
