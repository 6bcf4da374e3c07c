#pragma once
// A timed wave generator: obstacles come one after another from the current phase's spawn
// point, every spawnDelay seconds plus a frame, while a timer counts down from setTimer; each
// phase takes over when the timer passes its whenTime. At 0 every obstacle spawned goes with
// their parent and the generator stops for good.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routines/Routine.h"
#include "game/hazards/ObstaclePahse.h"

namespace game {

class DirectionalObstacle : public engine::Component {
public:
    std::vector<ObstaclePahse> obstaclePahses;
    float setTimer = 0.0f;  // seconds of the run
    float currentTimer = 0.0f;
    float timerCheckTolerance = 0.1f;  // half the width of a phase's window, seconds
    engine::Ref<engine::GameObject> obstacleSpawnedParent;
    engine::Prefab defaultObstacleTemplate;
    engine::Prefab obstacleTemplate;  // of the current phase
    float spawnDelay = 0.0f;          // of the current phase
    engine::Ref<engine::GameObject> spawnPoint;
    bool spawning = false;

    void OnFirstFrame() override;
    void OnDeactivated() override;
    void Tick() override;

    // True once the run is over, or when it never could start.
    bool IsStopped() const { return stopped_; }

private:
    void TakePhase(const ObstaclePahse& phase);
    void TrySpawn();
    void CountDown();
    void Stop();
    engine::Routine SpawnAfterDelay(float delay);
    bool stopped_ = false;
};

}  // namespace game
