#pragma once
// Position, rotation and scale of a game object, relative to its parent.
#include <string_view>
#include <vector>

#include "engine/support/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition = kVecZero;
    Quat localRotation = QuatIdentity();
    Vec3 localScale = kVecOne;

    // World space. A pose that cannot be reached (a parent scaled to zero, a NaN asked
    // for) leaves the local pose as it was, with a log line: no NaN enters a transform.
    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { localRotation = QuatFromEuler(degrees); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * kVecForward; }
    Vec3 right() const { return rotation() * kVecRight; }
    Vec3 up() const { return rotation() * kVecUp; }

    Mat4 localToWorldMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

    void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const Vec3& eulerDegrees) { localRotation = localRotation * QuatFromEuler(eulerDegrees); }
    void LookAt(const Vec3& worldTarget, const Vec3& up = kVecUp);

    // Hierarchy. Re-parenting keeps the world pose unless told not to, and moves the
    // object into the parent's scene; it may change what is active.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by a path of names ("Panel/Button"); null when absent.
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void DetachChildren();

private:
    friend class GameObject;
    friend class World;
    // Leaves the local pose as it was and says why, once until a set succeeds again.
    void Refuse(bool& reported, const char* what, const char* why);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool positionRefused_ = false;
    bool rotationRefused_ = false;
};

}  // namespace engine
