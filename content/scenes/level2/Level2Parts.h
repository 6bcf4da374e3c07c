#pragma once
// The parts "SCENE Level 2" is assembled from: the content of each area, built into the area's
// groups so that it streams with the area.
#include "content/scenes/level/Corridor.h"
#include "game/level/AreaTag.h"

namespace content::scenes::level2 {

// The pit across area 3, bridged on the walking line.
inline constexpr level::FloorGap kGap{63.0f, 66.0f, 0.75f};

// From the first checkpoint (z = 0) on.
void BuildArea1(game::AreaTag& area);
// From the second checkpoint (z = 30) on.
void BuildArea2(game::AreaTag& area);
// From the third checkpoint (z = 60) to the goal.
void BuildArea3(game::AreaTag& area);

}  // namespace content::scenes::level2
