#pragma once
// A door opened with keys. Picked-up keys wait in keyCollected until the player uses the
// door, which moves them into keyFound; the unlock removes the door's use point.
#include "engine/core/Object.h"
#include "game/level/DoorInteractableObject.h"
#include "game/level/DoorPuzzle.h"

namespace game {

class KeyDoorPuzzle : public DoorPuzzle {
public:
    static constexpr const char* kNoKeyMessage = "Lu Belom Punya Kunci Atau Salah Kunci";
    static constexpr const char* kProgressFormat = "Kunci terkumpul <color=yellow>{0} / {1}";

    int keyCollected = 0;
    engine::Ref<DoorInteractableObject> doorInteractableObject;  // found at creation

    void OnCreate() override;

    // Bound to each key's onInteract.
    void CollectKey();
    // Bound to the use point's onInteract.
    void OnUpdateProgress() override;
    void UnlockDoor() override;
};

}  // namespace game
