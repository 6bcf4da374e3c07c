#pragma once
// The settings of one phase of a boss fight: where on the health bar it ends, and how much
// faster the boss gets and which attacks it may choose once the phase is applied. Bosses with
// more to set per phase derive their own settings from it.
#include <vector>

#include "engine/events/Event.h"
#include "engine/support/Math.h"

namespace game {

struct PhaseSetting {
    virtual ~PhaseSetting() = default;

    engine::Vec2 healthPercentageThreshold{0.0f, 0.0f};  // percent of the maximum health, both ends drawn
    float reduceDelayPercentage = 0.0f;                   // the idle and moving ranges shrink by this share
    float addAnimSpeed = 0.0f;
    std::vector<int> attackIndexList;
    engine::Event<> onChangePhase;  // raised when the phase is applied
};

}  // namespace game
