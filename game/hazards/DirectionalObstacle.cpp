/*
 * Each tick first makes sure that one spawn wait is pending, then moves the countdown on. The two
 * halves meet only in obstacleTemplate, spawnDelay and spawnPoint, which a phase writes and the
 * next spawn reads. The spawning flag keeps waits from piling up, and stopped_ ends both halves.
 */
#include "game/hazards/DirectionalObstacle.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/support/Time.h"

namespace game {

void DirectionalObstacle::OnFirstFrame() {
    currentTimer = setTimer;
    if (obstaclePahses.empty() || obstaclePahses.front().spawnPoints.empty()) {
        engine::Log::Warning("DirectionalObstacle on \"" + gameObject().name +
                             "\": no phase with a spawn point to start from; it spawns nothing");
        stopped_ = true;
        return;
    }
    // The first phase applies at once, whatever its whenTime.
    TakePhase(obstaclePahses.front());
}

void DirectionalObstacle::TakePhase(const ObstaclePahse& phase) {
    obstacleTemplate = phase.obstacleTemplate;
    spawnDelay = phase.spawnDelay;
    // Template and delay are already taken over at this point, so such a phase still changes what
    // is spawned and how often.
    if (phase.spawnPoints.empty()) {
        engine::Log::Warning("DirectionalObstacle on \"" + gameObject().name +
                             "\": a phase without spawn points keeps the current one");
        return;
    }
    const int count = static_cast<int>(phase.spawnPoints.size());
    spawnPoint = phase.spawnPoints[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

void DirectionalObstacle::OnDeactivated() {
    // The pending wait ends with the object; left set, the flag would block every later spawn.
    spawning = false;
}

void DirectionalObstacle::Tick() {
    if (stopped_) return;
    TrySpawn();
    CountDown();
}

void DirectionalObstacle::TrySpawn() {
    if (spawning) return;
    spawning = true;
    // The delay is fixed as the wait starts, while template and spawn point are read after it. A
    // phase change during the wait thus alters the coming obstacle but not its timing.
    engine::StartRoutine(*this, SpawnAfterDelay(spawnDelay));
}

engine::Routine DirectionalObstacle::SpawnAfterDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    // Cleared ahead of every exit below, so a failed spawn is tried again after another delay.
    spawning = false;
    if (stopped_) co_return;  // the run ended during the wait
    if (!obstacleTemplate) obstacleTemplate = defaultObstacleTemplate;
    const engine::GameObject* from = spawnPoint.Get();
    if (!obstacleTemplate || from == nullptr) {
        engine::Log::Warning("DirectionalObstacle on \"" + gameObject().name + "\": no template or spawn point to spawn from");
        co_return;
    }
    engine::GameObject* parent = obstacleSpawnedParent.Get();
    engine::GameObject* obstacle = parent != nullptr ? engine::Instantiate(obstacleTemplate, parent)
                                                     : engine::Instantiate(obstacleTemplate, *gameObject().scene());
    if (obstacle == nullptr) co_return;
    obstacle->transform().SetPosition(from->transform().position());
    obstacle->transform().SetEulerAngles(from->transform().eulerAngles());
    // Switched on last, so an obstacle that starts inactive appears already in place.
    obstacle->SetActive(true);
}

void DirectionalObstacle::CountDown() {
    currentTimer -= engine::Time::deltaTime;
    // With a whenTime of 5 and a tolerance of 0.1, every tick between 5.1 and 4.9 takes the phase
    // again and redraws its spawn point. Where windows overlap, the later phase in the list wins.
    for (const ObstaclePahse& phase : obstaclePahses)
        if (std::abs(currentTimer - phase.whenTime) <= timerCheckTolerance) TakePhase(phase);
    if (currentTimer <= 0.0f) Stop();
}

void DirectionalObstacle::Stop() {
    stopped_ = true;
    if (engine::GameObject* parent = obstacleSpawnedParent.Get()) engine::Destroy(parent);
}

}  // namespace game
