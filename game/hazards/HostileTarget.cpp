/*
 * Gives hunting creatures one shared way to resolve their player.
 */
#include "game/hazards/HostileTarget.h"

#include <string>

#include "engine/support/Log.h"

namespace game {

bool TakeHostileTarget(const engine::Component& creature, std::string_view kind, engine::Ref<PlayerManager>& player,
                       engine::Ref<engine::GameObject>& targetPlayer) {
    // A player assigned beforehand wins over the scene's hub.
    if (player.Get() == nullptr) player = PlayerManager::Instance;
    if (PlayerManager* hub = player.Get()) {
        targetPlayer = &hub->gameObject();
        return true;
    }
    // On this path targetPlayer keeps whatever it held, so callers can test it for null each
    // frame.
    engine::Log::Warning(std::string(kind) + " on \"" + creature.gameObject().name +
                         "\": no player in the scene; it stays where it is");
    return false;
}

}  // namespace game
