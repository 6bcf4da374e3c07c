#pragma once
// The parts "SCENE Boss Suster" is assembled from, each in its own file.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/bosses/BossSusterController.h"
#include "game/hazards/HOSTILEShooter.h"

namespace content::scenes::bosssuster {

inline constexpr const char* kSusterController = "Suster";
inline constexpr const char* kSusterCopyController = "Suster Copy";
// The throw states of the two phases; each clip throws one knife.
inline constexpr const char* kThrowState = "Throw Knife";
inline constexpr const char* kFastThrowState = "Throw Knife Fast";

// What the arena holds for the boss to drive.
struct SusterArena {
    std::vector<engine::GameObject*> beds;
    engine::GameObject* eightDirections = nullptr;  // holds the ring and the shooters
    engine::GameObject* deathWall = nullptr;
    engine::GameObject* shooterParent = nullptr;
    std::vector<game::HOSTILEShooter*> shooters;
    engine::GameObject* copies = nullptr;
    std::vector<engine::Animator*> copyAnimators;
    engine::GameObject* leapTop = nullptr;
    engine::GameObject* landing = nullptr;
    engine::GameObject* burst = nullptr;
    std::vector<engine::GameObject*> burstKnives;
    engine::GameObject* obstacleRings = nullptr;
    std::vector<engine::GameObject*> obstacleRingLayers;
    engine::GameObject* bombSpot = nullptr;
};

void RegisterSusterAnimators();
// Floor and walls.
void BuildGeometry();
// Beds, the ring with its copies and shooters, the landing burst, the obstacle rings and the bomb spot.
SusterArena BuildArena();
// The bomb, set off by the player; its explosion is what hurts the boss.
engine::Prefab BombTemplate(game::BossSusterController& boss);
// The boss with its model, knife relay and phases, wired to the arena; switched on last.
game::BossSusterController* BuildSuster(const SusterArena& arena);

}  // namespace content::scenes::bosssuster
