// Level 2, area 2: creatures that wake only for a player who leaves the walking line, and a
// crate the flesh hook (handed out at this area's checkpoint) can drag back.
#include "content/scenes/level/Corridor.h"
#include "content/scenes/level/HazardParts.h"
#include "content/scenes/level/PlayerRig.h"
#include "content/scenes/level2/Level2Parts.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/BoxCollider.h"
#include "game/hazards/HOSTILEDeadFollow.h"
#include "game/hazards/HOSTILEKuyang.h"
#include "game/hazards/HOSTILEShooter.h"
#include "game/player/skills/HookableTag.h"

namespace content::scenes::level2 {
namespace {

using level::Bounds;

// A creature's body: what touches the player kills.
constexpr float kBodyHalf = 0.4f;
const Bounds kBody{{-kBodyHalf, -kBodyHalf, -kBodyHalf}, {kBodyHalf, kBodyHalf, kBodyHalf}};

// Ranges stay under the lanes' distance from the line, so a walker on it is never noticed.
const engine::Vec3 kShooter{3.1f, 1.0f, 36.0f};
constexpr float kShooterRange = 2.5f;
const level::BulletSettings kShooterShot{5.0f, 1.0f, 0.15f};
const Bounds kFollowerWakeZone = level::WestLane(38.0f, 46.0f);
const engine::Vec3 kFollower{-3.0f, 1.2f, 50.0f};
const engine::Vec3 kKuyang{3.0f, 1.5f, 52.0f};
constexpr float kKuyangRange = 2.0f;
const engine::Vec3 kHookCrate{level::kWestLane, 0.5f, 56.0f};

// `name` at `at` with a killing body, its model and the creature C.
template <class C>
C* Creature(const std::string& name, const engine::Vec3& at, const char* material, engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject(name, area);
    level::AddKillingVolume(*go, {at + kBody.min, at + kBody.max}, "obstacle_ghost");
    level::Model(name + "Model", material, go);
    return go->AddComponent<C>();
}

void BuildShooter(engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("Shooter2", area);
    go->transform().SetPosition(kShooter);
    level::Model("Shooter2Model", "ShooterBone", go);
    auto* shooter = go->AddComponent<game::HOSTILEShooter>();
    shooter->useShootRange = true;
    shooter->shootRange = kShooterRange;
    shooter->useShootLookAtTarget = true;
    shooter->bulletSpeed = {kShooterShot.flySpeed, kShooterShot.flySpeed};
    shooter->shootDelay = {0.8f, 1.2f};
    shooter->bulletParent = engine::CreateObject("Shooter2Bullets", area);
    shooter->bulletTemplate = level::BulletTemplate("Shooter2Bullet", kShooterShot);
    shooter->bulletSpawnPoint = go;
}

void BuildFollower(engine::GameObject* area) {
    auto* follower = Creature<game::HOSTILEDeadFollow>("DeadFollower2", kFollower, "GhostPale", area);
    follower->checkRange = 10.0f;
    follower->moveSpeed = 6.0f;
    // It lives a few seconds from its first frame: the wake zone gives it that frame.
    engine::GameObject* body = &follower->gameObject();
    body->SetActive(false);
    engine::GameObject* zoneObject = engine::CreateObject("DeadFollowerWakeZone2", area);
    game::BaseTrigger* zone = level::AddTriggerVolume(*zoneObject, kFollowerWakeZone, {level::kPlayerTag});
    zone->triggerOnce = true;
    zone->onTriggerEnter.AddSceneListener(
        engine::WeakCallback(body, [body](engine::Collider&) { body->SetActive(true); }));
}

void BuildKuyang(engine::GameObject* area) {
    auto* kuyang = Creature<game::HOSTILEKuyang>("Kuyang2", kKuyang, "KuyangHead", area);
    kuyang->checkRange = kKuyangRange;
    kuyang->moveSpeed = 4.0f;
}

void BuildHookCrate(engine::GameObject* area) {
    engine::GameObject* go = level::Model("HookCrate", "CrateWood", area);
    go->transform().SetPosition(kHookCrate);
    go->AddComponent<engine::BoxCollider>()->size = {1.0f, 1.0f, 1.0f};
    go->AddComponent<game::HookableTag>();
}

}  // namespace

void BuildArea2(game::AreaTag& area) {
    engine::GameObject* objects = area.dynamicObjParent.Get();
    BuildShooter(objects);
    BuildFollower(objects);
    BuildKuyang(objects);
    BuildHookCrate(objects);
    level::Decoration("Bones2", {level::kEastLane, 0.0f, 44.0f}, "BoneWhite", area.groundAndDecorParent.Get());
}

}  // namespace content::scenes::level2
