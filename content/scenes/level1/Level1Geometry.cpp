/*
 * Builds the overhead beam and tags the box itself as something that may block the view.
 */
#include "content/scenes/level1/Level1Layout.h"
#include "content/scenes/level1/Level1Parts.h"
#include "game/services/PotentialBlockerTag.h"

namespace content::scenes::level1 {

void BuildBeam(engine::GameObject* environment) {
    level::SolidBox("Beam", kBeam, "BeamWood", environment)->AddComponent<game::PotentialBlockerTag>();
}

}  // namespace content::scenes::level1
