#pragma once
// A bare player for hazards that only need to know where the player is.
#include "engine/core/Component.h"
#include "game/core/ServiceHooks.h"
#include "game/services/PlayerLocator.h"

namespace hazard_testing {

class StandInPlayer : public engine::Component, public game::PlayerLocator {
public:
    engine::GameObject* PlayerObject() override { return &gameObject(); }
    void OnCreate() override { game::ServiceHook<game::PlayerLocator>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::PlayerLocator>::Clear(this); }
};

}  // namespace hazard_testing
