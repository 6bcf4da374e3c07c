/*
 * Adds one per pull and shows the count before the base class handles progress; unlocking replaces
 * it with the opened message.
 */
#include "game/level/LeverDoorPuzzle.h"

#include "engine/support/Format.h"

namespace game {

void LeverDoorPuzzle::OnUpdateProgress() {
    keyFound += 1;
    ShowMessage(engine::Format(kProgressFormat, keyFound, keyAmountNeeded));
    DoorPuzzle::OnUpdateProgress();
}

void LeverDoorPuzzle::UnlockDoor() {
    DoorPuzzle::UnlockDoor();
    ShowMessage(kOpenedMessage);
}

}  // namespace game
