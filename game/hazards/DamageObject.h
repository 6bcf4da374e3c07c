#pragma once
// What kills the player: a hazard's trigger is bound to DamagePlayer, which deals the one
// killing hit with the hazard's death text, effect and material, and shakes the camera.
// A record, when set, supplies all of those at creation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/core/records/LocText.h"
#include "game/player/PlayerDamager.h"

namespace game {

struct ObstacleSo;

class DamageObject : public engine::Component, public PlayerDamager {
public:
    static constexpr float kKillingDamage = 100.0f;

    bool hasOverrideDeathMsg = false;
    std::string overrideDeathMsg;
    LocText overrideDeathMsgLoc;
    const ObstacleSo* obstacleSo = nullptr;
    std::string soDeathMsg;
    LocText soDeathMsgLoc;
    float camShakeAmplitude = 0.0f;
    float camShakeFrequency = 0.0f;
    float camShakeDuration = 0.0f;  // seconds
    std::string deathMat;
    engine::Prefab deathVfx;  // empty: the player's own blood shows

    void OnCreate() override;

    // Nothing once the player is dead; god mode and freeze hold the hit off, not the shake.
    void DamagePlayer() override;

    // The text the player's death shows.
    std::string DeathText() const;
};

}  // namespace game
