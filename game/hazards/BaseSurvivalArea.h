#pragma once
// One timed challenge area driven by a SurvivalAreaManager: its hazards start with the
// countdown, step up at countdown values chosen by the designers and stop at the end.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// One difficulty step; kinds of area add their own values.
struct BaseSurvivalAreaDifSetting {
    virtual ~BaseSurvivalAreaDifSetting() = default;
    int timeFlag = 0;  // countdown value at which this step takes over; the first step's is not read
};

class BaseSurvivalArea : public engine::Component {
public:
    // The last step waits for a countdown value that never comes.
    static constexpr int kNoNextStep = 999999;

    int currentDifSetting = 0;
    int nextSecondTickUpdateDif = 0;
    int difSettingLength = 0;

    void OnFirstFrame() override {}
    virtual void LogicGameplay() {}
    virtual void OnChangeDifSetting() {}
    virtual void OnStart();
    // Ends every loop of the area too, so none keeps spawning once the run is over.
    virtual void OnDone();
    // Advances one step when the countdown shows the next step's timeFlag.
    virtual void OnUpdateTimer(int timer);
    virtual void ChangeDifSetting(const BaseSurvivalAreaDifSetting& setting);

protected:
    // Sets nextSecondTickUpdateDif from the step after currentDifSetting of `steps`.
    template <typename Step>
    void SetNextStepFlag(const std::vector<Step>& steps) {
        const std::size_t next = static_cast<std::size_t>(currentDifSetting) + 1;
        nextSecondTickUpdateDif =
            currentDifSetting >= 0 && next < steps.size() ? steps[next].timeFlag : kNoNextStep;
    }
    // Applies step currentDifSetting of `steps`; an index past the list is a logged data error.
    template <typename Step>
    void ApplyCurrentStep(const std::vector<Step>& steps) {
        if (currentDifSetting < 0 || static_cast<std::size_t>(currentDifSetting) >= steps.size()) {
            LogMissingStep(steps.size());
            return;
        }
        ChangeDifSetting(steps[static_cast<std::size_t>(currentDifSetting)]);
    }
    void LogMissingStep(std::size_t stepCount) const;
};

}  // namespace game
