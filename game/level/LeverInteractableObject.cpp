/*
 * Extends the base use with an on/off toggle, skipped when the lever is once-only or was destroyed
 * meanwhile.
 */
#include "game/level/LeverInteractableObject.h"

namespace game {

void LeverInteractableObject::Interact() {
    const engine::Ref<LeverInteractableObject> self = this;
    InteractableObject::Interact();
    if (!self || interactOnce) return;
    const bool wasOn = isOn;
    isOn = !isOn;
    if (wasOn) onInteractOff.Invoke();
    else onInteractOn.Invoke();
}

}  // namespace game
