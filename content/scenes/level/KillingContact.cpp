/*
 * Gives objects a killing touch from a sphere, a box or a ring of boxes, and builds a flying shot
 * that carries one. Each shape adds its own collider and then shares AddKiller, which adds the tag
 * filter and the DamageObject and links them. No obstacle record is set here; the sphere and box
 * functions return the DamageObject so that the caller can fill it in.
 */
#include "content/scenes/level/KillingContact.h"

#include <cmath>
#include <string>

#include "content/scenes/level/PlayerRig.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/hazards/ITEMBullet.h"
#include "game/player/BaseTrigger.h"

namespace content::scenes::level {
namespace {

game::DamageObject* AddKiller(engine::GameObject& go) {
    auto* trigger = go.AddComponent<game::BaseTrigger>();
    trigger->tags = {kPlayerTag};
    auto* damage = go.AddComponent<game::DamageObject>();
    trigger->onTriggerEnter.AddSceneListener(
        engine::WeakCallback(damage, [damage](engine::Collider&) { damage->DamagePlayer(); }));
    return damage;
}

}  // namespace

game::DamageObject* AddKillingSphere(engine::GameObject& go, float radius) {
    auto* sphere = go.AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = true;
    return AddKiller(go);
}

game::DamageObject* AddKillingBox(engine::GameObject& go, const engine::Vec3& size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return AddKiller(go);
}

// With radius 2 and 4 segments, segment 2 sits at 90 degrees, at (2, half its height, 0). The
// segment's x runs along the ring and its z across it. Neighbours meet without a gap when x is at
// least 2 * radius * tan(180 / segments), about 1.66 for radius 2 and 8 segments.
void AddKillingRing(engine::GameObject& go, float radius, int segments, const engine::Vec3& segmentSize) {
    for (int i = 0; i < segments; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(segments);
        const float radians = glm::radians(degrees);
        engine::GameObject* segment = engine::CreateObject(go.name + "Segment" + std::to_string(i + 1), &go);
        // Half the height lifts the box so that its underside rests at the object's own y = 0.
        segment->transform().localPosition = {radius * std::sin(radians), segmentSize.y * 0.5f, radius * std::cos(radians)};
        segment->transform().SetLocalEulerAngles({0.0f, degrees, 0.0f});
        AddKillingBox(*segment, segmentSize);
    }
}

engine::Prefab KillingShot(std::string name, float speed, float life) {
    return {name, [name, speed, life](engine::GameObject* parent) {
                engine::GameObject* go = engine::CreateObject(name, parent);
                // Switched off before its parts are added; whatever takes the shot must switch it
                // on before it can fly.
                go->SetActive(false);
                auto* body = go->AddComponent<engine::Rigidbody>();
                // Gravity and collisions do not steer the body, which leaves the flight to the
                // bullet component.
                body->useGravity = false;
                body->isKinematic = true;
                auto* shot = go->AddComponent<game::ITEMBullet>();
                shot->flySpeed = speed;
                shot->lifeTime = life;
                go->AddComponent<engine::MeshRenderer>()->material = "KnifeSteel";
                AddKillingSphere(*go, 0.2f);
                return go;
            }};
}

}  // namespace content::scenes::level
