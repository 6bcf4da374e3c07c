#pragma once
// A handle to a component that implements the interface I; reads null once the component
// is destroyed. Used where one subsystem reaches a later one through an interface.
#include <cstddef>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    // A component that does not implement I gives an empty handle.
    InterfaceRef(Component* component) {  // NOLINT: implicit, like Ref
        if (I* i = dynamic_cast<I*>(component)) Bind(component, i);
    }
    // An implementation that is not a component gives an empty handle.
    InterfaceRef(I* implementation) {  // NOLINT
        if (auto* c = dynamic_cast<Component*>(implementation)) Bind(c, implementation);
    }
    // A component class that implements I (the two forms above would be ambiguous for it).
    template <typename T>
        requires(std::is_base_of_v<Component, T> && std::is_base_of_v<I, T>)
    InterfaceRef(T* implementation) {  // NOLINT
        if (implementation != nullptr) Bind(implementation, implementation);
    }

    I* Get() const { return component_.Get() != nullptr ? interface_ : nullptr; }
    Component* component() const { return component_.Get(); }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const InterfaceRef& other) const { return Get() == other.Get(); }
    void Reset() {
        component_.Reset();
        interface_ = nullptr;
    }

private:
    void Bind(Component* c, I* i) {
        component_ = c;
        interface_ = i;
    }
    Ref<Component> component_;
    I* interface_ = nullptr;
};

}  // namespace engine
