/*
 * Gives survival areas their shared start, stop and difficulty stepping, which subclasses extend
 * through the virtual hooks.
 */
#include "game/hazards/BaseSurvivalArea.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/support/Log.h"

namespace game {

void BaseSurvivalArea::OnStart() { engine::Log::Info("Start survival"); }

void BaseSurvivalArea::OnDone() {
    engine::Log::Info("Finish survival");
    // Routines and pending invokes are stopped by separate calls, so both are needed to end the
    // area's loops.
    engine::StopAllRoutines(*this);
    CancelInvoke();
}

void BaseSurvivalArea::OnUpdateTimer(int timer) {
    // Only an exact match advances: with the flag at 30, a call with 30 steps once and 29 does
    // nothing. OnChangeDifSetting should then move the flag on, for example through
    // SetNextStepFlag.
    if (currentDifSetting < difSettingLength && timer == nextSecondTickUpdateDif) {
        ++currentDifSetting;
        OnChangeDifSetting();
    }
}

void BaseSurvivalArea::ChangeDifSetting(const BaseSurvivalAreaDifSetting&) {}

void BaseSurvivalArea::LogMissingStep(std::size_t stepCount) const {
    engine::Log::Error("Survival area \"" + gameObject().name + "\": difSetting has no step " +
                       std::to_string(currentDifSetting) + " (" + std::to_string(stepCount) +
                       " steps); the current values stay");
}

}  // namespace game
