#pragma once
// Building blocks of a level's hazards and dressing: killing volumes bound to a damaging
// object, pooled bullets, and decorations the decoration setting shows or hides.
#include <string>

#include "content/scenes/level/LevelBlocks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/hazards/DamageObject.h"

namespace content::scenes::level {

// A "Player" trigger over `bounds` on `go`, whose touch deals `hazard`'s killing hit.
void KillOnTouch(engine::GameObject& go, const Bounds& bounds, game::DamageObject& hazard);

// A "Player" sphere trigger of `radius` around `go`'s origin (scaled with it), whose touch deals
// `hazard`'s killing hit.
void KillOnTouchWithin(engine::GameObject& go, float radius, game::DamageObject& hazard);

const game::ObstacleSo* FindObstacle(const std::string& id);

// On `go` (while the scene or template is built, before its parts are created): the hazard T
// with the death of obstacle record `obstacleId`, killing on touch over `bounds`.
template <class T = game::DamageObject>
T* AddKillingVolume(engine::GameObject& go, const Bounds& bounds, const std::string& obstacleId) {
    T* hazard = go.AddComponent<T>();
    hazard->obstacleSo = FindObstacle(obstacleId);
    KillOnTouch(go, bounds, *hazard);
    return hazard;
}

// The same within `radius` of `go`'s origin.
template <class T = game::DamageObject>
T* AddKillingSphere(engine::GameObject& go, float radius, const std::string& obstacleId) {
    T* hazard = go.AddComponent<T>();
    hazard->obstacleSo = FindObstacle(obstacleId);
    KillOnTouchWithin(go, radius, *hazard);
    return hazard;
}

// A pooled shot along its heading, killing on touch (with obstacle_bullet unless told otherwise).
struct BulletSettings {
    float flySpeed = 6.0f;   // units per second
    float lifeTime = 3.0f;   // seconds
    float halfSize = 0.15f;  // of its cubic touch box
    std::string obstacleId = "obstacle_bullet";
    std::string material = "BulletGlow";
};
engine::Prefab BulletTemplate(const std::string& name, const BulletSettings& settings);

// A drawn part without a collider (a hazard's model, an indicator).
engine::GameObject* Model(const std::string& name, const std::string& material, engine::GameObject* parent);

// A drawn decoration standing on the floor at `foot` (no collider), tagged for the setting.
engine::GameObject* Decoration(const std::string& name, const engine::Vec3& foot, const std::string& material,
                               engine::GameObject* parent);

}  // namespace content::scenes::level
