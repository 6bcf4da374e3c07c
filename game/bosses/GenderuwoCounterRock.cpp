/*
 * Turns a hazard into a projectile against the boss, with isCountering as the switch between the
 * two roles. DamagePlayer either passes the touch on to the base hazard or calls Counter, which
 * sets the flag and stops the outward flight. From then on Tick moves the rock to the hit point,
 * deals the damage and destroys the rock.
 */
#include "game/bosses/GenderuwoCounterRock.h"

#include "engine/core/Objects.h"
#include "engine/physics/Rigidbody.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/support/Time.h"
#include "engine/tween/Tween.h"
#include "game/level/GameplayManager.h"
#include "game/level/GameplayUIManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerManager.h"
#include "game/services/CameraShaker.h"
#include "game/services/ConstantMotion.h"
#include "game/services/SelfDestroy.h"

namespace game {

void GenderuwoCounterRock::DamagePlayer() {
    if (isCountering) return;
    PlayerManager* hub = PlayerManager::Instance.Get();
    const PlayerHealth* health = hub != nullptr ? hub->Health() : nullptr;
    // A missing player hub or health counts as vulnerable, so the rock stays an ordinary hazard.
    if (health == nullptr || !health->godMode) {
        DamageObject::DamagePlayer();
        return;
    }
    Counter();
}

void GenderuwoCounterRock::Counter() {
    if (engine::GameObject* vfx = counterVfx.Get()) vfx->SetActive(true);
    ShakeCamera(3.0f, 3.0f, 0.5f);
    if (GameplayManager* run = GameplayManager::Instance.Get()) run->HitLag(kHitLagSeconds);
    if (GameplayUIManager* ui = GameplayUIManager::Instance.Get()) ui->ShowVignette(kVignetteAlpha, kVignetteSeconds);
    isCountering = true;
    // The flight has to end before Tick steers, or movers, physics and tweens would all write the
    // same position.
    StopOutwardMotion();
    // Cancels the pending timers under the rock, which could otherwise remove it on its way back.
    for (SelfDestroy* timer : gameObject().GetComponentsInChildren<SelfDestroy>()) timer->MyCancelInvoke();
}

void GenderuwoCounterRock::StopOutwardMotion() {
    for (ForwardMovement* mover : gameObject().GetComponentsInChildren<ForwardMovement>()) mover->SetEnabled(false);
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>()) body->velocity = engine::kVecZero;
    engine::Tween::KillTweensOf(transform());
}

void GenderuwoCounterRock::Tick() {
    if (!isCountering) return;
    engine::GameObject* point = genderuwoHitPoint.Get();
    BaseBossController* boss = baseBoss.Get();
    // With nothing to fly back to, the rock would hang in the air for good.
    if (point == nullptr || boss == nullptr) {
        engine::Destroy(&gameObject());
        return;
    }
    engine::Transform& t = transform();
    const engine::Vec3 goal = point->transform().position();
    // The step is capped at the goal, so a fast rock cannot overshoot: at speed 10 and a frame of
    // 0.02 s it moves at most 0.2 units.
    t.SetPosition(engine::MoveTowards(t.position(), goal, speed * engine::Time::deltaTime));
    if (engine::Distance(t.position(), goal) >= kHitDistance) return;
    if (engine::GameObject* vfx = hitGenderuwoVfx.Get()) {
        // Detached with its world pose kept, since a child would be destroyed together with the
        // rock.
        vfx->transform().SetParent(nullptr, true);
        vfx->SetActive(true);
    }
    boss->TakeDamage(engine::Random::Range(damageToBoss.x, damageToBoss.y));
    engine::Destroy(&gameObject());
}

}  // namespace game
