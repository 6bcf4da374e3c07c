/*
 * Finds the player hub once, then copies its position plus the offset each frame: a player at (2,
 * 0, 5) puts this object at (2, 8, -3).
 */
#include "game/player/CameraController.h"

#include "engine/support/Log.h"
#include "game/player/PlayerManager.h"

namespace game {

void CameraController::OnFirstFrame() {
    if (PlayerManager* hub = PlayerManager::Instance.Get()) player = &hub->gameObject();
    else engine::Log::Warning("CameraController on " + gameObject().name + ": no player to follow");
}

void CameraController::LateTick() {
    if (const engine::GameObject* target = player.Get())
        transform().SetPosition(target->transform().position() + posOffset);
}

}  // namespace game
