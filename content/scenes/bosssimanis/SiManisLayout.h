#pragma once
// Where things stand in "SCENE Boss Si Manis", level 2's boss area: the main ground around the
// origin over a pool of death water, the boss hovering to the north, the player's spawn to the
// south. The electric fly circles the centre low enough for a thrown hook to reach.
#include "engine/support/Math.h"

namespace content::scenes::bosssimanis {

inline constexpr float kGroundHalfSize = 8.0f;
inline constexpr float kPoolHalfSize = 16.0f;

inline const engine::Vec3 kSpawnPoint{0.0f, 0.0f, -5.0f};
inline const engine::Vec3 kCameraOffset{0.0f, 10.0f, -9.0f};
inline const engine::Vec3 kBossHome{0.0f, 3.0f, 6.0f};
inline const engine::Vec3 kBossAside{10.0f, 4.0f, 6.0f};
inline const engine::Vec3 kMainGroundAway{0.0f, -6.0f, 0.0f};
inline const engine::Vec3 kCirclingPivot{0.0f, 1.0f, 0.0f};
inline constexpr float kCirclingSpeed = 40.0f;  // degrees per second

// Heights of the death water and the safe platforms' parent: at rest, the warning, risen.
inline constexpr float kWaterRest = -3.0f;
inline constexpr float kWaterRisen = 0.2f;
inline constexpr float kPlatformsRest = -4.0f;
inline constexpr float kPlatformsWarning = -0.6f;
inline constexpr float kPlatformsRisen = 0.4f;

// The box the electric objects fall into (also where the rose lands), and their drop height.
inline constexpr float kArenaBoxHalfSize = 6.0f;
inline constexpr float kElectricDropHeight = 10.0f;

// The lava-and-hook round: its bowl circles the centre at this height.
inline const engine::Vec3 kBowlPivot{0.0f, 1.0f, 0.0f};

}  // namespace content::scenes::bosssimanis
