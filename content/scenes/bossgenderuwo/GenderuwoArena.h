#pragma once
// "SCENE Boss Genderuwo": level_4's boss area, a walled square where the player starts at
// "SpawnPoint" with Guardian Boulder and the Genderuwo waits across the floor; and its ending
// cutscene, "SCENE Cutscene Ending", which goes back to the menu near its end.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneRegistry.h"
#include "engine/support/Math.h"

namespace game {
class BossGenderuwoController;
class DamageObject;
}  // namespace game

namespace content::scenes::bossgenderuwo {

inline constexpr const char* kArenaScene = "SCENE Boss Genderuwo";
inline constexpr const char* kEndingScene = "SCENE Cutscene Ending";
inline constexpr int kArenaIndex = 41;
inline constexpr int kEndingIndex = 42;
inline constexpr const char* kMachine = "Genderuwo";

inline constexpr float kArenaHalfSize = 20.0f;
inline const engine::Vec3 kPlayerSpawn{0.0f, 0.0f, -8.0f};
inline const engine::Vec3 kBossStart{0.0f, 0.0f, 10.0f};
inline const engine::Vec3 kCameraOffset{0.0f, 14.0f, -12.0f};
// The ending's length, and when it hands everything back and leaves for the menu.
inline constexpr float kEndingSeconds = 20.0f;
inline constexpr float kEndingBackToMenu = 19.0f;

// Registers both scenes and the boss's state machine.
void RegisterScenes(engine::SceneRegistry& registry);

// The boss's animation state machine: its states, triggers, the "Anim Speed" parameter and
// the clip events that carry out its moves.
void RegisterMachine();

// The Genderuwo, standing at kBossStart.
game::BossGenderuwoController* BuildBoss();

// A trigger on `go` that lets the player through to `damage`.
void WireToPlayer(engine::GameObject& go, game::DamageObject& damage);

void BuildArenaScene();
void BuildEndingScene();

}  // namespace content::scenes::bossgenderuwo
