#pragma once
// A collider follows its object: at the start of every fixed step, and on Physics::SyncTransforms(),
// each active one takes its object's world pose (position, rotation, lossy scale) and layer.
// A trigger collider blocks nothing; it reports what touches it through OnContactEnter, OnContactStay
// and OnContactExit on the components of both objects. A disabled or inactive collider is out of
// the world: queries miss it and its contacts drop without an exit.
#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class CollisionWorld;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;

    // Creation order; contacts and overlaps are sorted by it.
    int id() const { return GetInstanceID(); }
    // In the collision world now (active and enabled).
    bool inWorld() const { return proxy_ >= 0; }
    // Blocks bodies and controllers (not a trigger).
    bool IsSolid() const { return !IsTriggerVolume(); }

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    Collider() = default;

    // The solid for an object of this lossy scale.
    virtual ColliderShape Shape(const Vec3& lossyScale) const = 0;
    // Whether it lets things through and only reports them.
    virtual bool IsTriggerVolume() const { return isTrigger; }

private:
    friend class CollisionWorld;
    int proxy_ = -1;
};

}  // namespace engine
