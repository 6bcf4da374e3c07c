#pragma once
// A key: used once, it is gone. Scenes bind its onInteract to a key door's CollectKey.
#include "game/player/InteractableObject.h"

namespace game {

class KeyInteractableObject : public InteractableObject {
public:
    void Interact() override;
};

}  // namespace game
