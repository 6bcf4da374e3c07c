/*
 * Builds the walled room and everything in it that the Suster drives, and gathers the handles in a
 * SusterArena. Traps are made in their final layout but switched off, so the boss only has to turn
 * on, move or scale objects that already exist. KillingRing lays out both the wall of the
 * eight-direction attack and the obstacle rings around the landing point. The bomb is different:
 * BombTemplate returns a recipe that makes a new one on each use and reports its explosion back to
 * the boss.
 */
#include <cmath>
#include <string>

#include "content/physics/Layers.h"
#include "content/scenes/bosssuster/BossSusterLayout.h"
#include "content/scenes/bosssuster/BossSusterParts.h"
#include "content/scenes/level/HazardParts.h"
#include "content/scenes/level/LevelBlocks.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/InteractBomb.h"

namespace content::scenes::bosssuster {
namespace {

// The position is in world space and is set after parenting, so a parent's own offset doesn't add
// to it.
engine::GameObject* At(const std::string& name, const engine::Vec3& position, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->transform().SetPosition(position);
    return go;
}

engine::GameObject* Off(engine::GameObject* go) {
    go->SetActive(false);
    return go;
}

// A ring of `segments` killing boxes of `size` around `go` at `radius`, built while `go` is
// neither turned nor scaled, so scaling it later widens or narrows the ring.
void KillingRing(engine::GameObject& go, float radius, int segments, const engine::Vec3& size, const char* obstacleId) {
    // The boxes are given in world coordinates, so the ring's object must already stand in its
    // place when this is called.
    const engine::Vec3 centre = go.transform().position();
    for (int i = 0; i < segments; ++i) {
        const float radians = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(segments));
        // Angles start at +z and turn towards +x. With 16 segments and radius 1, i = 4 gives 90
        // degrees, so the box lies at +1 on x. Adding half the height puts the box's bottom at the
        // centre's height.
        const engine::Vec3 at = centre + engine::Vec3{radius * std::sin(radians), size.y * 0.5f, radius * std::cos(radians)};
        engine::GameObject* segment = engine::CreateObject(go.name + "Segment" + std::to_string(i + 1), &go);
        level::AddKillingVolume(*segment, {at - size * 0.5f, at + size * 0.5f}, obstacleId);
    }
}

// The copies rise inside the ring and the shooters at its centre fire in eight directions.
void BuildEightDirections(SusterArena& arena) {
    arena.eightDirections = Off(engine::CreateObject("EightDirections"));
    // Off in its own right as well as under a parent that is off, so switching EightDirections on
    // doesn't bring the wall with it.
    arena.deathWall = Off(At("DeathWall8Dir", kRingCentre, arena.eightDirections));
    // Neighbouring centres are about 0.39 apart and the boxes 0.4 wide, so the ring has no gaps.
    // The radius of 1 makes the scale read as the radius: 3 by default, 1.5 when shrunk.
    KillingRing(*arena.deathWall, kRingRadius, 16, {0.4f, 2.0f, 0.4f}, kRingDeath);

    // The copies start below the floor slab, whose underside is at -1, and outside
    // EightDirections, so switching that object leaves them alone. Their own circle of 0.7 fits
    // inside the wall's radius of 1.
    arena.copies = At("SusterCopies", {0.0f, -4.0f, 0.0f});
    for (int i = 0; i < kShooterCount; ++i) {
        const float radians = glm::radians(45.0f * static_cast<float>(i));
        engine::GameObject* copy = engine::CreateObject("SusterCopy" + std::to_string(i + 1), arena.copies);
        copy->transform().localPosition = {0.7f * std::sin(radians), 0.0f, 0.7f * std::cos(radians)};
        auto* animator = copy->AddComponent<engine::Animator>();
        animator->SetController(kSusterCopyController);
        arena.copyAnimators.push_back(animator);
    }

    arena.shooterParent = At("Shooters", kRingCentre + engine::Vec3{0.0f, 1.0f, 0.0f}, arena.eightDirections);
    // Bullets get parents outside the shooters' tree, so turning or switching off a shooter
    // doesn't affect shots already in flight.
    engine::GameObject* pools = engine::CreateObject("ShooterBullets");
    for (int i = 0; i < kShooterCount; ++i) {
        const std::string name = "Shooter" + std::to_string(i + 1);
        engine::GameObject* go = Off(engine::CreateObject(name, arena.shooterParent));
        go->transform().SetLocalEulerAngles({0.0f, 45.0f * static_cast<float>(i), 0.0f});
        auto* shooter = go->AddComponent<game::HOSTILEShooter>();
        shooter->bulletParent = engine::CreateObject(name + "Bullets", pools);
        // A shot covers 5 × 1 = 5 units, so one fired south from z = 6 ends near z = 1, well
        // before the spawn at z = -6.
        shooter->bulletTemplate = level::BulletTemplate("SusterShot", kShooterShot);
        arena.shooters.push_back(shooter);
    }
}

// The burst of knives around the landing point and the obstacle rings that drop around it.
void BuildLandingTraps(SusterArena& arena) {
    arena.burst = At("LandingAoeKnives", kBombLanding);
    for (int i = 0; i < kBurstKnifeCount; ++i) {
        const float radians = glm::radians(360.0f * static_cast<float>(i) / kBurstKnifeCount);
        engine::GameObject* knife = Off(engine::CreateObject("LandingKnife" + std::to_string(i + 1), arena.burst));
        knife->transform().localPosition = {kBurstRadius * std::sin(radians), 0.5f, kBurstRadius * std::cos(radians)};
        // Read only after localPosition is set, because the killing box needs the world position.
        // The first knife stands at (0, 0.5, 3.2), so its box runs from the floor to y = 1.
        const engine::Vec3 at = knife->transform().position();
        level::AddKillingVolume(*knife, {at - engine::Vec3{0.1f, 0.5f, 0.1f}, at + engine::Vec3{0.1f, 0.5f, 0.1f}}, kKnifeDeath);
        arena.burstKnives.push_back(knife);
    }
    arena.obstacleRings = At("CircularObstacles", kBombLanding);
    for (std::size_t i = 0; i < kObstacleRingRadii.size(); ++i) {
        engine::GameObject* ring = Off(engine::CreateObject("ObstacleRing" + std::to_string(i + 1), arena.obstacleRings));
        // The inner ring has 12 boxes and the outer 18. Neighbours are a little over 1.1 units
        // apart in both, against a box width of 0.5, so these rings have gaps, unlike the death
        // wall.
        KillingRing(*ring, kObstacleRingRadii[i], 12 + 6 * static_cast<int>(i), {0.5f, 1.0f, 0.5f}, kKnifeDeath);
        arena.obstacleRingLayers.push_back(ring);
    }
}

}  // namespace

