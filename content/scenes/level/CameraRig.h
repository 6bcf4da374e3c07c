#pragma once
// A level's camera rig: "CameraTarget" keeps a fixed offset from the player, its "BlockerProbe"
// looks from there at the player and makes tagged scenery in between see-through, and the
// "VirtualCamera" the game camera takes follows the target, looking the same way.
#include "engine/core/GameObject.h"
#include "engine/support/Math.h"

namespace content::scenes::level {

inline constexpr const char* kSeeThroughMaterial = "SeeThrough";

struct CameraRig {
    engine::GameObject* target = nullptr;
    engine::GameObject* virtualCamera = nullptr;
};

// `playerSpawn` puts the target where it will be from the first frame on.
CameraRig BuildCameraRig(const engine::Vec3& playerSpawn, const engine::Vec3& offset);

}  // namespace content::scenes::level
