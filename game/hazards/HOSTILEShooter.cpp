/*
 * Fires pooled bullets one at a time, paced by the isShooting flag. Each frame Tick reaches
 * TryShoot, directly or through the range check; TryShoot turns the creature and starts
 * ShotRoutine unless a shot is still pending. ShotRoutine holds the flag through the pause after
 * its shot, so the pause is what spaces the shots.
 */
#include "game/hazards/HOSTILEShooter.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "game/hazards/ITEMBullet.h"
#include "game/player/PlayerManager.h"
#include "game/services/ConstantMotion.h"
#include "game/services/UtilityCode.h"

namespace game {

namespace {
constexpr float kNoDirection = 0.00001f;
}

void HOSTILEShooter::OnFirstFrame() {
    if (hostileData != nullptr) shootRange = hostileData->checkRange;
    if (PlayerManager* hub = PlayerManager::Instance.Get()) targetPlayer = &hub->gameObject();
}

// A flag left set by a shot whose routine did not reach its end would block shooting after the
// piece is switched on again.
void HOSTILEShooter::OnActivated() { isShooting = false; }

void HOSTILEShooter::OnDeactivated() {
    engine::GameObject* pool = bulletParent.Get();
    if (pool == nullptr) return;
    for (engine::Transform* bullet : pool->transform().children()) engine::Destroy(&bullet->gameObject());
}

void HOSTILEShooter::Tick() {
    if (useShootRange) {
        CheckDistance();
    } else {
        TryShoot();
    }
}

void HOSTILEShooter::CheckDistance() {
    engine::GameObject* target = targetPlayer.Get();
    if (target == nullptr) return;
    if (engine::Distance(transform().position(), target->transform().position()) <= shootRange) {
        TryShoot();
    } else {
        isShooting = false;  // a pending pause runs on
    }
}

void HOSTILEShooter::TryShoot() {
    if (!CanShoot()) return;
    // Turning comes before the isShooting test, so the creature keeps facing the player during the
    // pause too. CanShoot has already made sure that targetPlayer is set when this option is on.
    if (useShootLookAtTarget) {
        engine::Vec3 flat = targetPlayer->transform().position() - transform().position();
        // Dropping the height leaves a turn about the vertical axis alone: an offset of (3, 5, 4)
        // becomes (3, 0, 4), length 5, direction (0.6, 0, 0.8).
        flat.y = 0.0f;
        const float length = glm::length(flat);
        // A player straight above or below leaves almost no length to divide by.
        flat = length > kNoDirection ? flat / length : engine::kVecZero;
        transform().SetRotation(engine::LookRotation(flat, engine::kVecUp));
    }
    if (isShooting) return;
    engine::Log::Info("Shoot");
    engine::StartRoutine(*this, ShotRoutine());
}

bool HOSTILEShooter::CanShoot() {
    const char* missing = nullptr;
    // The player is needed only for aiming or homing; without both options the creature fires
    // along its own heading even with no player.
    if ((useShootLookAtTarget || useBulletHoming) && !targetPlayer) missing = "no player to aim at";
    else if (!bulletParent) missing = "no bulletParent";
    else if (!bulletTemplate) missing = "no bulletTemplate";
    if (missing == nullptr) return true;
    // The flag is not cleared, so a second, different lack later on is not logged.
    if (!reportedCannotShoot_)
        engine::Log::Warning("HOSTILEShooter on \"" + gameObject().name + "\": " + missing + "; it does not shoot");
    reportedCannotShoot_ = true;
    return false;
}

engine::Routine HOSTILEShooter::ShotRoutine() {
    // Set ahead of the event and the spawn, so that Tick starts no second routine while this one
    // waits.
    isShooting = true;
    onShoot.Invoke();
    engine::GameObject* bullet = nullptr;
    if (engine::GameObject* pool = bulletParent.Get())
        UtilityCode::PoolSpawn(bulletTemplate, pool->transform(), bullet, 1);
    if (bullet == nullptr) co_return;
    engine::Log::Info(bullet->name);
    bullet->SetActive(true);
    engine::Vec3 start = transform().position();
    if (useRandomSpawnPoint) {
        if (engine::GameObject* box = bulletSpawnPointRandomArea.Get())
            start = UtilityCode::RandomPointInBox(box->transform());
    } else if (engine::GameObject* point = bulletSpawnPoint.Get()) {
        start = point->transform().position();
    }
    bullet->transform().SetPosition(start);
    bullet->transform().SetRotation(transform().rotation());
    const float speed = engine::Random::Range(bulletSpeed.x, bulletSpeed.y);
    if (auto* mover = bullet->GetComponent<ForwardMovement>()) mover->speed = speed;
    if (useBulletHoming) {
        if (auto* shot = bullet->GetComponent<ITEMBullet>()) {
            // The bullet is already active here, so its activation ran with the earlier homing
            // state; SetHoming corrects the turn speed of this flight as well.
            shot->SetHoming(true);
            shot->target = targetPlayer;
        }
    }
    const float pause = engine::Random::Range(shootDelay.x, shootDelay.y);
    co_await engine::WaitSeconds{pause};
    isShooting = false;
}

}  // namespace game
