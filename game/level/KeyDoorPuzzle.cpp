/*
 * Counts keys in two steps: pickups raise keyCollected, and using the door moves them to keyFound
 * before the base class handles the progress.
 */
#include "game/level/KeyDoorPuzzle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/support/Format.h"

namespace game {

void KeyDoorPuzzle::OnCreate() {
    doorInteractableObject = gameObject().GetComponentInChildren<DoorInteractableObject>(true);
}

void KeyDoorPuzzle::CollectKey() { keyCollected += 1; }

void KeyDoorPuzzle::OnUpdateProgress() {
    if (keyCollected <= 0) {
        ShowMessage(std::string(kNoKeyMessage) + "\n" + engine::Format(kProgressFormat, keyFound, keyAmountNeeded));
    } else {
        // With 1 found, 2 carried and 3 needed, the message reads 3 / 3 and the carried count
        // returns to 0.
        keyFound += keyCollected;
        keyCollected = 0;
        ShowMessage(engine::Format(kProgressFormat, keyFound, keyAmountNeeded));
    }
    DoorPuzzle::OnUpdateProgress();
}

void KeyDoorPuzzle::UnlockDoor() {
    DoorPuzzle::UnlockDoor();
    // Removes only the component, not the object that holds it.
    if (DoorInteractableObject* usePoint = doorInteractableObject.Get()) engine::Destroy(usePoint);
}

}  // namespace game
