#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

Collider::~Collider() {
    // Normally gone at deactivation already; this covers one freed while still registered.
    if (!inWorld()) return;
    if (auto* system = PhysicsSystem::Find()) system->Leave(*this);
}

void Collider::OnActivated() { PhysicsSystem::Current().Enter(*this); }

void Collider::OnDeactivated() {
    if (auto* system = PhysicsSystem::Find()) system->Leave(*this);
}

}  // namespace engine
