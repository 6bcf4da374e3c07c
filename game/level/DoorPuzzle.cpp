/*
 * Unlocks a door when its key count reaches the need, checked after the onUpdateProgress listeners
 * have run, so a keyFound they change counts at once; a need of 0 unlocks on the first update.
 */
#include "game/level/DoorPuzzle.h"

#include "engine/support/Log.h"
#include "game/level/GameplayUIManager.h"

namespace game {

void DoorPuzzle::OnUpdateProgress() {
    onUpdateProgress.Invoke();
    if (keyFound >= keyAmountNeeded) {
        UnlockDoor();
        onUnlocked.Invoke();
    }
}

void DoorPuzzle::UnlockDoor() { isUnlocked = true; }

void DoorPuzzle::ShowMessage(const std::string& text) {
    if (GameplayUIManager* ui = GameplayUIManager::Instance.Get()) ui->ShowGameMessageText(text);
    else engine::Log::Warning("door puzzle message not shown (no in-level UI): " + text);
}

}  // namespace game
