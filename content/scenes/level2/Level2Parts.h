#pragma once
// The parts "SCENE Level 2" is assembled from: the content of each area, built into the area's
// groups so that it streams with the area.
#include "game/level/AreaTag.h"

namespace content::scenes::level2 {

// From the first checkpoint (z = 0) on.
void BuildArea1(game::AreaTag& area);
// From the second checkpoint (z = 30) on.
void BuildArea2(game::AreaTag& area);
// From the third checkpoint (z = 60) to the goal.
void BuildArea3(game::AreaTag& area);

}  // namespace content::scenes::level2
