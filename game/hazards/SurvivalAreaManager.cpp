/*
 * Runs a countdown with two routines: one opens the round and waits, the other takes a second off
 * and starts itself again. New values pass through SetTimer, which shows the number, plays the
 * tick, checks for the next text stage, informs the area and ends the round below 0. A stage sets
 * the text's size, colour and shake and arms the time of the stage after it. OnDone switches the
 * manager's object off, which ends the loop.
 */
#include "game/hazards/SurvivalAreaManager.h"

#include <cstddef>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/ui/TextColor.h"
#include "game/services/AudioManager.h"

namespace game {

// The resting position is taken once, before any shaking, because both the shake and its stop
// measure from it.
void SurvivalAreaManager::OnCreate() {
    if (engine::Text* text = countdownText.Get()) textOriginalPosition = text->transform().localPosition;
}

void SurvivalAreaManager::Tick() {
    if (isShaking) ShakeText();
}

void SurvivalAreaManager::StartSurvival() { engine::StartRoutine(*this, StartSurvivalRoutine()); }

engine::Routine SurvivalAreaManager::StartSurvivalRoutine() {
    onStart.Invoke();
    BaseSurvivalArea* area = baseSurvivalArea.Get();
    if (area != nullptr) {
        area->OnStart();
    } else {
        engine::Log::Error("SurvivalAreaManager on \"" + gameObject().name + "\": no baseSurvivalArea; the countdown runs alone");
    }
    if (engine::GameObject* canvas = canvasSurvivalArea.Get()) canvas->SetActive(true);
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->ChangeMusic(survivalAreaBgm, 1.0f);

    co_await engine::WaitSeconds{kStartDelay};

    // The full time is shown before the loop starts, so the first second is taken off one second
    // later. With setTimer 60, the text reads 60 at 2 s after the start and 59 at 3 s.
    SetTimer(setTimer);
    engine::StartRoutine(*this, SecondLoop());
    ApplyCurrentStage();
    // The area is looked up again because it may have gone during the wait.
    if (BaseSurvivalArea* started = baseSurvivalArea.Get()) started->LogicGameplay();
}

engine::Routine SurvivalAreaManager::SecondLoop() {
    co_await engine::WaitSeconds{1.0f};
    SetTimer(timer_ - 1);
    // The manager's object is switched off once the run has ended, and with it this loop.
    if (isActiveAndEnabled()) engine::StartRoutine(*this, SecondLoop());
}

// The round ends at -1, not 0, so 0 stays up for a full second: from 60, the end comes 61 seconds
// after the first number. The stage check and the area's update also run for that last value,
// before OnDone.
void SurvivalAreaManager::SetTimer(int value) {
    timer_ = value;
    if (engine::Text* text = countdownText.Get()) text->text = std::to_string(value);
    PlayEffect(timerTickSfx);
    OnUpdateTimer();
    if (timer_ < 0) OnDone();
}

void SurvivalAreaManager::OnUpdateTimer() {
    // Stages advance only when the timer equals the armed flag. With flags 60, 30 and 10 and stage
    // 0 current, 30 is armed; reaching it moves to stage 1 and arms 10. A flag the countdown has
    // already passed is not met, so the list must run from high to low.
    if (currentCountdownSetting < static_cast<int>(countdownSettings.size()) && timer_ == nextSecondTickUpdateDif) {
        ++currentCountdownSetting;
        ApplyCurrentStage();
    }
    if (BaseSurvivalArea* area = baseSurvivalArea.Get()) area->OnUpdateTimer(timer_);
}

void SurvivalAreaManager::ApplyCurrentStage() {
    if (currentCountdownSetting < 0 || static_cast<std::size_t>(currentCountdownSetting) >= countdownSettings.size()) {
        engine::Log::Error("SurvivalAreaManager on \"" + gameObject().name + "\": countdownSettings has no stage " +
                           std::to_string(currentCountdownSetting) + "; the text keeps its look");
        // With no stage to apply there is no following one to wait for either.
        nextSecondTickUpdateDif = BaseSurvivalArea::kNoNextStep;
        return;
    }
    ChangeSetting(countdownSettings[static_cast<std::size_t>(currentCountdownSetting)]);
}

void SurvivalAreaManager::ChangeSetting(const CountdownSetting& setting) {
    // The next flag comes from currentCountdownSetting, not from the setting passed in, so the
    // index must be moved before this call. An index of -1 would wrap to 0 here and pass the size
    // test, which is why the sign is tested separately.
    const std::size_t next = static_cast<std::size_t>(currentCountdownSetting) + 1;
    nextSecondTickUpdateDif = currentCountdownSetting >= 0 && next < countdownSettings.size()
                                  ? countdownSettings[next].timeFlag
                                  : BaseSurvivalArea::kNoNextStep;
    if (engine::Text* text = countdownText.Get()) {
        text->fontSize = setting.textSize;
        if (auto* colour = text->GetComponent<engine::TextColor>()) colour->color = setting.textColor.ToVec4();
    }
    textShakeAmount = setting.textShake;
    currentId = setting.id;
    if (setting.textShake > 0.0f) {
        isShaking = true;
    } else {
        // A stage without shake also puts the text back in its resting place, undoing the last
        // offset.
        StopShakeText();
    }
}

void SurvivalAreaManager::ShakeText() {
    engine::Text* text = countdownText.Get();
    if (text == nullptr) return;
    const float a = engine::Random::Range(-1.0f, 1.0f);
    const float b = engine::Random::Range(-1.0f, 1.0f);
    // Offsets start from the resting position, not the current one, so the text cannot drift: an
    // amount of 5 keeps x and y within 5 units of it.
    text->transform().localPosition =
        textOriginalPosition + engine::Vec3{a * textShakeAmount, b * textShakeAmount, 0.0f};
}

void SurvivalAreaManager::StopShakeText() {
    isShaking = false;
    if (engine::Text* text = countdownText.Get()) text->transform().localPosition = textOriginalPosition;
}

// Listeners of onDone run before the area's own OnDone. Switching the object off comes last;
// SecondLoop tests for it right after SetTimer returns and then starts no further second.
void SurvivalAreaManager::OnDone() {
    PlayEffect(onFinishSfx);
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayPreviousMusic();
    if (engine::GameObject* canvas = canvasSurvivalArea.Get()) canvas->SetActive(false);
    onDone.Invoke();
    if (BaseSurvivalArea* area = baseSurvivalArea.Get()) area->OnDone();
    gameObject().SetActive(false);
}

void SurvivalAreaManager::PlayEffect(const engine::AudioClip* clip) const {
    if (clip == nullptr) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(clip);
}

}  // namespace game
