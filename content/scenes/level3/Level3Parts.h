#pragma once
// The parts "SCENE Level 3" is assembled from: the content of the areas that need some, built
// into the area's groups so that it streams with the area. Areas 1 and 4 are clear floor.
#include "content/scenes/level/PlayerRig.h"
#include "game/level/AreaTag.h"

namespace content::scenes::level3 {

// The hidden bridge that the vision shows.
void BuildArea2(game::AreaTag& area);
// The gap that kills a fall, and the leap's target past it, handed to the player's leap.
void BuildArea3(game::AreaTag& area, const level::PlayerRig& player);

}  // namespace content::scenes::level3
