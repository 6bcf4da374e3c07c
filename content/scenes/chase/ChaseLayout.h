#pragma once
// Where things stand in "SCENE Boss Chase", the chase boss area of level_3: a straight school
// corridor running north (+z) from the spawn at the origin, feet on the floor at y = 0. The
// chase starts at the spawn, reaches its climax half way, and ends at a post 20 units ahead
// that the player walks into and uses. Three ghosts wait behind the spawn, slower than a
// walking player.
#include <array>

#include "content/scenes/level/LevelBlocks.h"
#include "engine/support/Math.h"

namespace content::scenes::chase {

using level::Bounds;

inline constexpr const char* kBossId = "boss_chase";
inline constexpr const char* kLevelId = "level_3";
inline constexpr const char* kSpawnCheckpoint = "cp_l3_boss";
inline constexpr const char* kBossIcon = "icon_boss_chase";
inline constexpr const char* kStartChaseMusic = "music_chase_start";
inline constexpr const char* kClimaxChaseMusic = "music_chase_climax";
inline constexpr const char* kGhostShriek = "sfx_ghost_shriek";

inline constexpr float kHalfWidth = 3.0f;  // walls at x = -3 and 3
inline constexpr float kSouth = -15.0f;
inline constexpr float kNorth = 25.0f;
inline constexpr float kWallHeight = 3.0f;
inline constexpr float kWallThickness = 0.5f;

inline const engine::Vec3 kSpawn{0.0f, 0.0f, 0.0f};
inline const engine::Vec3 kCameraOffset{0.0f, 8.0f, -8.0f};

// Volumes the player walks into start just above the floor, which they need not hear.
inline constexpr float kVolumeFloor = 0.05f;
inline constexpr float kVolumeTop = 2.0f;
inline const Bounds kStartChaseZone{{-kHalfWidth, kVolumeFloor, -1.0f}, {kHalfWidth, kVolumeTop, 1.0f}};
inline const Bounds kClimaxZone{{-kHalfWidth, kVolumeFloor, 9.5f}, {kHalfWidth, kVolumeTop, 10.5f}};

// The finish post across the middle line: a walking player stops against its south face,
// well within the use reach of 1.5.
inline constexpr float kGoalDistance = 20.0f;
inline const Bounds kGoalPost{{-0.5f, 0.0f, kGoalDistance - 0.5f}, {0.5f, 2.0f, kGoalDistance + 0.5f}};

// The ghosts start far enough back that a player who stands while the scene comes in has a
// second or two, all within their checkRange of the spawn, and slower than a walking player (5).
inline constexpr std::array<engine::Vec3, 3> kGhostStarts = {{
    {-1.5f, 0.0f, -9.0f},
    {1.5f, 0.0f, -11.0f},
    {0.0f, 0.0f, -13.0f},
}};
inline constexpr float kGhostCheckRange = 15.0f;
inline constexpr float kGhostOutRange = 40.0f;  // never outrun along this corridor
inline constexpr float kGhostSpeed = 3.5f;
inline constexpr float kGhostRadius = 0.6f;
inline const engine::Vec3 kGhostTouchCentre{0.0f, 1.0f, 0.0f};

// Builders of the scene's parts (one file each).
void BuildGhostControllers();
void BuildGhosts();

}  // namespace content::scenes::chase
