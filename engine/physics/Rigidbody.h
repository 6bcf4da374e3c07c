#pragma once
// A body the physics step moves: each fixed step it takes a pending MovePosition/MoveRotation,
// gains gravity (-9.81 on y, when it uses gravity and is not kinematic), turns by its angular
// velocity and moves by its velocity. A non-kinematic body sweeps its solid colliders (on its object
// and below) and stops at a solid collider it hits: it loses the part of its velocity that runs into
// the surface, and the rest of the step's motion goes on along it. A kinematic body moves by its
// velocity too but passes through everything. There is no solver: bodies do not push each other.
#include <optional>

#include "engine/core/Component.h"
#include "engine/support/Math.h"

namespace engine {

class Rigidbody : public Component {
public:
    static constexpr float kGravity = -9.81f;

    Vec3 velocity{0.0f};         // units per second
    Vec3 angularVelocity{0.0f};  // radians per second about world axes
    bool isKinematic = false;
    bool useGravity = true;

    // Put the body there at the next fixed step (the one running, when called from FixedTick).
    void MovePosition(const Vec3& position) { pendingPosition_ = position; }
    void MoveRotation(const Quat& rotation) { pendingRotation_ = rotation; }

    ~Rigidbody() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class PhysicsSystem;
    std::optional<Vec3> pendingPosition_;
    std::optional<Quat> pendingRotation_;
    bool registered_ = false;
};

}  // namespace engine
