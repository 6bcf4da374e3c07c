#pragma once
// Finding what a script line names among the active objects of every loaded scene.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace app {

// The first active object of that name, in load order; null when there is none.
engine::GameObject* FindActiveObject(const std::string& name);

// The first active, enabled component T on an object of that name that `accept` takes.
template <typename T>
T* FindActive(const std::string& name, const std::function<bool(T&)>& accept) {
    T* found = nullptr;
    engine::World::Current().ForEachObject(false, [&](engine::GameObject& go) {
        if (go.name != name) return true;
        for (T* c : go.GetComponents<T>())
            if (c->isActiveAndEnabled() && accept(*c)) {
                found = c;
                return false;
            }
        return true;
    });
    return found;
}

}  // namespace app
