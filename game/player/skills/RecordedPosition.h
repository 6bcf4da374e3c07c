#pragma once
// One entry of the Chrono Flash's history: where the player stood at a moment of game time.
#include "engine/support/Math.h"

namespace game {

struct RecordedPosition {
    engine::Vec3 position{0.0f};
    double timestamp = 0.0;  // seconds of game time since the world began
};

}  // namespace game
