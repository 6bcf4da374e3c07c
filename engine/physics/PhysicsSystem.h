#pragma once
// The physics of one world, in frame phase 4. At the start of each fixed step every collider takes
// its object's pose; after FixedTick the bodies move (their colliders with them) and the trigger
// contacts of the step are delivered. A collider moved by hand in FixedTick is seen from the next
// step on (or at once, after Physics::SyncTransforms()). Added to the world by the first collider,
// body or query.
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerTable.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsSystem : public WorldSystem {
public:
    // The world's physics, added when it has none yet.
    static PhysicsSystem& Of(World& world);
    static PhysicsSystem& Current() { return Of(World::Current()); }
    // The current world's physics if it has any (nothing is added).
    static PhysicsSystem* Find();

    void BeginFixedStep() override;
    void FixedStep() override;

    void Enter(Collider& collider);
    void Leave(Collider& collider);
    void Enter(Rigidbody& body);
    void Leave(Rigidbody& body);

    CollisionWorld& collisionWorld() { return world_; }
    LayerTable& layers() { return layers_; }
    const ContactTracker& contacts() const { return contacts_; }

private:
    void MoveBodies(float dt);
    void MoveBody(Rigidbody& body, float dt);

    CollisionWorld world_;
    ContactTracker contacts_;
    LayerTable layers_;
    std::vector<Rigidbody*> bodies_;  // by creation
    std::vector<std::pair<Collider*, Collider*>> touching_;
};

}  // namespace engine
