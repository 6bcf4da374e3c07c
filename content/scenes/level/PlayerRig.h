#pragma once
// The player of a level, built whole so its components find each other when they are created:
// hub, movement, animation relay, character controller and the "Model" child with its skin
// and state machine. Its move controls and buttons come from the level's canvas.
#include "content/scenes/level/LevelCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/support/Math.h"
#include "game/player/PlayerManager.h"

namespace content::scenes::level {

inline constexpr const char* kPlayerTag = "Player";

struct PlayerRig {
    engine::GameObject* player = nullptr;
    game::PlayerManager* hub = nullptr;
};

// The player stands with its feet at `spawn`.
PlayerRig BuildPlayer(const engine::Vec3& spawn, const LevelCanvas& canvas);

}  // namespace content::scenes::level
