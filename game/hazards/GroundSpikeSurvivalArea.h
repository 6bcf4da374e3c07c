#pragma once
// Survival area of ground spikes: waves of pooled spikes, each placing, telegraphing and
// switching itself off, a random number every few seconds.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/hazards/BaseSurvivalArea.h"

namespace game {

struct GroundSpikeDifSetting : BaseSurvivalAreaDifSetting {
    engine::Vec2 obstacleSpawnDelay{1.0f, 1.0f};  // seconds between waves
    engine::Vec2 obstacleAmount{1.0f, 1.0f};      // spikes per wave
};

class GroundSpikeSurvivalArea : public BaseSurvivalArea {
public:
    static constexpr int kInitialPool = 5;

    engine::Prefab obstacleTemplate;
    engine::Ref<engine::GameObject> obstacleParent;
    std::vector<GroundSpikeDifSetting> difSetting;
    engine::Vec2 obstacleCount{0.0f, 0.0f};
    engine::Vec2 spawnDelay{0.0f, 0.0f};

    void OnFirstFrame() override;
    void LogicGameplay() override;
    void OnChangeDifSetting() override;
    void OnStart() override;
    void OnDone() override;
    void ChangeDifSetting(const BaseSurvivalAreaDifSetting& setting) override;

private:
    engine::Routine SpikeWave();
};

}  // namespace game
