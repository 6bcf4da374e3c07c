/*
 * Stores a pose relative to the parent and works out world values by walking up parent_ on
 * request, so nothing is cached or needs invalidating. The world setters run the other way,
 * converting through the parent and keeping the old local pose when the result is not finite.
 * SetParent leaves the link changes to World::Reparent, then restores the world pose. Sibling
 * order lives in the parent's children_, or in the scene for a root.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/support/Log.h"

namespace engine {
namespace {

bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const Quat& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

}  // namespace

Mat4 Transform::localToWorldMatrix() const {
    // Read right to left: scale, then rotate, then move. With scale 2, no rotation and
    // localPosition (5,0,0), the local point (1,0,0) lands at (7,0,0) under no parent.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1.0f), localScale);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
    // Only the ancestors matter here: an object's own rotation and scale do not move its origin.
    return parent_ != nullptr ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    if (!IsFinite(world)) {
        Refuse(positionRefused_, "position", "the position asked for is not a finite number");
        return;
    }
    if (parent_ == nullptr) {
        localPosition = world;
        positionRefused_ = false;
        return;
    }
    // A parent scaled to zero on some axis maps every child point onto a plane: no local
    // position gives back the world one, and the inverse would be NaN.
    const Mat4 parentToWorld = parent_->localToWorldMatrix();
    const float determinant = glm::determinant(glm::mat3(parentToWorld));
    const Vec3 local = Vec3(glm::inverse(parentToWorld) * Vec4(world, 1.0f));
    // The determinant catches an exact collapse; the finite test on the result also catches an
    // inverse that overflowed on a nearly flat parent.
    if (determinant == 0.0f || !std::isfinite(determinant) || !IsFinite(local)) {
        Refuse(positionRefused_, "position", "its parent's transform cannot be inverted (scaled to zero?)");
        return;
    }
    localPosition = local;
    // A success rearms the log, so the next run of refusals is reported again.
    positionRefused_ = false;
}

Quat Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& world) {
    // Under a parent the result is normalised, which stops rounding drift; a root stores the
    // rotation as given.
    const Quat local = parent_ != nullptr ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
    if (!IsFinite(local)) {
        Refuse(rotationRefused_, "rotation", "the rotation asked for, or its parent's, is not a finite rotation");
        return;
    }
    localRotation = local;
    rotationRefused_ = false;
}

void Transform::Refuse(bool& reported, const char* what, const char* why) {
    // A mover sets the pose every frame; one line per run of refusals is enough.
    if (reported) return;
    reported = true;
    Log::Warning("Transform: \"" + owner_->Path() + "\" keeps its local " + what + ": " + why);
}

Vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is approximate below a rotated parent
    // with uneven scale.
    return parent_ != nullptr ? parent_->lossyScale() * localScale : localScale;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    const Vec3 dir = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (glm::length(dir) > 1e-6f) SetRotation(LookRotation(dir, up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this))) return;  // no cycles
    // Read before Reparent, because these values depend on parent_.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    World::Current().Reparent(*owner_, newParent != nullptr ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 ps = parent_ != nullptr ? parent_->lossyScale() : kVecOne;
        // Divides the new parent's scale out per axis: world scale 6 under a parent scale of 3
        // gives local 2. A zero axis takes the world value to avoid dividing by zero.
        localScale = Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                          ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name wins and there is no backtracking: a later sibling of the
        // same name is not searched.
        for (Transform* c : at->children_)
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        if (next == nullptr) return nullptr;
        at = next;
        // "Panel/Button" leaves "Button" after the first pass and an empty path after the second,
        // which ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and yields null.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

// The walk starts at this object, so it counts as its own child.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return owner_->scene() != nullptr ? owner_->scene()->RootIndexOf(*owner_) : 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        if (owner_->scene() != nullptr) owner_->scene()->MoveRoot(*owner_, index);
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the erase: with three children, two remain, so index 9 becomes 2 and inserts
    // at the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Reparenting takes the child out of children_, so the loop shrinks the list; each child keeps its
// world pose.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr);
}

}  // namespace engine
