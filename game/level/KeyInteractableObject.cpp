/*
 * Destroys the key's object after the base use, provided that use has not already destroyed it.
 */
#include "game/level/KeyInteractableObject.h"

#include "engine/core/Objects.h"

namespace game {

void KeyInteractableObject::Interact() {
    const engine::Ref<KeyInteractableObject> self = this;
    InteractableObject::Interact();
    if (self) engine::Destroy(&gameObject());
}

}  // namespace game
