#pragma once
// Spawns one pooled copy of its template at the spawn point at its first frame and then every
// spawnDelay seconds, for as long as it lives (launchers along a lane).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace game {

class PoolSpawnLoop : public engine::Component {
public:
    engine::Prefab obstacleTemplate;
    engine::Ref<engine::GameObject> poolParent;  // the pool
    engine::Ref<engine::GameObject> spawnPoint;
    float spawnDelay = 0.0f;  // seconds of game time

    void OnFirstFrame() override;
    // One copy from the pool, switched on and then moved to the spawn point.
    void Spawn();
};

}  // namespace game
