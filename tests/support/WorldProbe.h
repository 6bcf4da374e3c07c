#pragma once
// What a world keeps to itself that tests still check: how many components its frame
// dispatches (a scene of idle props must cost no Tick calls).
#include <cstddef>

#include "engine/core/World.h"

namespace engine {

class WorldProbe {
public:
    static std::size_t TickingCount(const World& world) { return world.TickingCount(); }
};

}  // namespace engine
