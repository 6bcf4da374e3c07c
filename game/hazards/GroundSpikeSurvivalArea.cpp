/*
 * Runs waves of pooled spikes while the area's gameplay lasts. The first frame fills the pool
 * under obstacleParent, and ChangeDifSetting copies a step's two ranges into obstacleCount and
 * spawnDelay. LogicGameplay starts SpikeWave, which draws from those two fields on each pass, so
 * they are the only link between the difficulty steps and the running loop.
 */
#include "game/hazards/GroundSpikeSurvivalArea.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "game/services/UtilityCode.h"

namespace game {

void GroundSpikeSurvivalArea::OnFirstFrame() {
    BaseSurvivalArea::OnFirstFrame();
    // LogicGameplay reads this length to decide whether the loop may start, so it has to be set
    // before gameplay begins.
    difSettingLength = static_cast<int>(difSetting.size());
    if (engine::GameObject* pool = obstacleParent.Get()) {
        UtilityCode::PoolGrow(obstacleTemplate, pool->transform(), kInitialPool);
    } else {
        engine::Log::Error("GroundSpikeSurvivalArea on \"" + gameObject().name + "\": no obstacleParent; no spikes");
    }
    ApplyCurrentStep(difSetting);
}

void GroundSpikeSurvivalArea::OnStart() {
    BaseSurvivalArea::OnStart();
    engine::Log::Info("START GROUND SPIKE SURVIVAL");
}

void GroundSpikeSurvivalArea::LogicGameplay() {
    BaseSurvivalArea::LogicGameplay();
    // Without a step there is no wave size or delay: a loop would run every frame.
    if (difSettingLength <= 0) return;
    engine::StartRoutine(*this, SpikeWave());
}

void GroundSpikeSurvivalArea::OnChangeDifSetting() {
    BaseSurvivalArea::OnChangeDifSetting();
    ApplyCurrentStep(difSetting);
}


void GroundSpikeSurvivalArea::ChangeDifSetting(const BaseSurvivalAreaDifSetting& setting) {
    BaseSurvivalArea::ChangeDifSetting(setting);
    SetNextStepFlag(difSetting);
    // A setting of another type leaves both ranges as they were.
    if (const auto* step = dynamic_cast<const GroundSpikeDifSetting*>(&setting)) {
        obstacleCount = step->obstacleAmount;
        spawnDelay = step->obstacleSpawnDelay;
    }
}

void GroundSpikeSurvivalArea::OnDone() {
    BaseSurvivalArea::OnDone();
    if (engine::GameObject* pool = obstacleParent.Get()) pool->SetActive(false);
}

// Wave after wave until the area's end stops its routines.
engine::Routine GroundSpikeSurvivalArea::SpikeWave() {
    for (;;) {
        // The range is read afresh for every wave: a step change acts from the next wave on, while
        // a wait already drawn runs to its end.
        const int count = engine::Random::CountInRange(obstacleCount.x, obstacleCount.y);
        engine::Log::Info("Pool Spawn Spike: " + std::to_string(count));
        if (engine::GameObject* pool = obstacleParent.Get(); pool != nullptr && count > 0)
            UtilityCode::PoolSpawn(obstacleTemplate, pool->transform(), count);
        const float wait = engine::Random::Range(spawnDelay.x, spawnDelay.y);
        co_await engine::WaitSeconds{wait};
    }
}

}  // namespace game
