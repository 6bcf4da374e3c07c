/*
 * Hands activation, attachment and delayed calls to the current world and its scheduler, while the
 * object itself owns its components and frees them last attached first. Members of Component that
 * need the full GameObject type are defined here too.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string objectName, Scene& scene) : transform_(*this), scene_(&scene) {
    name = std::move(objectName);
}

GameObject::~GameObject() {
    // Components go first, while the object they point at still exists.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetActive(bool value) { World::Current().SetActive(*this, value); }

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t dispatch) {
    Component& c = *component;
    // The owner and the place in the list are set before the world sees the component, since
    // gameObject() dereferences owner_.
    c.owner_ = this;
    components_.push_back(std::move(component));
    World::Current().Attach(*this, c, dispatch);
}

std::string GameObject::Path() const {
    std::string path = name;
    // Walks up to the root and puts each ancestor in front: "Hand" becomes "Arm/Hand", then
    // "Body/Arm/Hand".
    for (const Transform* t = transform_.parent(); t != nullptr; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool value) { World::Current().SetEnabled(*this, value); }

bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::Invoke(std::function<void()> fn, float delay) {
    World::Current().scheduler().Invoke(*this, std::move(fn), delay);
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float period) {
    // The scheduler treats a period of 0 as a single call, so a period that is not positive
    // becomes a tiny one to keep repeating.
    World::Current().scheduler().Invoke(*this, std::move(fn), delay, period > 0.0f ? period : 0.0001f);
}

void Component::CancelInvoke() { World::Current().scheduler().CancelInvoke(*this); }

bool Component::IsInvoking() const { return World::Current().scheduler().IsInvoking(*this); }

}  // namespace engine
