#pragma once
// How a creature finds the player it hunts: the scene's player hub, taken once at its first
// frame. A creature placed in a scene without a player logs that once and stands still.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/player/PlayerManager.h"

namespace game {

// Fills an empty `player` with the scene's hub, then `targetPlayer` with the hub's object.
// False, with one log line naming the creature, when there is no player to take.
bool TakeHostileTarget(const engine::Component& creature, std::string_view kind, engine::Ref<PlayerManager>& player,
                       engine::Ref<engine::GameObject>& targetPlayer);

}  // namespace game
