#include "game/services/PoolSpawnLoop.h"

#include <cmath>

#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "game/services/UtilityCode.h"

namespace game {

void PoolSpawnLoop::OnFirstFrame() {
    const auto spawn = engine::WeakCallback(this, &PoolSpawnLoop::Spawn);
    if (!std::isfinite(spawnDelay) || spawnDelay <= 0.0f) {
        // A repeat without a period would spawn many copies each frame and grow the pool without end.
        engine::Log::Warning("PoolSpawnLoop on \"" + gameObject().name +
                             "\": spawnDelay must be above 0; it spawns once only");
        Invoke(spawn, 0.0f);
        return;
    }
    InvokeRepeating(spawn, 0.0f, spawnDelay);
}

void PoolSpawnLoop::Spawn() {
    engine::GameObject* pool = poolParent.Get();
    if (pool == nullptr) {
        engine::Log::Warning("PoolSpawnLoop on \"" + gameObject().name + "\": no poolParent; nothing spawned");
        return;
    }
    engine::GameObject* spawned = nullptr;
    UtilityCode::PoolSpawn(obstacleTemplate, pool->transform(), spawned, 1);
    if (spawned == nullptr) return;
    // Switched on first, then moved: its own switch-on steps run where it stood.
    if (engine::GameObject* point = spawnPoint.Get()) spawned->transform().SetPosition(point->transform().position());
}

}  // namespace game
