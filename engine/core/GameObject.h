/*
 * Holds a node's components and finds them by type, on the object, down its children or up its
 * parents. AddComponent builds the component, works out at compile time which frame steps its type
 * overrides, and passes both to Attach, which hands them to the world. The lookups test components
 * with dynamic_cast, so a base class or an interface works as T, and they pass over components
 * waiting to be destroyed. Component's own lookups are defined at the end, where GameObject is
 * complete.
 */
#pragma once
// A node of a scene: a transform, a tag, a layer, an active flag and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

inline constexpr const char* kUntagged = "Untagged";

class GameObject : public Object {
public:
    GameObject(std::string objectName, Scene& scene);
    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    std::string tag = kUntagged;
    int layer = 0;
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const {
        // Attach order decides: with two matches, the one attached earlier is returned.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyPending()) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects are skipped unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole branch, the starting object included.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        // Starts at this object itself and, unlike the downward search, does not look at the
        // active flags.
        for (const Transform* t = &transform_; t != nullptr; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // "Root/Child/Grandchild"
    std::string Path() const;

private:
    friend class World;
    friend class Scene;
    friend class Transform;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        // Own matches go in before those of the children, which gives depth-first order; one
        // vector is passed down through the levels.
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component, std::uint8_t dispatch);

    Transform transform_;
    Scene* scene_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool silentDestroy_ = false;  // destroyed during its own creation
    // Owns the components; the pointers the lookups return are borrowed from here.
    std::vector<std::unique_ptr<Component>> components_;
    // Position in the owning scene's object list, kept up to date by Scene::Adopt and
    // Scene::Release so that removal needs no search.
    std::size_t sceneIndex_ = 0;
};

namespace detail {
// A component takes part in a dispatch list only when it overrides that step.
template <typename T>
constexpr std::uint8_t DispatchOf() {
    std::uint8_t bits = 0;
    // A step that T does not override is found in Component, so its address has the type void
    // (Component::*)(); an override names another class there. Overriding Tick and LateTick gives
    // 2 + 4 = 6. The bits are those of Component::DispatchBits.
    if constexpr (!std::is_same_v<decltype(&T::FixedTick), void (Component::*)()>) bits |= 1;
    if constexpr (!std::is_same_v<decltype(&T::Tick), void (Component::*)()>) bits |= 2;
    if constexpr (!std::is_same_v<decltype(&T::LateTick), void (Component::*)()>) bits |= 4;
    return bits;
}
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move, which leaves owned empty.
    T* raw = owned.get();
    Attach(std::move(owned), detail::DispatchOf<T>());
    return raw;
}

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine
