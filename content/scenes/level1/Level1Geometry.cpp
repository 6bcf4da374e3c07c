#include "content/scenes/level1/Level1Layout.h"
#include "content/scenes/level1/Level1Parts.h"
#include "engine/core/Objects.h"
#include "game/services/PotentialBlockerTag.h"

namespace content::scenes::level1 {

void BuildGeometry() {
    using level::SolidBox;
    constexpr float w = kCorridorHalfWidth, t = kWallThickness, h = kWallHeight;
    constexpr float south = kCorridorSouth, north = kCorridorNorth;
    engine::GameObject* environment = engine::CreateObject("Environment");

    SolidBox("Floor", {{-w - t, -1.0f, south - t}, {w + t, 0.0f, north + t}}, "FloorStone", environment);
    SolidBox("WallWest", {{-w - t, 0.0f, south}, {-w, h, north}}, "WallBrick", environment);
    SolidBox("WallEast", {{w, 0.0f, south}, {w + t, h, north}}, "WallBrick", environment);
    SolidBox("WallSouth", {{-w - t, 0.0f, south - t}, {w + t, h, south}}, "WallBrick", environment);
    SolidBox("WallNorth", {{-w - t, 0.0f, north}, {w + t, h, north + t}}, "WallBrick", environment);

    SolidBox("Beam", kBeam, "BeamWood", environment)->AddComponent<game::PotentialBlockerTag>();
}

}  // namespace content::scenes::level1
