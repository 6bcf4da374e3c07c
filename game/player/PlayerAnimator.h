#pragma once
// Relays the player's state to its model's animator: the idle flag every frame, and a death
// animation when asked.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

class PlayerManager;

class PlayerAnimator : public engine::Component {
public:
    static constexpr const char* kDeathStatePrefix = "dead ";
    static constexpr int kDeathStates = 3;

    engine::Ref<PlayerManager> playerManager;  // found at creation
    engine::Ref<engine::Animator> animator;    // the model's state machine
    std::string idleParam = "Idle";            // bool parameter that mirrors the movement's idle flag

    void OnCreate() override;
    void Tick() override;

    // Plays "dead 1", "dead 2" or "dead 3", drawn evenly, at once.
    void PlayDeathAnim();
};

}  // namespace game
