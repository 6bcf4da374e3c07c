#pragma once
// A treasure lying in a level. The level run counts the ones already banked; picking up,
// carrying and the banked look build on this record.
#include "game/core/records/TreasureSo.h"
#include "game/player/InteractableObject.h"

namespace game {

class TreasureInteractable : public InteractableObject {
public:
    const TreasureSo* treasureSo = nullptr;  // which treasure this is
};

}  // namespace game
