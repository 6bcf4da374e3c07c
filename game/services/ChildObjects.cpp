#include "game/services/ChildObjects.h"

namespace game {

void ChildObjects::CloseAllChildren() {
    childrenGO.clear();
    for (engine::Transform* child : transform().children())
        if (child->gameObject().activeSelf()) childrenGO.emplace_back(&child->gameObject());
    // Switching one child off may change the others; each is read afresh.
    for (const engine::Ref<engine::GameObject>& ref : childrenGO)
        if (engine::GameObject* child = ref.Get()) child->SetActive(false);
}

void ChildObjects::ToggleCurrentObject(engine::GameObject* object) {
    if (object != nullptr) object->SetActive(!object->activeSelf());
}

}  // namespace game
