// "SCENE Boss Chase": level_3's boss area, a chase down a school corridor to a finish post.
#include "content/physics/Layers.h"
#include "content/scenes/Records.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/chase/ChaseLayout.h"
#include "content/scenes/chase/GhostControllers.h"
#include "content/scenes/level/BossHud.h"
#include "content/scenes/level/CameraRig.h"
#include "content/scenes/level/LevelCanvas.h"
#include "content/scenes/level/PlayerActions.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Slider.h"
#include "game/bosses/GoalInteractSchoolAngker.h"
#include "game/bosses/LevelBossSchoolManager.h"
#include "game/core/records/BossSo.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelSO.h"
#include "game/level/GameplayManager.h"
#include "game/level/ITEMCheckpoint.h"

namespace content::scenes {
namespace {

using chase::Bounds;

// Builds a closed box around the run. The floor's top is at y = 0 and the walls stand outside the
// walkable space, so their inner faces lie exactly on the layout's limits: x from -3 to 3 and z
// from -15 to 25, 40 units in all.
void BuildCorridor() {
    engine::GameObject* env = engine::CreateObject("Environment");
    using namespace chase;
    level::SolidBox("Floor", {{-kHalfWidth, -0.5f, kSouth}, {kHalfWidth, 0.0f, kNorth}}, "SchoolFloor", env);
    level::SolidBox("WallWest", {{-kHalfWidth - kWallThickness, 0.0f, kSouth}, {-kHalfWidth, kWallHeight, kNorth}},
                    "SchoolWall", env);
    level::SolidBox("WallEast", {{kHalfWidth, 0.0f, kSouth}, {kHalfWidth + kWallThickness, kWallHeight, kNorth}},
                    "SchoolWall", env);
    // The end walls span only the inner width. They meet the side walls at the corners, which
    // leaves no opening inside the corridor.
    level::SolidBox("WallSouth", {{-kHalfWidth, 0.0f, kSouth - kWallThickness}, {kHalfWidth, kWallHeight, kSouth}},
                    "SchoolWall", env);
    level::SolidBox("WallNorth", {{-kHalfWidth, 0.0f, kNorth}, {kHalfWidth, kWallHeight, kNorth + kWallThickness}},
                    "SchoolWall", env);
}

// Creates the manager that the stage triggers and the goal call into, so it has to exist before
// either of them is built.
game::LevelBossSchoolManager* BuildChaseManager(const level::LevelCanvas& canvas) {
    // BuildBossHud also stores the HUD in the canvas's manager, so only the bar is needed here; it
    // starts full at 1.
    level::BuildBossHud(canvas)->bossHpBar->SetValue(1.0f);
    engine::GameObject* root = engine::CreateObject("LevelBossSchoolManager");
    auto* manager = root->AddComponent<game::LevelBossSchoolManager>();
    // Looked up by name, so BuildGhostControllers must have registered the death controller before
    // this runs.
    manager->animController = engine::AnimatorControllers::Find(chase::kGhostDeathController);
    manager->bgmStartChase = engine::AudioClips::Define(chase::kStartChaseMusic, 90.0f);
    manager->bgmClimaxChase = engine::AudioClips::Define(chase::kClimaxChaseMusic, 90.0f);
    manager->bossIcon = chase::kBossIcon;
    manager->bossData = Rec<game::BossSo>(chase::kBossId);
    // Created hidden under the manager, so the explosion does not show while the scene loads.
    manager->explosionVfx = level::Hidden("FinishExplosionVfx", root);
    return manager;
}

// A volume the player walks into once, calling `stage` of the manager.
void BuildStage(const char* name, const Bounds& bounds, game::LevelBossSchoolManager* manager,
                void (game::LevelBossSchoolManager::*stage)()) {
    game::BaseTrigger* trigger = level::AddTriggerVolume(*engine::CreateObject(name), bounds, {level::kPlayerTag});
    // Without this, a player who steps back through the zone would start the same stage again.
    trigger->triggerOnce = true;
    // The stage methods take no arguments, so the lambda drops the collider. Passing the method as
    // a pointer lets both zones share this code.
    trigger->onTriggerEnter.AddSceneListener(
        engine::WeakCallback(manager, [manager, stage](engine::Collider&) { (manager->*stage)(); }));
}

void BuildGoal(game::LevelBossSchoolManager* manager) {
    engine::GameObject* post = level::SolidBox("ChaseGoal", chase::kGoalPost, "GatePost");
    // The post stays solid, so the player stops against it and has to use it; arriving is not
    // enough to finish. The layer is set after SolidBox has made the object, and marks it as
    // something to interact with.
    post->layer = layers::kInteractable;
    auto* goal = post->AddComponent<game::GoalInteractSchoolAngker>();
    goal->objName = "Gerbang Sekolah";
    goal->onInteract.AddSceneListener(engine::WeakCallback(manager, &game::LevelBossSchoolManager::OnReachFinish));
}

// The run places the player at "SpawnPoint", the area's only checkpoint; it has no trigger.
void BuildRun() {
    auto* run = engine::CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
    run->levelSo = Rec<game::LevelSO>(chase::kLevelId);
    engine::GameObject* spawn = engine::CreateObject("SpawnPoint");
    // The same constant places the player and the camera rig, so all three agree on where the run
    // begins.
    spawn->transform().SetPosition(chase::kSpawn);
    auto* checkpoint = spawn->AddComponent<game::ITEMCheckpoint>();
    checkpoint->checkpointSo = Rec<game::CheckpointSo>(chase::kSpawnCheckpoint);
    run->itemCheckpoints.emplace_back(checkpoint);
}

}  // namespace

// The order matters. Controllers are registered first, because the manager looks one up and the
// ghosts use the other. The canvas precedes the player and both HUDs, which are built on it, and
// the manager precedes the triggers, the goal and the ghosts that register with it. The start zone
// covers z from -1 to 1 around the spawn at 0, so the chase begins where the player appears; at a
// walking speed of 5, the climax zone at 9.5 is about two seconds away.
void BuildBossChaseScene() {
    chase::BuildGhostControllers();
    BuildCorridor();
    const level::LevelCanvas canvas = level::BuildLevelCanvas();
    const level::PlayerRig player = level::BuildPlayer(chase::kSpawn, canvas);
    level::AddPlayerActions(player, level::BuildPlayerActionHud(canvas), {});
    level::BuildCameraRig(chase::kSpawn, chase::kCameraOffset);
    game::LevelBossSchoolManager* manager = BuildChaseManager(canvas);
    BuildStage("StartChaseTrigger", chase::kStartChaseZone, manager, &game::LevelBossSchoolManager::OnStartChase);
    BuildStage("ClimaxChaseTrigger", chase::kClimaxZone, manager, &game::LevelBossSchoolManager::OnClimaxChase);
    BuildGoal(manager);
    chase::BuildGhosts();
    BuildRun();
}

}  // namespace content::scenes
