/*
 * Asks the registered locator anew on each call, and treats a player that is dead or about to be
 * destroyed as none.
 */
#include "game/services/PlayerLocator.h"

#include "game/core/ServiceHooks.h"

namespace game {

engine::GameObject* FindPlayerObject() {
    PlayerLocator* locator = ServiceHook<PlayerLocator>::Get();
    if (locator == nullptr) return nullptr;
    engine::GameObject* player = locator->PlayerObject();
    return player != nullptr && player->IsAlive() && !player->IsDestroyPending() ? player : nullptr;
}

}  // namespace game
