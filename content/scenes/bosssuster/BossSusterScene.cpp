// "SCENE Boss Suster": level 1's boss area. The player appears at "SpawnPoint", within reach of
// the bomb the Suster places at "BombSpot".
#include "content/scenes/Records.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/bosssuster/BossSusterLayout.h"
#include "content/scenes/bosssuster/BossSusterParts.h"
#include "content/scenes/bosssuster/BossSusterScene.h"
#include "content/scenes/level/BossHud.h"
#include "content/scenes/level/CameraRig.h"
#include "content/scenes/level/LevelCanvas.h"
#include "content/scenes/level/PlayerActions.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelSO.h"
#include "game/level/GameplayManager.h"
#include "game/level/ITEMCheckpoint.h"

namespace content::scenes {
namespace {

// Sets up the run for this scene: the manager gets the level record, and the spawn's checkpoint
// goes into its list, which holds this single entry.
void BuildLevelRun() {
    auto* run = engine::CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
    run->levelSo = Rec<game::LevelSO>("level_1");
    // The one spawn: nothing walks into it, so it pays and records nothing.
    engine::GameObject* spawn = engine::CreateObject("SpawnPoint");
    // The player and the camera rig are built from the same constant, so moving kSpawnPoint moves
    // all three together.
    spawn->transform().SetPosition(bosssuster::kSpawnPoint);
    auto* checkpoint = spawn->AddComponent<game::ITEMCheckpoint>();
    checkpoint->checkpointSo = Rec<game::CheckpointSo>("cp_l1_boss");
    run->itemCheckpoints.emplace_back(checkpoint);
}

}  // namespace

// The order follows the dependencies: the canvas comes before the HUD and the player that take it,
// the player before its actions, and the arena before the boss that is wired to its objects.
void BuildBossSusterScene() {
    bosssuster::BuildGeometry();
    const level::LevelCanvas canvas = level::BuildLevelCanvas();
    level::BuildBossHud(canvas);
    const level::PlayerRig player = level::BuildPlayer(bosssuster::kSpawnPoint, canvas);
    level::AddPlayerActions(player, level::BuildPlayerActionHud(canvas), level::PlayerActionSettings{});
    level::BuildCameraRig(bosssuster::kSpawnPoint, bosssuster::kCameraOffset);
    BuildLevelRun();
    const bosssuster::SusterArena arena = bosssuster::BuildArena();
    // BuildSuster hands the boss back inactive. Switching it on as the last step means the player,
    // camera, level manager and arena already exist when it starts to run.
    bosssuster::BuildSuster(arena)->gameObject().SetActive(true);
}

void RegisterBossSusterScene(engine::SceneRegistry& registry) {
    // Controllers are registered once, along with the scene, and not on each build, so they are in
    // place before the builder can create an animator that names them.
    bosssuster::RegisterSusterAnimators();
    registry.Register(kBossSusterScene, kBossSusterIndex, [](engine::Scene&) { BuildBossSusterScene(); });
}

}  // namespace content::scenes
