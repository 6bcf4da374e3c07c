#pragma once
// Switching children from scene bindings: close every open child of its object (tab pages,
// sub-panels), or flip one object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class ChildObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> childrenGO;  // working list of CloseAllChildren

    // Switches off every child of its own object that is switched on.
    void CloseAllChildren();
    // Flips the object's own active state.
    void ToggleCurrentObject(engine::GameObject* object);
};

}  // namespace game
