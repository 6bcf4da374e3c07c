#pragma once
// The parts "SCENE Boss Si Manis" is assembled from, each in its own file.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/navigation/NavAgent.h"
#include "game/bosses/BossSiManisController.h"
#include "game/hazards/GroundLavaHookSurvivalArea.h"
#include "game/services/ConstantMotion.h"

namespace content::scenes::bosssimanis {

inline constexpr const char* kSiManisController = "Si Manis";
// The tag of the boss's contact that electric objects answer while it is hooked.
inline constexpr const char* kElectricContactTag = "SiManisContact";

// What the arena holds for the boss to drive.
struct SiManisArena {
    engine::GameObject* mainGround = nullptr;
    engine::GameObject* circularGround = nullptr;
    engine::GameObject* deathWater = nullptr;
    engine::GameObject* waterRisen = nullptr;
    engine::GameObject* safeGrounds = nullptr;
    engine::GameObject* safeGroundsRisen = nullptr;
    engine::GameObject* safeGroundsWarning = nullptr;
    engine::GameObject* safeGroundArea = nullptr;
    engine::GameObject* electricArea = nullptr;
    engine::GameObject* electricObjects = nullptr;
    engine::GameObject* pivot = nullptr;
    game::Rotate* pivotTurner = nullptr;
    engine::GameObject* home = nullptr;
    engine::GameObject* aside = nullptr;
    engine::GameObject* groundAway = nullptr;
    engine::GameObject* rose = nullptr;
    engine::GameObject* roseSpawn = nullptr;
    engine::GameObject* roseMarker = nullptr;
    engine::GameObject* chaser = nullptr;
    engine::NavAgent* chaserAgent = nullptr;
    engine::GameObject* hookTargets = nullptr;       // where each chaser's hook target is made
    engine::GameObject* hookTargetPoints = nullptr;  // the points a hook target patrols
    game::GroundLavaHookSurvivalArea* lavaHookArea = nullptr;
};

void RegisterSiManisAnimators();
// The main ground, the ring-shaped ground and the death water with its safe platforms.
void BuildGrounds(SiManisArena& arena);
// The pivot, the boss's spots, the rose, its chaser and the lava-and-hook round.
void BuildArena(SiManisArena& arena);
// A platform of the tides; an electric object that electrocutes the hooked boss it touches;
// the hook target made with each chaser, whose arrival at the player ends the blood rose.
engine::Prefab SafeGroundTemplate();
engine::Prefab ElectricObjectTemplate(game::BossSiManisController& boss);
engine::Prefab HookTargetTemplate(game::BossSiManisController& boss, engine::GameObject& patrolPoints);
// The boss with its model, relay and phases, wired to the arena; switched on last.
game::BossSiManisController* BuildSiManis(const SiManisArena& arena);

}  // namespace content::scenes::bosssimanis
