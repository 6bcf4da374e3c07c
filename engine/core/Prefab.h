#pragma once
// A template: a factory that builds an object tree under a parent and wires its bindings.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<GameObject*(GameObject* parent)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
