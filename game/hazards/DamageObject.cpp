/*
 * Copies a hazard's death data from its record at creation, then uses the copies when the player
 * is hit. DamagePlayer finds the player's health through the shared PlayerManager, picks the text
 * with DeathText, deals the hit and shakes the camera.
 */
#include "game/hazards/DamageObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/support/Log.h"
#include "game/core/records/ObstacleSo.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerManager.h"
#include "game/services/CameraShaker.h"
#include "game/services/LocalizationManager.h"

namespace game {

void DamageObject::OnCreate() {
    // Without a record, the values already set on the component stay in use.
    if (obstacleSo == nullptr) return;
    soDeathMsg = obstacleSo->deathMsg;
    soDeathMsgLoc = obstacleSo->deathMsgLoc;
    camShakeAmplitude = obstacleSo->camShakeAmplitude;
    camShakeFrequency = obstacleSo->camShakeFrequency;
    camShakeDuration = obstacleSo->camShakeDuration;
    deathMat = obstacleSo->deathMat;
    // Emptied first, so a record with no effect, or one whose template is not found, does not
    // leave an earlier effect in place.
    deathVfx = {};
    if (obstacleSo->deathVfx.empty()) return;
    if (const engine::Prefab* vfx = engine::Prefabs::Find(obstacleSo->deathVfx)) {
        deathVfx = *vfx;
    } else {
        engine::Log::Info("DamageObject on \"" + gameObject().name + "\": no template \"" + obstacleSo->deathVfx +
                          "\"; the player's own blood shows");
    }
}

std::string DamageObject::DeathText() const {
    // The flag alone decides: when it is set, the override is used even if its text is empty.
    if (hasOverrideDeathMsg) return LocalizationManager::GetLocString(overrideDeathMsgLoc, overrideDeathMsg);
    return LocalizationManager::GetLocString(soDeathMsgLoc, soDeathMsg);
}

void DamageObject::DamagePlayer() {
    PlayerManager* hub = PlayerManager::Instance.Get();
    // A missing hub and a hub without health both end as null, so the one check below covers both.
    PlayerHealth* health = hub != nullptr ? hub->Health() : nullptr;
    if (health == nullptr) {
        engine::Log::Warning("DamageObject on \"" + gameObject().name + "\": no player to damage");
        return;
    }
    // Returning here skips the shake as well, so touching the hazard after death has no effect.
    if (health->IsDead()) return;
    // An empty prefab is passed as null, which tells TakeDamage that the hazard brings no effect
    // of its own.
    health->TakeDamage(kKillingDamage, DeathText(), deathVfx ? &deathVfx : nullptr, deathMat);
    ShakeCamera(camShakeFrequency, camShakeAmplitude, camShakeDuration);
}

}  // namespace game
