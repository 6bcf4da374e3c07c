#pragma once
// One phase of a directional obstacle: from which points, with which template and how often
// it spawns once its timer reaches whenTime.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace game {

struct ObstaclePahse {
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    engine::Prefab obstacleTemplate;  // empty: the obstacle's default template
    float whenTime = 0.0f;            // timer value at which the phase begins, seconds
    float spawnDelay = 0.0f;          // seconds between spawns
};

}  // namespace game
