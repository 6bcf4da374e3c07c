#pragma once
// Where things stand in "SCENE Boss Suster", level 1's boss area: a walled square around the
// origin, the beds to the north, the bomb and the player's spawn to the south. Knives, bullets,
// the rings and the landing burst all stop short of the spawn, and the bomb's blast too: the
// player sets the bomb off from where they appear.
#include <array>

#include "content/scenes/level/HazardParts.h"

#include "engine/support/Math.h"

namespace content::scenes::bosssuster {

// The obstacle records whose deaths the arena's killing contacts deal (shots: the bullet's).
inline constexpr const char* kKnifeDeath = "obstacle_spike";  // knives, the burst, the obstacle rings
inline constexpr const char* kRingDeath = "obstacle_ghost";   // the ring that holds the copies
inline constexpr const char* kBlastDeath = "obstacle_lava";

inline constexpr float kHalfSize = 12.0f;  // walls at x, z = -12 and 12
inline constexpr float kWallHeight = 4.0f;
inline constexpr float kWallThickness = 0.5f;

inline const engine::Vec3 kSpawnPoint{0.0f, 0.0f, -6.0f};
inline const engine::Vec3 kBombSpot{0.0f, 0.0f, -4.0f};  // 2 units from the spawn
inline const engine::Vec3 kCameraOffset{0.0f, 10.0f, -9.0f};

inline const std::array<engine::Vec3, 4> kBeds{{{-5.0f, 0.0f, 6.0f}, {5.0f, 0.0f, 6.0f}, {-5.0f, 0.0f, 10.0f},
                                                {5.0f, 0.0f, 10.0f}}};

// The eight-direction attack: the ring's centre, its radius in its own units and its scales.
inline const engine::Vec3 kRingCentre{0.0f, 0.0f, 6.0f};
inline constexpr float kRingRadius = 1.0f;
inline constexpr float kRingDefaultScale = 3.0f;
inline constexpr float kRingShrunkScale = 1.5f;
inline constexpr int kShooterCount = 8;
inline const level::BulletSettings kShooterShot{.flySpeed = 5.0f, .lifeTime = 1.0f};  // 5 units from the centre

// The bomb leap goes up over the landing point, where the burst and the obstacle rings are.
inline const engine::Vec3 kBombLeapTop{0.0f, 8.0f, 2.0f};
inline const engine::Vec3 kBombLanding{0.0f, 0.0f, 2.0f};
inline constexpr int kBurstKnifeCount = 8;
inline constexpr float kBurstRadius = 1.2f;
inline constexpr std::array<float, 2> kObstacleRingRadii{2.2f, 3.4f};  // innermost first

// The bomb: its use collider and its killing blast.
inline constexpr float kBombDelay = 2.0f;
inline constexpr float kBombUseRadius = 1.0f;
inline constexpr float kBombBlastRadius = 1.0f;

// Thrown knives die before they cover the way from the nearest bed to the spawn (about 13 units).
inline const level::BulletSettings kKnife{
    .flySpeed = 6.0f, .lifeTime = 1.2f, .halfSize = 0.15f, .obstacleId = kKnifeDeath, .material = "KnifeSteel"};
inline const level::BulletSettings kFastKnife{
    .flySpeed = 7.2f, .lifeTime = 1.2f, .halfSize = 0.15f, .obstacleId = kKnifeDeath, .material = "KnifeRed"};

}  // namespace content::scenes::bosssuster
