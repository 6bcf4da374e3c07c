// "SCENE Boss Si Manis": level 2's boss area. The player appears at "SpawnPoint" with the flesh
// hook, the only way to drag the boss into its own electric objects.
#include "content/scenes/bosssimanis/BossSiManisScene.h"

#include "content/scenes/Records.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/bosssimanis/SiManisLayout.h"
#include "content/scenes/bosssimanis/SiManisParts.h"
#include "content/scenes/level/BossHud.h"
#include "content/scenes/level/CameraRig.h"
#include "content/scenes/level/LevelCanvas.h"
#include "content/scenes/level/PlayerActions.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/SkillSo.h"
#include "game/level/GameplayManager.h"
#include "game/level/ITEMCheckpoint.h"

namespace content::scenes {
namespace {

// Used for the checkpoint and for the player's action settings alike, so both name the same skill.
// Change it here and the two stay in agreement.
constexpr const char* kSpawnSkill = "skill_flesh_hook";

// The checkpoint only gives the run a spawn position, a record and a skill; no trigger volume or
// effect is added to it here. It is the list's single entry, so it is the run's checkpoint 0.
void BuildLevelRun() {
    auto* run = engine::CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
    run->levelSo = Rec<game::LevelSO>("level_2");
    // The one spawn: nothing walks into it, so it pays and records nothing.
    engine::GameObject* spawn = engine::CreateObject("SpawnPoint");
    spawn->transform().SetPosition(bosssimanis::kSpawnPoint);
    auto* checkpoint = spawn->AddComponent<game::ITEMCheckpoint>();
    checkpoint->checkpointSo = Rec<game::CheckpointSo>("cp_l2_boss");
    checkpoint->skillActivatedOnThisCp = Rec<game::SkillSo>(kSpawnSkill);
    run->itemCheckpoints.emplace_back(checkpoint);
}

}  // namespace

// The arena record is filled in two steps, first by BuildGrounds and then by BuildArena, and
// BuildSiManis reads it afterwards, so the boss must come last. The record is a local that ends
// with this function, while the objects it points to stay in the scene.
void BuildBossSiManisScene() {
    bosssimanis::SiManisArena arena;
    bosssimanis::BuildGrounds(arena);
    const level::LevelCanvas canvas = level::BuildLevelCanvas();
    level::BuildBossHud(canvas);
    const level::PlayerRig player = level::BuildPlayer(bosssimanis::kSpawnPoint, canvas);
    level::PlayerActionSettings actions;
    actions.skill = Rec<game::SkillSo>(kSpawnSkill);
    level::AddPlayerActions(player, level::BuildPlayerActionHud(canvas), actions);
    level::BuildCameraRig(bosssimanis::kSpawnPoint, bosssimanis::kCameraOffset);
    BuildLevelRun();
    bosssimanis::BuildArena(arena);
    // The boss is switched on as the very last step, once the player, the run and the whole arena
    // are there for it to find.
    bosssimanis::BuildSiManis(arena)->gameObject().SetActive(true);
}

void RegisterBossSiManisScene(engine::SceneRegistry& registry) {
    // The animators are registered ahead of the scene, so they are known before anything can build
    // the boss.
    bosssimanis::RegisterSiManisAnimators();
    registry.Register(kBossSiManisScene, kBossSiManisIndex, [](engine::Scene&) { BuildBossSiManisScene(); });
}

}  // namespace content::scenes
