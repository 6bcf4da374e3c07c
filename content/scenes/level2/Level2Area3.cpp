// Level 2, area 3: a pit across the corridor, bridged on the walking line and
// crossed in the west lane with the grappling hook (handed out at this area's checkpoint);
// lava strikes, a vanishing spike field and a chasing ghost up the west lane; rolling spiked
// logs, a falling lamp and a hidden trap up the east lane.
#include <vector>

#include "content/scenes/level/Corridor.h"
#include "content/scenes/level/HazardParts.h"
#include "content/scenes/level2/Level2Parts.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/hazards/ChasingGhost.h"
#include "game/hazards/DirectionalObstacle.h"
#include "game/hazards/DisappearableObstacle.h"
#include "game/hazards/ObstacleLampDropFire.h"
#include "game/hazards/ObstacleLava.h"
#include "game/hazards/ObstacleSpikeyWood.h"
#include "game/hazards/UnseenObject.h"
#include "game/player/skills/HookableTag.h"
#include "game/services/ConstantMotion.h"
#include "game/services/Lifetime.h"
#include "game/services/PoolSpawnLoop.h"

namespace content::scenes::level2 {
namespace {

using level::Bounds;
using level::kEastLane;
using level::kWestLane;
using level::Model;

constexpr float kPitFloor = -4.0f;
// Covers the lowest unit of the pit, y -4 to -3, at full corridor width and over the gap's whole
// length, z 63 to 66. The ends come from kGap, which is also what cuts the corridor's floor, so
// moving the gap moves the spikes with it.
const Bounds kPitSpikes{{-level::kCorridorHalfWidth, kPitFloor, kGap.south},
                        {level::kCorridorHalfWidth, kPitFloor + 1.0f, kGap.north}};
// Two units north of the pit's far edge at z 66. This position is not derived from kGap, so a
// change to the gap has to be matched here by hand.
const engine::Vec3 kGrapplePost{kWestLane, 1.0f, 68.0f};

// Strikes land at random in the west lane, 69 to 77.
const engine::Vec3 kLavaArea{-2.85f, 1.0f, 73.0f};
// Around x -2.85 a width of 0.9 gives -3.3 to -2.4 for the strikes' centres; a strike's volume
// reaches kLavaStrikeHalf, 0.35, further on each side.
const engine::Vec3 kLavaAreaSize{0.9f, 0.0f, 8.0f};
constexpr float kLavaStrikeHalf = 0.35f;
constexpr float kLavaDelay = 1.5f;

const engine::Vec3 kFieldCentre{kWestLane, 0.5f, 82.0f};
const engine::Vec3 kFieldSize{0.8f, 0.0f, 8.0f};
// Three units deep against the field's eight, on the same centre: z 80.5 to 83.5 inside a field of
// z 78 to 86.
const engine::Vec3 kFieldHideBox{1.5f, 2.0f, 3.0f};
constexpr float kFieldSpikeHalf = 0.25f;
constexpr int kFieldSpikes = 6;

const engine::Vec3 kGhost{-3.0f, 0.0f, 88.0f};

// Logs roll south down the east lane from near the goal.
const engine::Vec3 kWaveSpawn{kEastLane, 0.5f, 88.0f};
// Speed and life together set how far a log gets: 4 * 5 = 20 units, from z 88 to z 68, so it is
// gone before the pit's north edge at z 66. A product above 22 would carry logs out over the gap.
constexpr float kWaveSpeed = 4.0f;
constexpr float kWaveLife = 5.0f;
constexpr float kWaveRun = 600.0f;
constexpr float kWaveHalf = 0.35f;

const engine::Vec3 kLampArea{2.85f, 0.0f, 68.0f};
// Four units long around z 68, so its south end at z 66 just meets the pit's north edge.
const engine::Vec3 kLampAreaSize{0.6f, 0.0f, 4.0f};
constexpr float kFireHalf = 0.4f;

const engine::Vec3 kHiddenTrap{kEastLane, 0.0f, 80.0f};

// The second argument is half an edge: 0.35 gives a cube 0.7 wide. Hazards that stay put pass a
// level position; the spike and log templates pass zero, which centres the volume on the piece
// wherever it is spawned.
Bounds Cube(const engine::Vec3& centre, float half) {
    return {centre - engine::Vec3(half), centre + engine::Vec3(half)};
}

// Makes an object that only stands for a region or a point: its position is the centre and its
// local scale the size, with no collider or mesh added. As the size is a scale, a scaled parent
// would change the region, and a child hung under it would be stretched.
engine::GameObject* Box(const std::string& name, const engine::Vec3& centre, const engine::Vec3& size,
                        engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->transform().SetPosition(centre);
    go->transform().localScale = size;
    return go;
}

// Fills the hole that the corridor leaves at kGap: a stone slab from y -5 to -4, with the killing
// volume resting on top of it. The volume runs under the bridge as well, so a fall from either
// side of it ends the same way.
void BuildPit(engine::GameObject* area) {
    engine::GameObject* spikes = engine::CreateObject("PitSpikes3", area);
    level::AddKillingVolume(*spikes, kPitSpikes, "obstacle_spike");
    level::SolidBox("PitFloor3",
                    {{kPitSpikes.min.x, kPitFloor - 1.0f, kGap.south}, {kPitSpikes.max.x, kPitFloor, kGap.north}},
                    "FloorStone", area);
    engine::GameObject* post = level::SolidBox("GrapplePost", Cube(kGrapplePost, 0.25f), "PostIron", area);
    post->AddComponent<game::HookableTag>();
}

// The build function runs whenever a piece is made, long after this call has returned, so it
// captures its own Ref to the area box by value.
engine::Prefab LavaStrike(engine::GameObject* box) {
    const engine::Ref<engine::GameObject> area = box;
    return {"LavaStrike", [area](engine::GameObject* parent) {
                engine::GameObject* go = engine::CreateObject("LavaStrike", parent);
                auto* lava = go->AddComponent<game::ObstacleLava>();
                lava->spawnType = game::SpawnType::SPAWN_ON_RANDOM_AREA;
                lava->spawnPos = area;
                lava->indicator = Model("LavaWarning", "WarningGlow", go);
                // The warning hangs on the piece itself, but the killing volume and the lava model
                // hang on this child, which starts switched off. The mark can thus show while
                // nothing kills yet, and the lava appears together with its volume.
                engine::GameObject* strike = engine::CreateObject("LavaBurst", go);
                level::AddKillingVolume(*strike, Cube({0.0f, 1.0f, 0.0f}, kLavaStrikeHalf), "obstacle_lava");
                Model("LavaBurstModel", "LavaGlow", strike);
                strike->SetActive(false);
                lava->obstacleCol = strike;
                lava->delayUntilEngage = {1.0f, 1.5f};
                lava->delayLifetime = {1.0f, 1.0f};
                lava->disableIndicator = false;  // the mark stays under the strike
                lava->delayDestroy = 0.5f;
                return go;
            }};
}

void BuildLavaStrikes(engine::GameObject* area) {
    // The area box is a child of this object but is still given its full level position, not an
    // offset from the parent.
    engine::GameObject* go = engine::CreateObject("LavaStrikes3", area);
    go->transform().SetPosition(kLavaArea);
    auto* loop = go->AddComponent<game::PoolSpawnLoop>();
    loop->obstacleTemplate = LavaStrike(Box("LavaStrikes3Area", kLavaArea, kLavaAreaSize, go));
    // Each piece places its own strike; the pool stands where the piece is taken, so it stays put.
    loop->poolParent = engine::CreateObject("LavaStrikes3Pool", go);
    loop->spawnPoint = loop->poolParent;
    loop->spawnDelay = kLavaDelay;
}

engine::Prefab FieldSpike() {
    return {"VanishingSpike", [](engine::GameObject* parent) {
                engine::GameObject* go = Model("VanishingSpike", "SpikeIron", parent);
                level::AddKillingVolume(*go, Cube(engine::Vec3(0.0f), kFieldSpikeHalf), "obstacle_spike");
                return go;
            }};
}

void BuildVanishingField(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("VanishingField3", area);
    auto* field = go->AddComponent<game::DisappearableObstacle>();
    // Everything is set before SpawnObstacles() at the end, because that call runs here, while the
    // scene is built, and can use only what is set by then. The spikes' parent is also moved to
    // the field's centre first.
    field->obstacleTemplate = FieldSpike();
    field->numberOfObstacles = kFieldSpikes;
    field->obstaclesParent = engine::CreateObject("VanishingField3Spikes", go);
    field->obstaclesParent->transform().SetPosition(kFieldCentre);
    field->spawnAreaSize = kFieldSize;
    field->hideBox = Box("VanishingField3HideBox", kFieldCentre, kFieldHideBox, go);
    field->SpawnObstacles();
}

void BuildGhost(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("ChasingGhost3", area);
    // kGhost lies on the ground, so the volume is raised by 1 and spans y 0.6 to 1.4, at body
    // height.
    level::AddKillingVolume(*go, Cube(kGhost + engine::Vec3(0.0f, 1.0f, 0.0f), 0.4f), "obstacle_ghost");
    Model("ChasingGhost3Model", "GhostPale", go);
    go->AddComponent<engine::NavAgent>();
    auto* ghost = go->AddComponent<game::ChasingGhost>();
    ghost->checkRange = 2.0f;
    ghost->outRange = 5.0f;
    ghost->moveSpeed = 2.5f;
}

engine::Prefab RollingLog() {
    return {"RollingLog", [](engine::GameObject* parent) {
                engine::GameObject* go = Model("RollingLog", "LogSpiked", parent);
                level::AddKillingVolume(*go, Cube(engine::Vec3(0.0f), kWaveHalf), "obstacle_spike");
                go->AddComponent<game::ObstacleSpikeyWood>();
                // The log moves along its own forward direction and sets no heading here; it rolls
                // south because the spawn point it starts from is turned by 180 degrees.
                go->AddComponent<game::ForwardMovement>()->speed = kWaveSpeed;
                auto* life = go->AddComponent<game::Lifetime>();
                life->lifetime = kWaveLife;
                life->deactivate = false;
                return go;
            }};
}

void BuildWaves(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("Waves3", area);
    engine::GameObject* spawn = engine::CreateObject("Waves3Spawn", go);
    spawn->transform().SetPosition(kWaveSpawn);
    spawn->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // facing south
    // Both phases share one spawn point. Their times derive from kWaveRun: the first has the
    // timer's full 600, the second 600 - 30 = 570, so the spacing drops from 2.5 to 1.5 after 30
    // seconds.
    auto* waves = go->AddComponent<game::DirectionalObstacle>();
    waves->setTimer = kWaveRun;
    waves->obstacleSpawnedParent = engine::CreateObject("Waves3Logs", go);
    waves->defaultObstacleTemplate = RollingLog();
    // A slow start, then a log more often.
    waves->obstaclePahses = {{{spawn}, {}, kWaveRun, 2.5f}, {{spawn}, {}, kWaveRun - 30.0f, 1.5f}};
}

void BuildFallingLamp(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("FallingLamp3", area);
    go->transform().SetPosition(kLampArea);
    auto* lamp = go->AddComponent<game::ObstacleLampDropFire>();
    // The region hangs on the area, so moving the lamp's object would leave it in place; the spawn
    // and landing points below are children of that object and would move with it. The lamp drops
    // from 4 to 0.5 above the ground, 3.5 units.
    lamp->randomArea = Box("FallingLamp3Area", kLampArea, kLampAreaSize, area);
    lamp->lampObj = Model("Lamp", "LampGlass", go);
    lamp->lampLandIndicator = Model("LampLandIndicator", "WarningGlow", go);
    lamp->lampBreakVfx = Model("LampBreakVfx", "GlassShards", go);
    lamp->lampSpawnPoint = Box("LampSpawnPoint", kLampArea + engine::Vec3(0.0f, 4.0f, 0.0f), engine::Vec3(1.0f), go);
    lamp->lampLandingPoint =
        Box("LampLandingPoint", kLampArea + engine::Vec3(0.0f, 0.5f, 0.0f), engine::Vec3(1.0f), go);
    lamp->landingLampSpeed = 1.0f;
    // Volume and flames sit on one object that starts switched off, so the spot does not burn
    // anyone until the lamp's component turns it on.
    engine::GameObject* fire = engine::CreateObject("LampFire", go);
    level::AddKillingVolume(*fire, Cube(kLampArea + engine::Vec3(0.0f, 1.0f, 0.0f), kFireHalf), "obstacle_lava");
    Model("LampFireModel", "FireGlow", fire);
    fire->SetActive(false);
    lamp->fireObj = fire;
}

void BuildHiddenTrap(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("HiddenSpikes3", area);
    // The volume is on the object that stays active and only the model is hidden, so the trap
    // kills whether or not it can be seen. It covers z 79.4 to 80.6, on the path of the logs.
    level::AddKillingVolume(*go, Cube(kHiddenTrap + engine::Vec3(0.0f, 1.0f, 0.0f), 0.6f), "obstacle_spike");
    auto* unseen = go->AddComponent<game::UnseenObject>();
    // Out of sight until the vision skill shows it.
    unseen->modelParent = Model("HiddenSpikes3Model", "SpikeIron", go);
    unseen->modelParent->SetActive(false);
}

}  // namespace

// Hazards go under the area's dynamic group and the candles under its ground and decor group, so
// both groups must exist before this is called. The builders share no objects, so their order is
// free.
void BuildArea3(game::AreaTag& area) {
    engine::GameObject* objects = area.dynamicObjParent.Get();
    BuildPit(objects);
    BuildLavaStrikes(objects);
    BuildVanishingField(objects);
    BuildGhost(objects);
    BuildWaves(objects);
    BuildFallingLamp(objects);
    BuildHiddenTrap(objects);
    level::Decoration("Candles3", {level::kWestLane, 0.0f, 62.0f}, "CandleWax", area.groundAndDecorParent.Get());
}

}  // namespace content::scenes::level2
