#pragma once
// A door's use point; scenes bind its onInteract to the door's key puzzle. It stays usable
// until the door unlocks (the puzzle removes it then), so trying the door before holding the
// keys does not take it out of the interaction search. Its name stays as set: no first-frame
// fallback to the object's name.
#include "game/player/InteractableObject.h"

namespace game {

class DoorInteractableObject : public InteractableObject {
public:
    DoorInteractableObject() { interactOnce = false; }

    void OnFirstFrame() override {}
};

}  // namespace game
