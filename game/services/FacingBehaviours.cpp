/*
 * Turns objects toward the main camera or the player, looking targets up through handles that may
 * be empty. The two per-frame behaviours turn the object themselves and warn once through a flag,
 * while SetLookAtPlayer only hands the player to an animator and warns on each failed call.
 */
#include "game/services/FacingBehaviours.h"

#include "engine/camera/Camera.h"
#include "engine/support/Log.h"
#include "game/services/PlayerLocator.h"
#include "game/services/UtilityCode.h"

namespace game {

void LookAtMainCamera::Tick() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        if (!warned_) engine::Log::Info("LookAtMainCamera on \"" + gameObject().name + "\": no main camera to face");
        warned_ = true;
        return;
    }
    transform().LookAt(camera->transform().position());
}

// ---------------------------------------------------------------- LookatPlayer

void LookatPlayer::OnFirstFrame() { FindPlayer(); }

bool LookatPlayer::FindPlayer() {
    // A player already held is kept; the scene is searched again only while the handle is empty,
    // which also covers a player that has since been destroyed.
    if (player.Get() != nullptr) return true;
    player = FindPlayerObject();
    if (player.Get() != nullptr) return true;
    if (!warnedPlayer_)
        engine::Log::Warning("LookatPlayer on \"" + gameObject().name + "\": no player in the scene; it waits for one");
    // Never reset, so losing a player later is not logged again.
    warnedPlayer_ = true;
    return false;
}

void LookatPlayer::LateTick() {
    if (!FindPlayer()) return;
    engine::GameObject* turner = transformToLook.Get();
    if (turner == nullptr) {
        if (!warnedTurner_) engine::Log::Warning("LookatPlayer on \"" + gameObject().name + "\": no transformToLook to turn");
        warnedTurner_ = true;
        return;
    }
    UtilityCode::LookAtYOnly(turner->transform(), player->transform());
}

// ---------------------------------------------------------------- SetLookAtPlayer

void SetLookAtPlayer::OnCreate() { lookAnimator = GetComponent<engine::LookAtAnimator>(); }

// The animator was fetched in OnCreate, so it is in place before this first lookup.
void SetLookAtPlayer::OnFirstFrame() { LookAtPlayer(); }

void SetLookAtPlayer::LookAtPlayer() {
    // Searched afresh on every call, so a replaced player is picked up.
    player = FindPlayerObject();
    if (player.Get() == nullptr) {
        engine::Log::Warning("SetLookAtPlayer on \"" + gameObject().name + "\": no player in the scene; nothing to look at");
        return;
    }
    engine::LookAtAnimator* animator = lookAnimator.Get();
    if (animator == nullptr) {
        engine::Log::Warning("SetLookAtPlayer on \"" + gameObject().name + "\": no look-at animator on its object");
        return;
    }
    animator->target = player;
}

}  // namespace game
