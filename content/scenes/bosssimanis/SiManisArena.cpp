/*
 * Builds the ground, the water and the hazards of the arena and leaves handles to them in the
 * SiManisArena record that the boss is later built from. BuildGrounds fills in the floors, the
 * deadly water and the platforms' parent and heights; BuildArena adds the electric area, the
 * circling pivot, the rose and its chaser, the hook targets' parents and the fire and water round.
 * Things that move come with empty marker objects for the places they move between. The template
 * functions return prefabs that build a fresh object per copy, and they hold the boss or an area
 * through engine::Ref, because those may be gone when a copy is made or touched.
 */
#include <string>

#include "content/scenes/bosssimanis/SiManisLayout.h"
#include "content/scenes/bosssimanis/SiManisParts.h"
#include "content/scenes/level/LevelCanvas.h"
#include "content/scenes/level/HazardParts.h"
#include "content/scenes/level/LevelBlocks.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/hazards/ChasingGhost.h"
#include "game/hazards/CrowFlyingTag.h"
#include "game/hazards/DirectedMoveController.h"
#include "game/hazards/ObstacleLampDropFire.h"
#include "game/player/BaseTrigger.h"
#include "game/player/skills/HookableTag.h"

namespace content::scenes::bosssimanis {
namespace {

// Half a platform's thickness. The collider is 0.5 high and centred, so the surface to stand on
// lies 0.25 above the platform's own position.
constexpr float kPlatformHalfHeight = 0.25f;
constexpr float kLampFallSeconds = 1.0f;

// A flat box whose scale is its size: where platforms, electric objects and the rose land.
engine::GameObject* AreaBox(const std::string& name, float halfSize) {
    engine::GameObject* box = engine::CreateObject(name);
    // The scale holds full widths: a half size of 5 gives 10 by 0 by 10. With no collider or mesh
    // added, the box only describes an area and nothing can touch it.
    box->transform().localScale = {2.0f * halfSize, 0.0f, 2.0f * halfSize};
    return box;
}

// Each copy is a lamp hanging at kElectricDropHeight above its root, with the indicator, the
// landing point and the fire at the root's own position below. Moving the root therefore moves the
// whole fall.
engine::Prefab FireLampTemplate(engine::GameObject& landingArea) {
    const engine::Ref<engine::GameObject> area = &landingArea;
    return engine::Prefab{"FireLamp", [area](engine::GameObject* parent) {
                              engine::GameObject* root = engine::CreateObject("FireLamp", parent);
                              // The copy is also returned switched off, so whoever spawns it has
                              // to activate it.
                              root->SetActive(false);
                              auto* lamp = root->AddComponent<game::ObstacleLampDropFire>();
                              lamp->lampObj = engine::CreateObject("Lamp", root);
                              lamp->lampObj->transform().localPosition = {0.0f, kElectricDropHeight, 0.0f};
                              lamp->lampLandIndicator = engine::CreateObject("LampLandIndicator", root);
                              lamp->lampBreakVfx = level::Hidden("LampBreakVfx", root);
                              // The same height as the lamp's own starting position above; change
                              // both together, or the lamp will hang away from its spawn point.
                              lamp->lampSpawnPoint = level::Placed("LampSpawnPoint", {0.0f, kElectricDropHeight, 0.0f}, root);
                              lamp->lampLandingPoint = engine::CreateObject("LampLandingPoint", root);
                              // The killing sphere sits on the hidden fire object and not on the
                              // lamp, so it cannot hurt anyone until the fire is shown.
                              engine::GameObject* fire = level::Hidden("Fire", root);
                              level::AddKillingSphere(*fire, 0.8f, "obstacle_lamp");
                              lamp->fireObj = fire;
                              lamp->landingLampSpeed = kLampFallSeconds;
                              lamp->randomArea = area;
                              return root;
                          }};
}

// The round the fire and water bucket runs: fire lamps fall, and the bowl that a crow carries
// round the centre puts the fires out when the player hooks it in.
game::GroundLavaHookSurvivalArea* BuildLavaHookArea(engine::GameObject& landingArea) {
    // Starts hidden with everything beneath it, so the round does not run until the root is
    // switched on.
    engine::GameObject* root = level::Hidden("LavaHookArea", nullptr);
    engine::GameObject* lamps = engine::CreateObject("FireLamps", root);
    engine::GameObject* pivot = level::Placed("BowlPivot", kBowlPivot, root);
    // No speed is set here. The area gets this component as rotateScript, along with the
    // waterBowlSpeed range in its settings.
    auto* turner = pivot->AddComponent<game::Rotate>();
    engine::GameObject* bowl = engine::CreateObject("WaterBowl", pivot);
    // Sits 3 units from the pivot, so turning the pivot carries the bowl round a circle of that
    // radius. It is also the lower end of waterBowlRange below. The crow hangs from the bowl and
    // travels with it.
    bowl->transform().localPosition = {0.0f, 0.0f, 3.0f};
    auto* bowlCollider = bowl->AddComponent<engine::SphereCollider>();
    bowlCollider->isTrigger = true;
    bowlCollider->radius = 0.6f;
    auto* bowlTag = bowl->AddComponent<game::HookableTag>();
    engine::GameObject* crowObject = engine::CreateObject("Crow", bowl);
    auto* crow = crowObject->AddComponent<game::CrowFlyingTag>();
    crow->crowModel = engine::CreateObject("CrowModel", crowObject);
    crow->hookedVfx = level::Hidden("CrowHookedVfx", crowObject);

    auto* area = root->AddComponent<game::GroundLavaHookSurvivalArea>();
    area->obstacleParent = lamps;
    area->lavaObj = FireLampTemplate(landingArea);
    auto* splash = engine::CreateObject("WaterSplash", root)->AddComponent<engine::ParticleEffect>();
    splash->playOnActivation = false;
    area->waterVfx = splash;
    area->waterBowlObj = bowl;
    area->waterBowlPivotParent = pivot;
    area->crowFlyingTag = crow;
    area->rotateScript = turner;
    game::GroundLavaHookSetting step;
    step.backAndForthRandomTimeWaterBowl = {3.0f, 5.0f};
    step.spawnLavaDelay = {1.5f, 2.5f};
    step.waterBowlSpeed = {30.0f, 45.0f};
    step.waterBowlRange = {3.0f, 4.0f};
    // There is a single difficulty step, so the list has an entry at index 0 only.
    area->difSetting = {step};
    // Hooking the bowl and the bowl's arrival are handled apart: the first listener runs when it
    // is caught, and the fires are put out only when it reaches the hooker.
    bowlTag->onHooked.AddSceneListener(engine::WeakCallback(area, &game::GroundLavaHookSurvivalArea::OnWaterBowlHooked));
    bowlTag->onArriveAtHooker.AddSceneListener(
        engine::WeakCallback(area, &game::GroundLavaHookSurvivalArea::OnExtinguishLava));
    return area;
}

}  // namespace

// Fills the first part of the record. The floors' tops lie at y = 0, and the other heights come
// from the layout's constants: the water has a rest and a risen level, and the platforms also have
// a warning level between being hidden and being raised. The risen and warning levels are empty
// markers for the boss to read.
void BuildGrounds(SiManisArena& arena) {
    arena.mainGround = level::SolidBox(
        "MainGround", {{-kGroundHalfSize, -1.0f, -kGroundHalfSize}, {kGroundHalfSize, 0.0f, kGroundHalfSize}}, "StoneFloor");
    arena.groundAway = level::Placed("MainGroundAway", kMainGroundAway);
    // A rectangular strip whatever its name says. It spans the pool's full width and begins at z =
    // kGroundHalfSize, exactly where the main ground ends, so the two floors meet level without
    // overlapping.
    arena.circularGround =
        level::SolidBox("CircularGround", {{-kPoolHalfSize, -1.0f, kGroundHalfSize}, {kPoolHalfSize, 0.0f, kPoolHalfSize}},
                        "StoneRing");

    arena.deathWater = engine::CreateObject("DeathWater");
    // A slab 1 unit thick, centred on the rest level and as wide as the whole pool, so it also
    // lies beneath the main ground.
    level::AddKillingVolume(*arena.deathWater,
                            {{-kPoolHalfSize, kWaterRest - 0.5f, -kPoolHalfSize}, {kPoolHalfSize, kWaterRest + 0.5f, kPoolHalfSize}},
                            "obstacle_lava");
    arena.waterRisen = level::Placed("DeathWaterRisen", {0.0f, kWaterRisen, 0.0f});

    arena.safeGrounds = level::Hidden("SafeGrounds", nullptr);
    arena.safeGrounds->transform().SetPosition({0.0f, kPlatformsRest, 0.0f});
    arena.safeGroundsRisen = level::Placed("SafeGroundsRisen", {0.0f, kPlatformsRisen, 0.0f});
    arena.safeGroundsWarning = level::Placed("SafeGroundsWarning", {0.0f, kPlatformsWarning, 0.0f});
    // Inset by 1, which is half a platform's 2 unit width, so a platform centred on the very edge
    // of this area still ends flush with the main ground.
    arena.safeGroundArea = AreaBox("SafeGroundArea", kGroundHalfSize - 1.0f);
}

// Fills the rest of the record. Attack parts such as the rose, its marker and the chaser start
// hidden, while the parents and markers are plain active objects. The electric area has to be made
// before the last step, which dereferences it.
void BuildArena(SiManisArena& arena) {
    arena.electricArea = AreaBox("ElectricArea", kArenaBoxHalfSize);
    arena.electricObjects = engine::CreateObject("ElectricObjects");
    arena.pivot = level::Placed("CirclingPivot", kCirclingPivot);
    arena.pivotTurner = arena.pivot->AddComponent<game::Rotate>();
    arena.pivotTurner->rotateSpeed = kCirclingSpeed;
    arena.home = level::Placed("SiManisHome", kBossHome);
    arena.aside = level::Placed("SiManisAside", kBossAside);

    arena.rose = level::Hidden("BloodRose", nullptr);
    // One unit below the boss's home and one unit along negative z from it.
    arena.roseSpawn = level::Placed("BloodRoseSpawn", kBossHome + engine::Vec3{0.0f, -1.0f, -1.0f});
    arena.roseMarker = level::Hidden("BloodRoseMarker", nullptr);
    arena.chaser = level::Hidden("BloodRoseChaser", nullptr);
    arena.chaserAgent = arena.chaser->AddComponent<engine::NavAgent>();
    auto* ghost = arena.chaser->AddComponent<game::ChasingGhost>();
    // Both ranges scale with the pool. The longest distance across a square is its diagonal, about
    // 2.83 half sizes, so 4 half sizes is more than any two points in the pool can be apart, while
    // 2 is the length of one side.
    ghost->checkRange = 2.0f * kPoolHalfSize;
    ghost->outRange = 4.0f * kPoolHalfSize;
    level::AddKillingSphere(*arena.chaser, 0.6f, "obstacle_ghost");
    arena.hookTargets = engine::CreateObject("HookTargets");
    arena.hookTargetPoints = engine::CreateObject("HookTargetPoints");
    // The children of this parent are the patrol points: HookTargetTemplate copies all of them in
    // order, so adding a third one here extends the patrol without further changes.
    level::Placed("HookTargetPoint1", {-4.0f, 1.0f, 2.0f}, arena.hookTargetPoints);
    level::Placed("HookTargetPoint2", {4.0f, 1.0f, 2.0f}, arena.hookTargetPoints);

    // Reuses the electric area as the lamps' landing area, so resizing that box also changes where
    // the lamps may fall.
    arena.lavaHookArea = BuildLavaHookArea(*arena.electricArea);
}

// Unlike the lamp and the hook target, a platform is returned active. Its collider is not made a
// trigger, since the player has to stand on it.
engine::Prefab SafeGroundTemplate() {
    return engine::Prefab{"SafeGround", [](engine::GameObject* parent) {
                              engine::GameObject* platform = engine::CreateObject("SafeGround", parent);
                              platform->AddComponent<engine::BoxCollider>()->size = {2.0f, 2.0f * kPlatformHalfHeight, 2.0f};
                              platform->AddComponent<engine::MeshRenderer>()->material = "MossStone";
                              return platform;
                          }};
}

// The trigger answers to kElectricContactTag and not to the player's tag, so it needs a collider
// with that tag to reach it before it calls the boss.
engine::Prefab ElectricObjectTemplate(game::BossSiManisController& boss) {
    const engine::Ref<game::BossSiManisController> target = &boss;
    return engine::Prefab{"ElectricObject", [target](engine::GameObject* parent) {
                              engine::GameObject* spark = engine::CreateObject("ElectricObject", parent);
                              auto* box = spark->AddComponent<engine::BoxCollider>();
                              box->isTrigger = true;
                              box->size = {1.0f, 4.0f, 1.0f};
                              auto* trigger = spark->AddComponent<game::BaseTrigger>();
                              trigger->tags = {kElectricContactTag};
                              trigger->onTriggerEnter.AddSceneListener([target](engine::Collider&) {
                                  // The boss is looked up at the moment of contact. If it is gone
                                  // by then, the touch does nothing.
                                  if (game::BossSiManisController* b = target.Get()) b->GettingElectrocuted();
                              });
                              return spark;
                          }};
}

// A target that patrols between the given points and ends the boss's chase when the player has
// hooked it all the way in. Being hooked alone does not end it; only the arrival is listened to.
engine::Prefab HookTargetTemplate(game::BossSiManisController& boss, engine::GameObject& patrolPoints) {
    const engine::Ref<game::BossSiManisController> target = &boss;
    const engine::Ref<engine::GameObject> points = &patrolPoints;
    return engine::Prefab{"ChaserHookTarget", [target, points](engine::GameObject* parent) {
                              engine::GameObject* go = engine::CreateObject("ChaserHookTarget", parent);
                              // Stays off when returned, so the patrol points are filled in before
                              // the mover can wake. The spawner has to switch the copy on.
                              go->SetActive(false);
                              auto* sphere = go->AddComponent<engine::SphereCollider>();
                              sphere->isTrigger = true;
                              sphere->radius = 0.6f;
                              auto* tag = go->AddComponent<game::HookableTag>();
                              tag->onArriveAtHooker.AddSceneListener([target] {
                                  if (game::BossSiManisController* b = target.Get()) b->StopAttackChasingObstacle();
                              });
                              auto* mover = go->AddComponent<game::DirectedMoveController>();
                              // The points are read when a copy is made and not when the template
                              // is, so points added in between are included. If their parent is
                              // gone, the list stays empty.
                              if (const engine::GameObject* area = points.Get())
                                  for (engine::Transform* point : area->transform().children())
                                      mover->patrolPoints.emplace_back(&point->gameObject());
                              return go;
                          }};
}

}  // namespace content::scenes::bosssimanis
