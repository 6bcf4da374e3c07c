#pragma once
// Where things stand in "SCENE Level 3": a corridor of four areas, each teaching one skill
// from its checkpoint on (z = 0, 30, 60, 90), and the goal at z = 120.
#include "content/scenes/level/Corridor.h"
#include "engine/support/Math.h"

namespace content::scenes::level3 {

inline constexpr int kAreaCount = 4;

// Area 2: the hidden bridge stands beside the checkpoint, within the vision's reach of it.
inline const engine::Vec3 kHiddenBridge{2.0f, 0.0f, level::CheckpointZ(1) + 3.0f};
inline const engine::Vec3 kHiddenBridgeSize{2.5f, 0.2f, 3.0f};

// Area 3: a gap in the floor ahead of the checkpoint; the leap lands past it.
inline const level::FloorGap kGap{level::CheckpointZ(2) + 3.0f, level::CheckpointZ(2) + 7.0f};
inline constexpr float kGapDepth = 6.0f;
inline const engine::Vec3 kLeapTarget{0.0f, 0.0f, level::CheckpointZ(2) + 10.0f};

}  // namespace content::scenes::level3
