/*
 * Builds the parts that corridor levels share: floor and walls, areas, player with camera, and the
 * run with its checkpoints and goal. Positions along the corridor come from CheckpointZ and
 * CorridorGoalZ, so geometry and triggers line up as long as the same area count is passed to each
 * builder. Checkpoints wire themselves to their own triggers, and the run collects them in order
 * from south to north.
 */
#include "content/scenes/level/Corridor.h"

#include <algorithm>
#include <vector>

#include "content/scenes/Records.h"
#include "content/scenes/level/CameraRig.h"
#include "content/scenes/level/LevelDialogues.h"
#include "content/scenes/level/PlayerActionHud.h"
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

namespace content::scenes::level {
namespace {

// The valid areas of k-1, k and k+1.
std::vector<int> Neighbours(int k, int count) {
    // With four areas, k = 0 gives {0, 1}, k = 1 gives {0, 1, 2} and k = 3 gives {2, 3}.
    std::vector<int> areas;
    for (int a = k - 1; a <= k + 1; ++a)
        if (a >= 0 && a < count) areas.push_back(a);
    return areas;
}

engine::GameObject* Effect(const char* name, engine::GameObject* parent, bool active) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->SetActive(active);
    return go;
}

// Builds the checkpoint of area k, counted from 0 while the object names count from 1. The trigger
// spans the corridor for one unit either side of its z, so the player cannot walk round it, and
// entering it calls SetCheckPoint.
game::ITEMCheckpoint* BuildCheckpoint(int k, int count, const CorridorArea& entry, engine::GameObject* parent) {
    const float z = CheckpointZ(k);
    engine::GameObject* go = engine::CreateObject("Checkpoint" + std::to_string(k + 1), parent);
    game::BaseTrigger* trigger =
        AddTriggerVolume(*go, AcrossCorridor(z - 1.0f, z + 1.0f, kVolumeFloor, kVolumeTop), {kPlayerTag});
    // Walking back through must not set the checkpoint again.
    trigger->triggerOnce = true;
    go->transform().SetPosition({0.0f, 0.0f, z});  // the spawn point stands on the floor inside the trigger

    auto* cp = go->AddComponent<game::ITEMCheckpoint>();
    cp->areasActiveOnThisCp = Neighbours(k, count);
    cp->decorAndGroundAreasActiveOnThisCp = Neighbours(k, count);
    cp->checkpointVfxLoop = Effect("CheckpointVfxLoop", go, true);
    cp->checkpointHitVfx = Effect("CheckpointHitVfx", go, false);
    cp->characterSo = Rec<game::PlayableCharacterSo>(entry.character);
    // A null skill means this checkpoint grants none, and no lookup is made. The character and
    // checkpoint records are looked up in every case.
    cp->skillActivatedOnThisCp = entry.skill != nullptr ? Rec<game::SkillSo>(entry.skill) : nullptr;
    cp->checkpointSo = Rec<game::CheckpointSo>(entry.checkpoint);
    // The first checkpoint has no area behind it to close off, so its blocker stays unset.
    if (k > 0) {
        // South of the trigger: it closes the way back, never the way on.
        const float south = z - 1.0f - kBlockerGap;
        engine::GameObject* blocker = SolidBox("Blocker" + std::to_string(k + 1),
                                               AcrossCorridor(south - kWallThickness, south), "WallBrick", go);
        // Starts switched off, since the player has to pass this spot to reach the trigger.
        blocker->SetActive(false);
        cp->prevAreaBlocker = blocker;
    }
    trigger->onTriggerEnter.AddSceneListener(
        engine::WeakCallback(cp, [cp](engine::Collider&) { cp->SetCheckPoint(); }));
    return cp;
}

}  // namespace

// The lanes leave a strip of kWalkingLineClearance free on each side of the middle line, so a
// player walking straight ahead misses them. They stop 0.1 short of the wall so that the volume
// does not touch it.
Bounds EastLane(float z0, float z1) {
    return {{kWalkingLineClearance, kVolumeFloor, z0}, {kCorridorHalfWidth - 0.1f, kVolumeTop, z1}};
}

Bounds WestLane(float z0, float z1) {
    return {{-kCorridorHalfWidth + 0.1f, kVolumeFloor, z0}, {-kWalkingLineClearance, kVolumeTop, z1}};
}

Bounds AcrossCorridor(float z0, float z1, float bottom, float top) {
    return {{-kCorridorHalfWidth, bottom, z0}, {kCorridorHalfWidth, top, z1}};
}

