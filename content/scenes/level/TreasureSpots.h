#pragma once
// Treasures lying in a level: a 1-unit box standing on the floor on the interactable layer,
// holding the record's model above it and its glow, with the burst waiting for the pick-up.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/support/Math.h"
#include "game/level/TreasureInteractable.h"

namespace content::scenes::level {

struct TreasureSpot {
    const char* treasure;  // the record's id
    engine::Vec3 foot;     // where the box stands
};

// Named "Treasure <id>" and shown by the treasure's name unless the caller says otherwise. A
// solid one blocks the way; the others let the player walk through.
game::TreasureInteractable* PlaceTreasure(const TreasureSpot& spot, engine::GameObject* area, bool solid = false);

}  // namespace content::scenes::level