void BuildGeometry() {
    using level::SolidBox;
    constexpr float s = kHalfSize, t = kWallThickness, h = kWallHeight;
    engine::GameObject* environment = engine::CreateObject("Environment");
    // The floor's top is at y = 0 and it reaches under the walls, to 12.5 each way. The north and
    // south walls fill the corners, so the west and east ones stop at 12 and no two walls overlap.
    SolidBox("Floor", {{-s - t, -1.0f, -s - t}, {s + t, 0.0f, s + t}}, "FloorTile", environment);
    SolidBox("WallWest", {{-s - t, 0.0f, -s}, {-s, h, s}}, "WallHospital", environment);
    SolidBox("WallEast", {{s, 0.0f, -s}, {s + t, h, s}}, "WallHospital", environment);
    SolidBox("WallSouth", {{-s - t, 0.0f, -s - t}, {s + t, h, -s}}, "WallHospital", environment);
    SolidBox("WallNorth", {{-s - t, 0.0f, s}, {s + t, h, s + t}}, "WallHospital", environment);
}

SusterArena BuildArena() {
    SusterArena arena;
    engine::GameObject* beds = engine::CreateObject("Beds");
    for (std::size_t i = 0; i < kBeds.size(); ++i) {
        engine::GameObject* bed = At("Bed" + std::to_string(i + 1), kBeds[i], beds);
        engine::GameObject* model = engine::CreateObject("BedModel", bed);
        model->AddComponent<engine::MeshRenderer>()->material = "HospitalBed";
        arena.beds.push_back(bed);
    }
    BuildEightDirections(arena);
    BuildLandingTraps(arena);
    arena.leapTop = At("TargetJumpBomb", kBombLeapTop);
    arena.landing = At("TargetLandingBomb", kBombLanding);
    arena.bombSpot = At("BombSpot", kBombSpot);
    return arena;
}

engine::Prefab BombTemplate(game::BossSusterController& boss) {
    // The recipe can outlive this call, so it captures a Ref by value and not the reference
    // parameter.
    const engine::Ref<game::BossSusterController> suster = &boss;
    return {"SusterBomb", [suster](engine::GameObject* parent) {
                // Each bomb is handed back switched off, so whoever makes one has to turn it on.
                engine::GameObject* go = Off(engine::CreateObject("Bomb", parent));
                go->layer = layers::kInteractable;
                auto* use = go->AddComponent<engine::SphereCollider>();
                use->radius = kBombUseRadius;
                use->isTrigger = true;
                go->AddComponent<engine::MeshRenderer>()->material = "BombIron";
                auto* bomb = go->AddComponent<game::InteractBomb>();
                bomb->objName = "Bom";
                bomb->delayExplode = kBombDelay;
                // The blast is a child with its own switch. If it started on, it would kill during
                // the whole delay, not just at the explosion.
                engine::GameObject* blast = Off(engine::CreateObject("Explosion", go));
                level::AddKillingSphere(*blast, kBombBlastRadius, kBlastDeath);
                bomb->bombObject = blast;
                bomb->onExplode.AddSceneListener([suster] {
                    // The boss may be gone by the time the bomb goes off; Get then yields null and
                    // the explosion is not reported. The boss is hurt through this call, not by
                    // touching the blast.
                    if (game::BossSusterController* boss = suster.Get()) boss->GettingExplosion();
                });
                return go;
            }};
}

}  // namespace content::scenes::bosssuster
