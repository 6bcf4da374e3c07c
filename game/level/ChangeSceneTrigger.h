#pragma once
// The goal volume at the end of a level: the player who walks in gets the teleport effect,
// has the carried treasures banked and starts the level run's goal sequence.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/player/BaseTrigger.h"

namespace game {

class ChangeSceneTrigger : public BaseTrigger {
public:
    engine::Ref<engine::GameObject> vfxTeleport;  // shown on the player at the goal

    void OnContactEnter(engine::Collider& other) override;
};

}  // namespace game
