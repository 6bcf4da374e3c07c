#pragma once
// Level 2's treasures, one in each area beside the walking line.
#include <array>

#include "content/scenes/level/Corridor.h"
#include "game/level/AreaTag.h"

namespace content::scenes::level2 {

void BuildTreasures(const std::array<game::AreaTag*, level::kAreaCount>& areas);

}  // namespace content::scenes::level2
