#pragma once
// A door opened by pulling levers; each pull counts one, past the need too.
#include "game/level/DoorPuzzle.h"

namespace game {

class LeverDoorPuzzle : public DoorPuzzle {
public:
    static constexpr const char* kProgressFormat = "Tuas ditarik <color=yellow>{0} / {1}";
    static constexpr const char* kOpenedMessage = "Sebuah Pintu Telah Terbuka..";

    // Bound to each lever's onInteract.
    void OnUpdateProgress() override;
    void UnlockDoor() override;
};

}  // namespace game
