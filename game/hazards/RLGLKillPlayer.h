#pragma once
// The red light of a red-light/green-light round: while switched on, every frame in which the
// player moves raises onKillPlayer. Traffic lights switch it on and off.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace game {

class RLGLKillPlayer : public engine::Component {
public:
    static constexpr const char* kKillLine = "PLAYER MOVING AND KILLED";

    engine::Event<> onKillPlayer;

    void Tick() override;
};

}  // namespace game
