/*
 * Builds hazards that kill by touch, and the drawn parts that go with them. A touch runs from a
 * trigger that filters by the player tag, through a listener, to the DamageObject's DamagePlayer.
 * The header's templates create the damaging object and give it its obstacle record first, then
 * call in here for the trigger shape.
 */
#include "content/scenes/level/HazardParts.h"

#include "content/scenes/Records.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/records/ObstacleSo.h"
#include "game/hazards/ITEMBullet.h"
#include "game/level/DecorationTag.h"

namespace content::scenes::level {

namespace {

// The lambda holds the hazard by plain reference, so the callback is tied to that same hazard.
void KillOnEnter(game::BaseTrigger& trigger, game::DamageObject& hazard) {
    trigger.onTriggerEnter.AddSceneListener(
        engine::WeakCallback(&hazard, [&hazard](engine::Collider&) { hazard.DamagePlayer(); }));
}

}  // namespace

// Moves the object to the centre of the bounds, so a position set earlier is lost.
void KillOnTouch(engine::GameObject& go, const Bounds& bounds, game::DamageObject& hazard) {
    KillOnEnter(*AddTriggerVolume(go, bounds, {kPlayerTag}), hazard);
}

// Unlike the box version this leaves the object where it stands.
void KillOnTouchWithin(engine::GameObject& go, float radius, game::DamageObject& hazard) {
    auto* sphere = go.AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = true;
    auto* trigger = go.AddComponent<game::BaseTrigger>();
    trigger->tags = {kPlayerTag};
    KillOnEnter(*trigger, hazard);
}

const game::ObstacleSo* FindObstacle(const std::string& id) { return Rec<game::ObstacleSo>(id); }

// The builder captures name and settings by value because it runs later, when the caller's
// arguments may be gone.
engine::Prefab BulletTemplate(const std::string& name, const BulletSettings& settings) {
    return {name, [name, settings](engine::GameObject* parent) {
                engine::GameObject* go = engine::CreateObject(name, parent);
                auto* body = go->AddComponent<engine::Rigidbody>();
                body->useGravity = false;
                body->isKinematic = true;
                auto* bullet = go->AddComponent<game::ITEMBullet>();
                bullet->flySpeed = settings.flySpeed;
                bullet->lifeTime = settings.lifeTime;
                go->AddComponent<engine::MeshRenderer>()->material = settings.material;
                // A half size of 0.15 gives a box from -0.15 to 0.15, 0.3 along each side. Its
                // centre is zero, so adding the volume also puts the bullet at the world origin;
                // whoever spawns it must place it afterwards.
                const engine::Vec3 half{settings.halfSize};
                AddKillingVolume(*go, {-half, half}, settings.obstacleId);
                return go;
            }};
}

engine::GameObject* Model(const std::string& name, const std::string& material, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->AddComponent<engine::MeshRenderer>()->material = material;
    return go;
}

engine::GameObject* Decoration(const std::string& name, const engine::Vec3& foot, const std::string& material,
                               engine::GameObject* parent) {
    engine::GameObject* go = Model(name, material, parent);
    go->transform().SetPosition(foot);
    go->AddComponent<game::DecorationTag>();
    return go;
}

}  // namespace content::scenes::level
