#pragma once
// The walled corridor levels: a floor and four walls running north (+z) from the start at the
// origin, areas with a checkpoint across the corridor every 30 units from z = 0 (three of them
// unless a level says otherwise), and the goal one spacing past the last (z = 90 for three).
// The level run that streams the areas is built last, once their content stands.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "content/scenes/level/LevelBlocks.h"
#include "content/scenes/level/LevelCanvas.h"
#include "content/scenes/level/PlayerActions.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/support/Math.h"

namespace game {
class AreaTag;
class GameplayManager;
}  // namespace game

namespace content::scenes::level {

inline constexpr float kCorridorHalfWidth = 3.5f;  // walls at x = -3.5 and 3.5
inline constexpr float kCorridorSouth = -10.0f;
inline constexpr float kCorridorNorth = 95.0f;
inline constexpr float kWallHeight = 3.0f;
inline constexpr float kWallThickness = 0.5f;

// Volumes the player walks into start just above the floor, which they need not hear.
inline constexpr float kVolumeFloor = 0.05f;
inline constexpr float kVolumeTop = 2.0f;

// Content off this distance from the middle line leaves a player walking straight on untouched.
inline constexpr float kWalkingLineClearance = 2.0f;
// The middles of the side lanes, between that clearance and the walls.
inline constexpr float kEastLane = 2.75f;
inline constexpr float kWestLane = -2.75f;

inline const engine::Vec3 kCorridorStart{0.0f, 0.0f, 0.0f};
inline const engine::Vec3 kCorridorCameraOffset{0.0f, 8.0f, -8.0f};

inline constexpr int kAreaCount = 3;
inline constexpr float kCheckpointSpacing = 30.0f;
inline constexpr float kBlockerGap = 1.0f;  // the blocker's north face stands 2 units south of its checkpoint
inline constexpr float kGoalZ = 90.0f;

// The z of area k's checkpoint.
constexpr float CheckpointZ(int k) { return kCheckpointSpacing * static_cast<float>(k); }

// What the checkpoint of one area records and hands the player.
struct CorridorArea {
    const char* checkpoint;
    const char* character;
    const char* skill;  // null: the area has none
};
using CorridorAreas = std::array<CorridorArea, kAreaCount>;

// A volume the player walks into, filling a side lane from z0 to z1: from the walking line's
// clearance to just short of the wall.
Bounds EastLane(float z0, float z1);
Bounds WestLane(float z0, float z1);

// A box across the corridor from z0 to z1, floor to the walls' top.
Bounds AcrossCorridor(float z0, float z1, float bottom = 0.0f, float top = kWallHeight);

// The goal's z for a corridor of `areaCount` areas.
constexpr float CorridorGoalZ(int areaCount) { return CheckpointZ(areaCount); }

// A stretch of the corridor without floor, from `south` to `north`; with a bridge half-width
// above 0, a bridge that wide spans it on the walking line.
struct FloorGap {
    float south;
    float north;
    float bridgeHalfWidth = 0.0f;
};

// Floor and walls under "Environment", which it returns; the north wall stands as far past the
// goal as it does in a corridor of three areas. The floor leaves out the gaps (south to north).
engine::GameObject* BuildCorridor(int areaCount = kAreaCount, std::span<const FloorGap> gaps = {});

// "Area1" to "Area3" with their two groups ("Area<n>Ground", "Area<n>Objects"), in area order.
std::array<game::AreaTag*, kAreaCount> BuildCorridorAreas();
// "Area1" to "Area<count>" the same way.
std::vector<game::AreaTag*> BuildCorridorAreaList(int count);

// The player at the start with its actions and the HUD for them, and the camera rig behind it.
PlayerRig BuildCorridorPlayer(const LevelCanvas& canvas, const PlayerActionSettings& actions);

// The level run of `levelId` with its music: one checkpoint per entry under "Checkpoints", the
// "Goal" past the last and the lists the run finds in the scene. Built after everything else.
game::GameplayManager* BuildCorridorRun(const std::string& levelId, std::span<const CorridorArea> areas,
                                        const engine::AudioClip* music);

}  // namespace content::scenes::level
