#include "content/scenes/level/HazardParts.h"

#include "content/scenes/Records.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/records/ObstacleSo.h"
#include "game/hazards/ITEMBullet.h"
#include "game/level/DecorationTag.h"

namespace content::scenes::level {

void KillOnTouch(engine::GameObject& go, const Bounds& bounds, game::DamageObject& hazard) {
    game::BaseTrigger* trigger = AddTriggerVolume(go, bounds, {kPlayerTag});
    trigger->onTriggerEnter.AddSceneListener(
        engine::WeakCallback(&hazard, [&hazard](engine::Collider&) { hazard.DamagePlayer(); }));
}

const game::ObstacleSo* FindObstacle(const std::string& id) { return Rec<game::ObstacleSo>(id); }

engine::Prefab BulletTemplate(const std::string& name, const BulletSettings& settings) {
    return {name, [name, settings](engine::GameObject* parent) {
                engine::GameObject* go = engine::CreateObject(name, parent);
                auto* body = go->AddComponent<engine::Rigidbody>();
                body->useGravity = false;
                body->isKinematic = true;
                auto* bullet = go->AddComponent<game::ITEMBullet>();
                bullet->flySpeed = settings.flySpeed;
                bullet->lifeTime = settings.lifeTime;
                go->AddComponent<engine::MeshRenderer>()->material = "BulletGlow";
                const engine::Vec3 half{settings.halfSize};
                AddKillingVolume(*go, {-half, half}, "obstacle_bullet");
                return go;
            }};
}

engine::GameObject* Decoration(const std::string& name, const engine::Vec3& foot, const std::string& material,
                               engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->transform().SetPosition(foot);
    go->AddComponent<engine::MeshRenderer>()->material = material;
    go->AddComponent<game::DecorationTag>();
    return go;
}

}  // namespace content::scenes::level
