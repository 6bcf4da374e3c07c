#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

Rigidbody::~Rigidbody() {
    // Normally gone at deactivation already; this covers one freed while still registered.
    if (!registered_) return;
    if (auto* system = PhysicsSystem::Find()) system->Leave(*this);
}

void Rigidbody::OnActivated() { PhysicsSystem::Current().Enter(*this); }

void Rigidbody::OnDeactivated() {
    if (auto* system = PhysicsSystem::Find()) system->Leave(*this);
}

}  // namespace engine
