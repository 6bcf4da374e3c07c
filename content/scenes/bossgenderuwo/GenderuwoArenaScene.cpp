// "SCENE Boss Genderuwo": an open square with walls, the player at "SpawnPoint" facing the
// Genderuwo across it, the level canvas and the camera rig.
#include "content/scenes/Records.h"
#include "content/scenes/bossgenderuwo/GenderuwoArena.h"
#include "content/scenes/level/BossHud.h"
#include "content/scenes/level/CameraRig.h"
#include "content/scenes/level/LevelBlocks.h"
#include "content/scenes/level/LevelCanvas.h"
#include "content/scenes/level/PlayerActions.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/core/records/SkillSo.h"
#include "game/level/GameplayManager.h"
#include "game/level/ITEMCheckpoint.h"
#include "game/player/skills/SKILLGuardianBoulder.h"

namespace content::scenes::bossgenderuwo {
namespace {

using level::Bounds;

// One id serves both the checkpoint's record and the player's action settings, so the skill handed
// out at the spawn is the one the action button is set up for.
constexpr const char* kSkill = "skill_guardian_boulder";
// Longer than the skill's 8 s cooldown plus one press interval: armour renewed whenever it is
// ready never lapses.
constexpr float kArmourSeconds = 8.5f;
constexpr float kWallHeight = 4.0f;
// Wall thickness, added outside the play area: the inner faces stay at 20 units from the centre
// and the outer ones stand at 20.5.
constexpr float kWall = 0.5f;

// The floor's top lies at y = 0 and reaches 0.5 under the walls, so no gap opens at their feet.
// The south and north walls run the full 41 units and fill the corners, while the west and east
// walls stop at the 20 unit line, so boxes meet there without overlapping.
void BuildFloorAndWalls() {
    constexpr float s = kArenaHalfSize, t = kWall, h = kWallHeight;
    engine::GameObject* environment = engine::CreateObject("Environment");
    level::SolidBox("Floor", {{-s - t, -1.0f, -s - t}, {s + t, 0.0f, s + t}}, "FloorStone", environment);
    level::SolidBox("WallWest", {{-s - t, 0.0f, -s}, {-s, h, s}}, "WallRock", environment);
    level::SolidBox("WallEast", {{s, 0.0f, -s}, {s + t, h, s}}, "WallRock", environment);
    level::SolidBox("WallSouth", {{-s - t, 0.0f, -s - t}, {s + t, h, -s}}, "WallRock", environment);
    level::SolidBox("WallNorth", {{-s - t, 0.0f, s}, {s + t, h, s + t}}, "WallRock", environment);
}

// The one checkpoint: where the player starts, handing it Guardian Boulder. A checkpoint's
// index is its place among its siblings, so it stands under a parent of its own.
game::ITEMCheckpoint* BuildSpawnPoint() {
    engine::GameObject* go = engine::CreateObject("SpawnPoint", engine::CreateObject("Checkpoints"));
    // Around the spawn at z = -8 this spans x from -1 to 1, y from 0.05 to 2 and z from -9 to -7.
    // The lower face is lifted 0.05 so it does not lie in the plane of the floor's top.
    const Bounds volume{kPlayerSpawn + engine::Vec3{-1.0f, 0.05f, -1.0f}, kPlayerSpawn + engine::Vec3{1.0f, 2.0f, 1.0f}};
    game::BaseTrigger* trigger = level::AddTriggerVolume(*go, volume, {level::kPlayerTag});
    trigger->triggerOnce = true;
    go->transform().SetPosition(kPlayerSpawn);
    auto* cp = go->AddComponent<game::ITEMCheckpoint>();
    cp->checkpointVfxLoop = engine::CreateObject("CheckpointVfxLoop", go);
    cp->checkpointHitVfx = engine::CreateObject("CheckpointHitVfx", go);
    cp->checkpointHitVfx->SetActive(false);
    cp->characterSo = Rec<game::PlayableCharacterSo>("char_borvik");
    cp->skillActivatedOnThisCp = Rec<game::SkillSo>(kSkill);
    cp->checkpointSo = Rec<game::CheckpointSo>("cp_l4_boss");
    // The lambda keeps cp as a plain pointer, so the owner given to WeakCallback has to be that
    // same object.
    trigger->onTriggerEnter.AddSceneListener(engine::WeakCallback(cp, [cp](engine::Collider&) { cp->SetCheckPoint(); }));
    return cp;
}

}  // namespace

// The canvas comes first because the boss HUD, the player and the action HUD are all built on it.
// The GameplayManager comes last, once the objects it may look for are in the scene.
void BuildArenaScene() {
    BuildFloorAndWalls();
    const level::LevelCanvas canvas = level::BuildLevelCanvas();
    level::BuildBossHud(canvas);
    const level::PlayerRig player = level::BuildPlayer(kPlayerSpawn, canvas);
    level::PlayerActionSettings actions;
    actions.skill = Rec<game::SkillSo>(kSkill);
    level::AddPlayerActions(player, level::BuildPlayerActionHud(canvas), actions);
    // Looked up only after both player builders have run. When the player carries no such
    // component, this step is skipped and nothing else changes.
    if (auto* armour = player.player->GetComponent<game::SKILLGuardianBoulder>()) armour->performTime = kArmourSeconds;
    level::BuildCameraRig(kPlayerSpawn, kCameraOffset);
    BuildBoss();

    auto* run = engine::CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
    run->levelSo = Rec<game::LevelSO>("level_4");
    // The list's only entry, at index 0, which agrees with the checkpoint's place as the first
    // child of "Checkpoints".
    run->itemCheckpoints.emplace_back(BuildSpawnPoint());
    run->FindAllAreas();
    run->FindAllTreasures();
    run->FindAllDecorationParent();
}

void RegisterScenes(engine::SceneRegistry& registry) {
    // The arena's boss finds its animation controller by name while it is being built, so the
    // machine has to be registered before that scene can be opened.
    RegisterMachine();
    registry.Register(kArenaScene, kArenaIndex, [](engine::Scene&) { BuildArenaScene(); });
    registry.Register(kEndingScene, kEndingIndex, [](engine::Scene&) { BuildEndingScene(); });
}

}  // namespace content::scenes::bossgenderuwo
