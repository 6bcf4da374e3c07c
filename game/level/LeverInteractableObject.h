#pragma once
// A lever the player pulls. A lever that may be used again switches between on and off.
#include "engine/events/Event.h"
#include "game/player/InteractableObject.h"

namespace game {

class LeverInteractableObject : public InteractableObject {
public:
    bool isOn = false;
    engine::Event<> onInteractOn;
    engine::Event<> onInteractOff;

    // The base use; then, unless once-only, toggles isOn and raises the matching event.
    void Interact() override;
};

}  // namespace game
