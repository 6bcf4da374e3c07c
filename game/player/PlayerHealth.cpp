/*
 * Turns spent health or a direct kill into a death and a reload. Damage, regeneration and direct
 * sets change currentHealth and then pass through HealthCheck, while Kill and SetIsDead(true) go
 * straight to DeathSequence. That sequence shows the death, updates the GameManager's counts and
 * starts the routine that restarts the scene. The details of a hit are stored before the health is
 * checked, because the sequence reads them from the fields.
 */
#include "game/player/PlayerHealth.h"

#include "engine/core/Objects.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "engine/support/Math.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceHooks.h"
#include "game/player/DeathTextDisplay.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerManager.h"

namespace game {

using engine::Log;

void PlayerHealth::OnCreate() { playerManager = GetComponent<PlayerManager>(); }

void PlayerHealth::OnFirstFrame() {
    // A start at no health would kill the player at every load, a life each reload without end.
    if (!(setHealth > 0.0f)) {
        // The negated test also catches NaN, which a plain "<= 0" would let through.
        Log::Warning(engine::Format("PlayerHealth on {0}: setHealth {1} is not above 0; starting with {2}",
                                    gameObject().name, setHealth, kFullHealth));
        setHealth = kFullHealth;
    }
    currentHealth = setHealth;
    HealthCheck();
    isDead = false;
}

void PlayerHealth::TakeDamage(float damageAmount, const std::string& text, const engine::Prefab* vfx,
                              const std::string& mat) {
    if (godMode) return;
    if (const PlayerManager* hub = playerManager.Get(); hub != nullptr && hub->freezePlayer) return;
    StoreDeathDetails(text, vfx, mat);
    currentHealth -= damageAmount;
    HealthCheck();
}

void PlayerHealth::Kill(const std::string& text, const engine::Prefab* vfx, const std::string& mat) {
    StoreDeathDetails(text, vfx, mat);
    // DeathSequence returns at once when isDead is set, so the flag is raised after the call;
    // raised before it, the death would be neither shown nor counted.
    DeathSequence();
    isDead = true;
}

void PlayerHealth::HealthRegen(float regenAmount) {
    if (godMode) return;
    // There is no upper limit: 15 on top of 100 gives 115. At 10 health, an amount of -10 gives 0
    // and kills.
    currentHealth += regenAmount;
    HealthCheck();
}

void PlayerHealth::TestTakeDamage() { TakeDamage(dmgTestFloatAmount, kDefaultDeathText); }

void PlayerHealth::TestHealthRegen() { HealthRegen(dmgTestFloatAmount); }

void PlayerHealth::SetCurrentHealth(float value) {
    currentHealth = value;
    HealthCheck();
}

void PlayerHealth::SetIsDead(bool value) {
    if (!value) {
        Log::Warning("PlayerHealth: a player is never brought back to life; IsDead = false does nothing");
        return;
    }
    DeathSequence();
    isDead = true;
}

void PlayerHealth::StoreDeathDetails(const std::string& text, const engine::Prefab* vfx, const std::string& mat) {
    deathText = text;
    deathVfx = vfx;
    deathMat = mat;
}

void PlayerHealth::HealthCheck() {
    // Exactly 0 counts as spent. Health that reaches 0 in god mode stays there, and switching god
    // mode off does not kill by itself: the player dies at the next call that checks health.
    if (currentHealth > 0.0f || godMode) return;
    DeathSequence();
    isDead = true;
    Log::Info("Player Dead");
}

void PlayerHealth::DeathSequence() {
    if (isDead) return;
    ShowDeathEffect();
    if (!deathMat.empty())
        for (engine::SkinnedMeshRenderer* body : gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>())
            body->material = deathMat;
    if (const PlayerManager* hub = playerManager.Get())
        if (PlayerAnimator* animator = hub->playerAnimator.Get()) animator->PlayDeathAnim();

    GameManager* gm = GameManager::Instance.Get();
    if (gm != nullptr) ++gm->totalDeathThisCp;
    if (DeathTextDisplay* display = ServiceHook<DeathTextDisplay>::Get()) display->ShowDeathText(deathText);
    else Log::Warning("PlayerHealth: no death text display for \"" + deathText + "\"");
    if (gm != nullptr) {
        gm->SetTotalDeath(gm->TotalDeath() + 1);
        // Unlimited lives still count down; the level run does not look while they are owned.
        gm->SetLife(gm->Life() - 1);
    } else {
        Log::Error("PlayerHealth: no GameManager; the death is not counted and the level is not reloaded");
        return;
    }
    // Owned by this component: a player destroyed or switched off meanwhile reloads nothing.
    engine::StartRoutine(*this, RestartRoutine());
}

void PlayerHealth::ShowDeathEffect() {
    if (deathVfx == nullptr || !*deathVfx) {
        if (engine::GameObject* blood = bloodVfx.Get()) blood->SetActive(true);
        return;
    }
    // The copy stays where the player died, in the player's scene.
    engine::Instantiate(*deathVfx, transform().position(), engine::QuatIdentity(), *gameObject().scene());
}

engine::Routine PlayerHealth::RestartRoutine() {
    // In game time, so at half speed the 2 s last 4 real seconds. The GameManager is fetched after
    // the wait because it may have gone meanwhile.
    co_await engine::WaitSeconds{kRestartDelay};
    if (GameManager* gm = GameManager::Instance.Get()) gm->RestartScene();
}

}  // namespace game
