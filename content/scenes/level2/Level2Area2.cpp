#include "content/scenes/level/Corridor.h"
#include "content/scenes/level2/Level2Parts.h"

namespace content::scenes::level2 {

void BuildArea2(game::AreaTag&) {}

}  // namespace content::scenes::level2
