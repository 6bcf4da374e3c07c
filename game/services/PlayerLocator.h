#pragma once
// Where the player is, for the small behaviours that turn toward it or aim at it. The player
// hub, built later, implements this and registers itself (ServiceHook<PlayerLocator>::Set);
// until one does, the behaviours log and wait or stay still.
#include "engine/core/GameObject.h"

namespace game {

class PlayerLocator {
public:
    virtual ~PlayerLocator() = default;
    // The player's object (its transform is "the player"); null while there is none.
    virtual engine::GameObject* PlayerObject() = 0;
};

// The registered player's object, or null when no player is registered or it is gone.
engine::GameObject* FindPlayerObject();

}  // namespace game
