#pragma once
// A ring rock the player can send back: touching an invulnerable player it is countered (the
// hit lags, the screen flashes) and flies back to its point on the boss, where it deals its
// damage once. Touching a vulnerable player it kills like any hazard.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/support/Math.h"
#include "game/bosses/BaseBossController.h"
#include "game/hazards/DamageObject.h"

namespace game {

class GenderuwoCounterRock : public DamageObject {
public:
    static constexpr float kHitDistance = 0.5f;
    static constexpr float kHitLagSeconds = 0.2f;
    static constexpr float kVignetteAlpha = 0.5f;
    static constexpr float kVignetteSeconds = 0.2f;

    float speed = 0.0f;  // units per second on the way back
    engine::Ref<engine::GameObject> genderuwoHitPoint;
    engine::Ref<BaseBossController> baseBoss;
    bool isCountering = false;
    engine::Ref<engine::GameObject> counterVfx;
    engine::Ref<engine::GameObject> hitGenderuwoVfx;
    engine::Vec2 damageToBoss{0.0f, 0.0f};

    // Kills a vulnerable player; counters off an invulnerable one. A rock already on its way
    // back does nothing to the player.
    void DamagePlayer() override;
    void Tick() override;

private:
    void Counter();
    // The rock's own outward flight would carry it away from the boss.
    void StopOutwardMotion();
};

}  // namespace game
