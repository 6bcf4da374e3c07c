/*
 * Keeps the countdown text in step with two sources: the TimeManager's tick renews the digits, and
 * the GameManager's events show or hide them. OnActivated reads the current state directly,
 * because the events report only changes. The digits are written even while hidden, so they are up
 * to date when drawing resumes.
 */
#include "game/progression/TimerRechargeLifeText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"

namespace game {

void TimerRechargeLifeText::OnCreate() { timerText = gameObject().GetComponent<engine::Text>(); }

void TimerRechargeLifeText::OnFirstFrame() {
    // The two managers are looked up separately, so if one is missing the listeners on the other
    // still work.
    if (TimeManager* clock = TimeManager::Instance.Get())
        tick_ = engine::ScopedListener(this, clock, clock->on1SecTick, &TimerRechargeLifeText::UpdateTimerText);
    else
        engine::Log::Error("TimerRechargeLifeText: no TimeManager; the countdown will not move");
    if (GameManager* gm = GameManager::Instance.Get()) {
        reachedCap_ =
            engine::ScopedListener(this, gm, gm->onReachedMaxLifeCap, &TimerRechargeLifeText::ReachMaxCapLife);
        recharging_ =
            engine::ScopedListener(this, gm, gm->onRecharghingLife, &TimerRechargeLifeText::IsRechargingLife);
    } else {
        engine::Log::Error("TimerRechargeLifeText: no GameManager; the countdown will not follow the lives");
    }
}

void TimerRechargeLifeText::OnActivated() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        engine::Log::Error("TimerRechargeLifeText: no GameManager; the countdown is not drawn");
        return;
    }
    if (gm->unlockedUnlimitedLife) engine::Destroy(&gameObject());
    if (gm->life < gm->GetFinalLifeMaxCapacity())
        IsRechargingLife();
    else
        ReachMaxCapLife();
    // Writes the time at once instead of leaving old digits on screen until the next tick.
    UpdateTimerText();
}

void TimerRechargeLifeText::SetDrawn(bool drawn) {
    // Disables the components, not the object, so the listeners can turn drawing on again.
    if (engine::Text* text = timerText.Get()) text->SetEnabled(drawn);
    if (engine::Image* background = backgroundTimerText.Get()) background->SetEnabled(drawn);
}

void TimerRechargeLifeText::ReachMaxCapLife() { SetDrawn(false); }
void TimerRechargeLifeText::IsRechargingLife() { SetDrawn(true); }

void TimerRechargeLifeText::UpdateTimerText() {
    TimeManager* clock = TimeManager::Instance.Get();
    engine::Text* text = timerText.Get();
    if (clock == nullptr || text == nullptr) return;
    text->text = GetTimeText(clock->clockTimer);
}

std::string TimerRechargeLifeText::GetTimeText(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    // The minutes wrap at the hour: 3599 gives "59:59" and 3600 gives "00:00".
    return engine::Format("{0:D2}:{1:D2}", (s / 60) % 60, s % 60);
}

}  // namespace game
