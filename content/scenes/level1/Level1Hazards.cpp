// Level 1's hazards and dressing beside the walking line (|x| >= 2): a walker keeping to the
// middle of the corridor passes them all untouched.
#include <array>

#include "content/scenes/level/Corridor.h"
#include "content/scenes/level/HazardParts.h"
#include "content/scenes/level1/Level1Parts.h"
#include "engine/core/Objects.h"
#include "game/hazards/ObstacleVenus.h"
#include "game/services/ConstantMotion.h"
#include "game/services/FloatingObject.h"
#include "game/services/PoolSpawnLoop.h"

namespace content::scenes::level1 {
namespace {

using level::Bounds;

using level::kEastLane;
using level::kWestLane;
using level::Model;

// The lane helpers take the start and end along z, so these spikes fill the east lane from z = 36
// to 38.
const Bounds kSpikes2 = level::EastLane(36.0f, 38.0f);
const engine::Vec3 kLantern{kWestLane, 1.5f, 46.0f};
const Bounds kVenus3 = level::WestLane(68.0f, 70.0f);
// Shots run north along the east lane, from the muzzle to about z = 81.
const engine::Vec3 kLauncher3Muzzle{kEastLane, 1.0f, 63.0f};
// A shot flies for 3 seconds, so one every 1.5 seconds keeps about two in the air, 6 * 1.5 = 9
// units apart.
constexpr float kLauncher3Delay = 1.5f;
// The first two numbers set the reach: 6 units per second for 3 seconds is 18 units, from z = 63
// to 81. Changing either one moves the end of the firing lane.
const level::BulletSettings kLauncher3Shot{6.0f, 3.0f, 0.15f};
const engine::Vec3 kFan{kWestLane, 2.2f, 82.0f};

void BuildSpikes(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("Spikes2", area);
    // The volume is given by its bounds, so no position is set here, unlike the lantern, launcher
    // and fan.
    level::AddKillingVolume(*go, kSpikes2, "obstacle_spike");
    Model("SpikesModel", "SpikeIron", go);
}

void BuildLantern(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("FloatingLantern", area);
    go->transform().SetPosition(kLantern);
    auto* floating = go->AddComponent<game::FloatingObject>();
    // The motion is applied to the model, a child, so the lantern's own object stays where it was
    // placed.
    floating->objectToFloating = Model("LanternModel", "LanternGlow", go);
    floating->floatTargetPos = {0.0f, 0.5f};
    floating->floatSpeed = 1.5f;
}

void BuildVenus(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("Venus3", area);
    // This form adds the given hazard type as the killing component and returns it, so the two
    // models can be attached to it.
    auto* venus = level::AddKillingVolume<game::ObstacleVenus>(*go, kVenus3, "obstacle_venus");
    venus->venusOpen = Model("VenusOpen", "VenusLeaf", go);
    venus->venusBite = Model("VenusBite", "VenusLeaf", go);
    // Both models hang from the same object, so one must start hidden or they would show together.
    // The plant starts open.
    venus->venusBite->SetActive(false);
}

void BuildLauncher(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("Launcher3", area);
    go->transform().SetPosition(kLauncher3Muzzle);
    auto* loop = go->AddComponent<game::PoolSpawnLoop>();
    loop->obstacleTemplate = level::BulletTemplate("Launcher3Bullet", kLauncher3Shot);
    // Pool and spawn point are children of the launcher, so they belong to its area and are
    // switched with it.
    loop->poolParent = engine::CreateObject("Launcher3Pool", go);
    // Given no offset, so it sits exactly at the launcher's position. Moving kLauncher3Muzzle
    // moves the start of the shots with it.
    loop->spawnPoint = engine::CreateObject("Launcher3Muzzle", go);
    loop->spawnDelay = kLauncher3Delay;
}

void BuildFan(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("Fan", area);
    go->transform().SetPosition(kFan);
    auto* spin = go->AddComponent<game::RotatingObject>();
    spin->objectToRotate = Model("FanBlades", "FanMetal", go);
    spin->rotateSpeed = 180.0f;
    // The axis is z, the direction of the corridor, so the blades turn in the plane facing a
    // player who walks north.
    spin->rotateDirection = {0.0f, 0.0f, 1.0f};
}

}  // namespace

// The array counts from zero while the names count areas from one: areas[1] is area 2. Every tag,
// and each parent read here, must be set before this is called. Moving hazards go under the
// dynamic parent, dressing under the ground and decoration parent.
void BuildHazards(const std::array<game::AreaTag*, level::kAreaCount>& areas) {
    engine::GameObject* area2 = areas[1]->dynamicObjParent.Get();
    engine::GameObject* area3 = areas[2]->dynamicObjParent.Get();
    BuildSpikes(area2);
    BuildLantern(area2);
    BuildVenus(area3);
    BuildLauncher(area3);
    BuildFan(area3);

    // The number at the end of each name is the area it stands in, one more than the index used.
    // Keep the two in step when moving a piece, or it will be switched with the wrong area.
    level::Decoration("Crates1", {-3.0f, 0.0f, 20.0f}, "CrateWood", areas[0]->groundAndDecorParent.Get());
    level::Decoration("Candles2", {3.0f, 0.0f, 52.0f}, "CandleWax", areas[1]->groundAndDecorParent.Get());
    level::Decoration("Bones3", {3.0f, 0.0f, 86.0f}, "BoneWhite", areas[2]->groundAndDecorParent.Get());
}

}  // namespace content::scenes::level1
