/*
 * Polls the player's idle flag and raises the kill event on a tick that finds it false, with no
 * pause between raises; without a player hub or movement it does nothing.
 */
#include "game/hazards/RLGLKillPlayer.h"

#include "engine/support/Log.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"

namespace game {

void RLGLKillPlayer::Tick() {
    const PlayerManager* hub = PlayerManager::Instance.Get();
    const PlayerMovement* movement = hub != nullptr ? hub->playerMovement.Get() : nullptr;
    if (movement == nullptr || movement->isIdle) return;
    engine::Log::Info(kKillLine);
    onKillPlayer.Invoke();
}

}  // namespace game
