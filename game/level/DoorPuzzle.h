#pragma once
// A door that opens once enough keys have been used on it or levers pulled. Every progress
// update with the count reached unlocks again: scenes open the door with onUnlocked.
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace game {

class DoorPuzzle : public engine::Component {
public:
    int keyAmountNeeded = 0;
    int keyFound = 0;
    bool isUnlocked = false;
    engine::Event<> onUpdateProgress;
    engine::Event<> onUnlocked;

    // Raises onUpdateProgress; with keyFound at or above the need, unlocks and raises onUnlocked.
    virtual void OnUpdateProgress();
    virtual void UnlockDoor();

protected:
    // The in-level message line of the current gameplay scene.
    static void ShowMessage(const std::string& text);
};

}  // namespace game
