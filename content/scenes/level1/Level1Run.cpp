/*
 * Builds the run of the level: an object for each area, a GameplayManager that holds the level
 * record and the checkpoints, and a goal trigger. One index k ties an area together, since it
 * picks the table row, the number in the object names and the place along z. Entering a
 * checkpoint's trigger calls SetCheckPoint on the component beside it. The areas are created
 * first, then the checkpoints, then the goal, and the manager's searches come last.
 */
#include <array>

#include "content/scenes/Records.h"
#include "content/scenes/level/LevelBlocks.h"
#include "content/scenes/level/PlayerRig.h"
#include "content/scenes/level1/Level1Layout.h"
#include "content/scenes/level1/Level1Parts.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/core/records/SkillSo.h"
#include "game/level/AreaTag.h"
#include "game/level/ChangeSceneTrigger.h"
#include "game/level/GameplayManager.h"
#include "game/level/ITEMCheckpoint.h"

namespace content::scenes::level1 {
namespace {

struct AreaEntry {
    const char* checkpoint;
    const char* character;
    const char* skill;  // null: the area has none
};

// Row k belongs to area k, so the order of the rows matters. A row too many does not compile, but
// a missing row leaves null names that BuildCheckpoint would pass to Rec.
constexpr std::array<AreaEntry, kAreaCount> kAreas = {{
    {"cp_l1_a1", "char_borvik", kAreaSkill},
    {"cp_l1_a2", "char_jev", nullptr},
    {"cp_l1_a3", "char_lumea", nullptr},
}};

// The valid areas of k-1, k and k+1.
std::vector<int> Neighbours(int k) {
    std::vector<int> areas;
    // With three areas, k = 0 gives {0, 1}, k = 1 gives {0, 1, 2} and k = 2 gives {1, 2}.
    for (int a = k - 1; a <= k + 1; ++a)
        if (a >= 0 && a < kAreaCount) areas.push_back(a);
    return areas;
}

void BuildArea(int k) {
    // Names count from 1 while k counts from 0: k = 0 makes Area1, Area1Ground and Area1Objects.
    const std::string name = "Area" + std::to_string(k + 1);
    engine::GameObject* area = engine::CreateObject(name);
    auto* tag = area->AddComponent<game::AreaTag>();
    tag->groundAndDecorParent = engine::CreateObject(name + "Ground", area);
    tag->dynamicObjParent = engine::CreateObject(name + "Objects", area);
}

engine::GameObject* Effect(const char* name, engine::GameObject* parent, bool active) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->SetActive(active);
    return go;
}

game::ITEMCheckpoint* BuildCheckpoint(int k, engine::GameObject* parent) {
    const AreaEntry& entry = kAreas[static_cast<std::size_t>(k)];
    const float z = kCheckpointSpacing * static_cast<float>(k);
    engine::GameObject* go = engine::CreateObject("Checkpoint" + std::to_string(k + 1), parent);
    // Two units deep along z and as wide as the corridor, so a player walking through cannot pass
    // beside it.
    const level::Bounds across{{-kCorridorHalfWidth, kVolumeFloor, z - 1.0f}, {kCorridorHalfWidth, kVolumeTop, z + 1.0f}};
    game::BaseTrigger* trigger = level::AddTriggerVolume(*go, across, {level::kPlayerTag});
    trigger->triggerOnce = true;
    go->transform().SetPosition({0.0f, 0.0f, z});  // the spawn point stands on the floor inside the trigger

    auto* cp = go->AddComponent<game::ITEMCheckpoint>();
    cp->areasActiveOnThisCp = Neighbours(k);
    cp->decorAndGroundAreasActiveOnThisCp = Neighbours(k);
    cp->checkpointVfxLoop = Effect("CheckpointVfxLoop", go, true);
    cp->checkpointHitVfx = Effect("CheckpointHitVfx", go, false);
    cp->characterSo = Rec<game::PlayableCharacterSo>(entry.character);
    cp->skillActivatedOnThisCp = entry.skill != nullptr ? Rec<game::SkillSo>(entry.skill) : nullptr;
    cp->checkpointSo = Rec<game::CheckpointSo>(entry.checkpoint);
    if (k > 0) {
        // South of the trigger: it closes the way back, never the way on.
        const float south = z - 1.0f - kBlockerGap;
        // The box ends at `south`, which leaves kBlockerGap between it and the trigger's south
        // face at z - 1. A player standing in the trigger is therefore clear of the wall when it
        // appears.
        engine::GameObject* blocker = level::SolidBox(
            "Blocker" + std::to_string(k + 1),
            {{-kCorridorHalfWidth, 0.0f, south - kWallThickness}, {kCorridorHalfWidth, kWallHeight, south}}, "WallBrick",
            go);
        // Off at first, because the player has to walk through this spot to reach the checkpoint.
        blocker->SetActive(false);
        cp->prevAreaBlocker = blocker;
    }
    trigger->onTriggerEnter.AddSceneListener(
        engine::WeakCallback(cp, [cp](engine::Collider&) { cp->SetCheckPoint(); }));
    return cp;
}

}  // namespace

void BuildLevelRun() {
    for (int k = 0; k < kAreaCount; ++k) BuildArea(k);
    auto* run = engine::CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
    run->levelSo = Rec<game::LevelSO>("level_1");
    engine::GameObject* checkpoints = engine::CreateObject("Checkpoints");
    // Filled in index order, so itemCheckpoints[k] is the checkpoint of area k.
    for (int k = 0; k < kAreaCount; ++k) run->itemCheckpoints.emplace_back(BuildCheckpoint(k, checkpoints));

    engine::GameObject* goal = engine::CreateObject("Goal");
    auto* toGoal = level::AddTriggerVolume<game::ChangeSceneTrigger>(
        *goal, {{-kCorridorHalfWidth, kVolumeFloor, kGoalZ - 1.0f}, {kCorridorHalfWidth, kVolumeTop, kGoalZ + 1.0f}},
        {level::kPlayerTag});
    toGoal->triggerOnce = true;

    // These searches can find only what has already been created, so they stay behind the building
    // steps.
    run->FindAllAreas();
    run->FindAllTreasures();
    run->FindAllDecorationParent();
}

}  // namespace content::scenes::level1
