#pragma once
// Runs a survival round: the countdown with its screen, music, text stages and tick sounds,
// and the area it drives through the area's operations.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "engine/ui/Text.h"
#include "game/hazards/BaseSurvivalArea.h"
#include "game/hazards/CountdownSetting.h"

namespace game {

class SurvivalAreaManager : public engine::Component {
public:
    static constexpr float kStartDelay = 2.0f;  // seconds of game time from the start to the first number

    engine::Ref<BaseSurvivalArea> baseSurvivalArea;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::GameObject> canvasSurvivalArea;
    int setTimer = 60;
    std::vector<CountdownSetting> countdownSettings;
    const engine::AudioClip* survivalAreaBgm = nullptr;
    const engine::AudioClip* onFinishSfx = nullptr;
    const engine::AudioClip* timerTickSfx = nullptr;
    int nextSecondTickUpdateDif = 0;
    int currentCountdownSetting = 0;
    bool isShaking = false;
    std::string currentId;
    float textShakeAmount = 0.0f;
    engine::Event<> onDone;
    engine::Event<> onStart;
    engine::Vec3 textOriginalPosition{0.0f, 0.0f, 0.0f};

    void OnCreate() override;
    void Tick() override;

    void StartSurvival();
    int Timer() const { return timer_; }
    // Shows the value, plays the tick, runs the stage checks and ends the run below 0.
    void SetTimer(int value);

    void StartShakeText() { isShaking = true; }
    void StopShakeText();
    void ChangeSetting(const CountdownSetting& setting);
    void ShakeText();
    void OnUpdateTimer();
    void OnDone();

private:
    engine::Routine StartSurvivalRoutine();
    engine::Routine SecondLoop();
    // Applies stage currentCountdownSetting; an index past the list is a logged data error.
    void ApplyCurrentStage();
    void PlayEffect(const engine::AudioClip* clip) const;

    int timer_ = 0;
};

}  // namespace game
