#pragma once
// Where a telegraphed strike lands.
#include <cstdint>

namespace game {

enum class SpawnType : std::int32_t {
    SPAWN_ON_PLAYER = 0,
    SPAWN_ON_RANDOM_AREA = 1,
    SPAWN_ON_PLAYER_AND_RANDOM_AREA = 2,
    NONE = 3,
};

}  // namespace game
