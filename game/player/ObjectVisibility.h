#pragma once
// Shows or hides a designer-set object that may be missing or gone.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

inline void SetVisible(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* go = object.Get()) go->SetActive(visible);
}

}  // namespace game
