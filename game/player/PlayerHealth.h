#pragma once
// The player's health: one hit from a hazard kills. A death shows the hazard's effect and
// material on the body, plays a death animation and the death text, counts the death, takes
// a life and reloads the level 2 s later, which puts the player back at its checkpoint.
// God mode and the hub's freeze hold damage off.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routines/Routine.h"
#include "game/player/GodMode.h"
#include "game/player/PlayerHealthState.h"

namespace game {

class PlayerManager;

class PlayerHealth : public engine::Component, public PlayerHealthState {
public:
    static constexpr const char* kDefaultDeathText = "You Died Horribly";
    static constexpr float kFullHealth = 100.0f;
    static constexpr float kRestartDelay = 2.0f;  // seconds of game time from death to reload

    float setHealth = kFullHealth;  // health at the first frame; 0 or less reads as full (logged)
    GodMode godMode;                // no damage, and health never counts as spent
    float currentHealth = kFullHealth;
    bool isDead = false;
    float dmgTestFloatAmount = 15.0f;  // what the two designer operations use
    std::string deathText = kDefaultDeathText;
    engine::Ref<engine::GameObject> bloodVfx;  // shown at death when the hit brought no effect
    // The effect and material of the last damage call; none (empty) for neither. The effect is
    // a copy, so it outlives the hazard that brought it.
    engine::Prefab deathVfx;
    std::string deathMat;
    engine::Ref<PlayerManager> playerManager;  // found at creation

    void OnCreate() override;
    void OnFirstFrame() override;

    // Ignored in god mode or while the player is frozen.
    void TakeDamage(float damageAmount, const std::string& deathText, const engine::Prefab* deathVfx = nullptr,
                    const std::string& deathMat = {});
    // Dies whatever the health, god mode or freeze.
    void Kill(const std::string& deathText, const engine::Prefab* deathVfx = nullptr, const std::string& deathMat = {});
    // Unless in god mode; a negative amount can kill.
    void HealthRegen(float regenAmount);
    void TestTakeDamage();
    void TestHealthRegen();

    float CurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(float value);
    bool IsDead() const override { return isDead; }
    // Only true acts: it kills a live player. Nothing revives one.
    void SetIsDead(bool value);

private:
    void StoreDeathDetails(const std::string& text, const engine::Prefab* vfx, const std::string& mat);
    void HealthCheck();
    void DeathSequence();
    void ShowDeathEffect();
    engine::Routine RestartRoutine();
};

}  // namespace game
