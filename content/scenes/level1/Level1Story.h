#pragma once
// Level 1's treasures, one in each area beside the walking line: area 1's is the chest west of
// the start, shown as "Peti".
#include <array>

#include "content/scenes/level/Corridor.h"
#include "game/level/AreaTag.h"

namespace content::scenes::level1 {

void BuildTreasures(const std::array<game::AreaTag*, level::kAreaCount>& areas);

}  // namespace content::scenes::level1
