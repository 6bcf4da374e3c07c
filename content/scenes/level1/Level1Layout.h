#pragma once
// Where things stand in "SCENE Level 1", area 1 of level_1: a corridor running north (+z) from
// the player's start at the origin, feet on the floor at y = 0.
#include "content/scenes/level/Corridor.h"
#include "content/scenes/level/LevelBlocks.h"
#include "engine/support/Math.h"

namespace content::scenes::level1 {

using level::Bounds;
using level::kCorridorHalfWidth;
using level::kVolumeFloor;
using level::kVolumeTop;
using level::kWallHeight;


// Overhead, where the camera looks down at the start: out of the player's way, in the camera's.
inline const Bounds kBeam{{-kCorridorHalfWidth, 3.75f, -4.25f}, {kCorridorHalfWidth, 4.25f, -3.75f}};

inline const Bounds kTutorialTrigger{{-kCorridorHalfWidth, kVolumeFloor, 3.0f}, {kCorridorHalfWidth, kVolumeTop, 5.0f}};
inline const engine::Vec3 kTutorialSign{2.5f, 0.0f, 4.0f};

inline const Bounds kKey{{-0.75f, kVolumeFloor, -6.75f}, {0.75f, 1.5f, -5.25f}};  // centred on z = -6
inline const Bounds kDoor{{-kCorridorHalfWidth, 0.0f, 11.5f}, {kCorridorHalfWidth, kWallHeight, 12.5f}};
inline const Bounds kDoorUsePoint{{-kCorridorHalfWidth, kVolumeFloor, 9.0f}, {kCorridorHalfWidth, kVolumeTop, 11.0f}};
inline constexpr int kDoorKeysNeeded = 1;

// Around the start: a deadly strip to the east, a chest to the west, the zone that banks what
// the player carries, and a skill pickup past the tutorial.
inline const Bounds kKillVolume{{2.0f, kVolumeFloor, -2.0f}, {3.4f, kVolumeTop, 2.0f}};
inline const engine::Vec3 kTreasureChest{-2.5f, 0.0f, 0.0f};  // a 1-unit box standing on the floor
inline const Bounds kBankZone{{-0.4f, kVolumeFloor, -0.4f}, {0.4f, kVolumeTop, 0.4f}};
inline const engine::Vec3 kSkillPickup{-2.5f, 0.0f, 6.0f};
inline constexpr const char* kChestTreasure = "treasure_l1_a1";
inline constexpr const char* kPickupSkill = "skill_boink";
// The area's skill, until its checkpoint sets it.
inline constexpr const char* kAreaSkill = "skill_shaman_vision";
inline constexpr float kTestDamage = 100.0f;  // the kill volume's hit kills at once

}  // namespace content::scenes::level1
