/*
 * Flips isOn before raising the event, so listeners read the new state.
 */
#include "game/level/OnOffLeverInteract.h"

namespace game {

void OnOffLeverInteract::Interact() {
    const bool wasOn = isOn;
    isOn = !isOn;
    if (wasOn) onInteractOff.Invoke();
    else onInteractOn.Invoke();
}

}  // namespace game