// Lays the floor in pieces between the gaps, then adds the four walls. Gaps must be ordered from
// south to north without overlap, because each piece runs from the end of the last gap to the
// start of the next. Gaps at 10 to 12 and 20 to 22 give "Floor" up to 10, "Floor2" from 12 to 20
// and "Floor3" from 22 on; no gaps give a single floor.
engine::GameObject* BuildCorridor(int areaCount, std::span<const FloorGap> gaps) {
    constexpr float w = kCorridorHalfWidth, t = kWallThickness, h = kWallHeight;
    constexpr float south = kCorridorSouth;
    // Keeps the north wall at the same distance beyond the goal whatever the area count.
    const float north = CorridorGoalZ(areaCount) + (kCorridorNorth - kGoalZ);
    engine::GameObject* environment = engine::CreateObject("Environment");
    float from = south - t;
    int piece = 0, bridge = 0;
    // Reads `from` by reference, so the loop must move it past a gap before the next piece is
    // laid.
    const auto floorPiece = [&](float to) {
        const std::string name = piece++ == 0 ? "Floor" : "Floor" + std::to_string(piece);
        SolidBox(name, {{-w - t, -1.0f, from}, {w + t, 0.0f, to}}, "FloorStone", environment);
    };
    for (const FloorGap& gap : gaps) {
        floorPiece(gap.south);
        from = gap.north;
        // A half width of 0 leaves the gap open. Bridges are numbered on their own count, so an
        // open gap does not use up a number.
        if (gap.bridgeHalfWidth > 0.0f) {
            const std::string name = bridge++ == 0 ? "Bridge" : "Bridge" + std::to_string(bridge);
            const float b = gap.bridgeHalfWidth;
            SolidBox(name, {{-b, -1.0f, gap.south}, {b, 0.0f, gap.north}}, "BridgeWood", environment);
        }
    }
    floorPiece(north + t);
    SolidBox("WallWest", {{-w - t, 0.0f, south}, {-w, h, north}}, "WallBrick", environment);
    SolidBox("WallEast", {{w, 0.0f, south}, {w + t, h, north}}, "WallBrick", environment);
    SolidBox("WallSouth", {{-w - t, 0.0f, south - t}, {w + t, h, south}}, "WallBrick", environment);
    SolidBox("WallNorth", {{-w - t, 0.0f, north}, {w + t, h, north + t}}, "WallBrick", environment);
    return environment;
}

std::array<game::AreaTag*, kAreaCount> BuildCorridorAreas() {
    const std::vector<game::AreaTag*> list = BuildCorridorAreaList(kAreaCount);
    std::array<game::AreaTag*, kAreaCount> tags{};
    // The list holds exactly kAreaCount entries, which fills the array; std::copy itself does not
    // check the size.
    std::copy(list.begin(), list.end(), tags.begin());
    return tags;
}

std::vector<game::AreaTag*> BuildCorridorAreaList(int count) {
    std::vector<game::AreaTag*> tags;
    for (int k = 0; k < count; ++k) {
        const std::string name = "Area" + std::to_string(k + 1);
        engine::GameObject* area = engine::CreateObject(name);
        auto* tag = area->AddComponent<game::AreaTag>();
        tag->groundAndDecorParent = engine::CreateObject(name + "Ground", area);
        tag->dynamicObjParent = engine::CreateObject(name + "Objects", area);
        tags.push_back(tag);
    }
    return tags;
}

// The canvas must already exist. Player and camera take the same start point, so the view is in
// place from the beginning.
PlayerRig BuildCorridorPlayer(const LevelCanvas& canvas, const PlayerActionSettings& actions) {
    const PlayerRig player = BuildPlayer(kCorridorStart, canvas);
    AddPlayerActions(player, BuildPlayerActionHud(canvas), actions);
    BuildCameraRig(kCorridorStart, kCorridorCameraOffset);
    return player;
}

// Expects one entry per area, in corridor order: entry k configures checkpoint k, and the number
// of entries sets where the goal stands. That number must match the one given to BuildCorridor, or
// the goal and the north wall no longer fit together.
game::GameplayManager* BuildCorridorRun(const std::string& levelId, std::span<const CorridorArea> areas,
                                        const engine::AudioClip* music) {
    auto* run = engine::CreateObject("GameplayManager")->AddComponent<game::GameplayManager>();
    run->levelSo = Rec<game::LevelSO>(levelId);
    run->bgm = music;
    run->dialogueController = BuildReminderDialogue();
    engine::GameObject* checkpoints = engine::CreateObject("Checkpoints");
    const int count = static_cast<int>(areas.size());
    for (int k = 0; k < count; ++k)
        run->itemCheckpoints.emplace_back(BuildCheckpoint(k, count, areas[static_cast<std::size_t>(k)], checkpoints));
    const float goalZ = CorridorGoalZ(count);

    engine::GameObject* goal = engine::CreateObject("Goal");
    auto* toGoal = AddTriggerVolume<game::ChangeSceneTrigger>(
        *goal, AcrossCorridor(goalZ - 1.0f, goalZ + 1.0f, kVolumeFloor, kVolumeTop), {kPlayerTag});
    toGoal->triggerOnce = true;

    // No areas are created in this function, so whatever these calls should find has to be in the
    // scene before BuildCorridorRun is called.
    run->FindAllAreas();
    run->FindAllTreasures();
    run->FindAllDecorationParent();
    return run;
}

}  // namespace content::scenes::level
