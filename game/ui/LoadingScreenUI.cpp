/*
 * Shows the progress of a scene switch and runs an endless chain of tip changes while the screen
 * is on. Tick polls GameManager's two operations and writes the same number to the text and the
 * slider. The tips run apart from it: fade out, pick, fade in and wait hand over to one another
 * through callbacks, and each step carries its cycle number so that a stale one stops itself.
 */
#include "game/ui/LoadingScreenUI.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/services/LocalizationManager.h"

namespace game {

// Each operation fills half the bar: unload at 1.0 and load at 0.4 give 50 + 20 = 70. The result
// -1 means there is no GameManager, which differs from a real 0.
float LoadingScreenUI::SwitchProgress() {
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) return -1.0f;
    const float unload = gm->unloadSceneAsyncOperationSwitchScene ? gm->unloadSceneAsyncOperationSwitchScene->progress
                                                                  : 0.0f;
    const float load = gm->loadSceneAsyncOperationSwitchScene ? gm->loadSceneAsyncOperationSwitchScene->progress
                                                              : 0.0f;
    return 50.0f * unload + 50.0f * load;
}

void LoadingScreenUI::Tick() {
    const float p = SwitchProgress();
    // The bar and the text keep their last values here. The flag limits the warning to one for
    // each gap, and is cleared once a manager is found again.
    if (p < 0.0f) {
        if (!reportedNoGameManager_) engine::Log::Warning("LoadingScreenUI: no GameManager to read the progress of");
        reportedNoGameManager_ = true;
        return;
    }
    reportedNoGameManager_ = false;
    if (engine::Text* t = loadingProgressText.Get()) t->text = engine::Format("{0:F0}%", p);
    if (engine::Slider* s = loadingSlider.Get()) s->SetValue(p);
}

void LoadingScreenUI::OnActivated() { SetLoadingTips(); }

void LoadingScreenUI::SetLoadingTips() {
    // A tween of an earlier cycle left running (the screen went off and on meanwhile) must not
    // carry that cycle on beside this one.
    tipTween_.Kill();
    // The new number outdates callbacks still on their way: one made in cycle 4 that arrives
    // during cycle 5 fails its comparison and starts nothing.
    const std::uint64_t cycle = ++cycle_;
    engine::CanvasGroup* group = loadingTipsCanvasGroup.Get();
    // Without a group there is nothing to fade, but the text still changes and the wait still
    // follows.
    if (group == nullptr) {
        FadeInNewTip(cycle);
        return;
    }
    tipTween_ = engine::Tween::Fade(*group, 0.0f, fadeLoadingTipsDuration)
                    .OnComplete(engine::WeakCallback(this, [this, cycle] {
                        if (cycle_ == cycle) FadeInNewTip(cycle);
                    }));
}

void LoadingScreenUI::FadeInNewTip(std::uint64_t cycle) {
    const std::string tip = GetLoadingTips();
    if (engine::Text* t = loadingTipsText.Get()) t->text = tip;
    engine::CanvasGroup* group = loadingTipsCanvasGroup.Get();
    if (group == nullptr) {
        ScheduleNextTip(cycle);
        return;
    }
    tipTween_ = engine::Tween::Fade(*group, 1.0f, fadeLoadingTipsDuration)
                    .OnComplete(engine::WeakCallback(this, [this, cycle] {
                        if (cycle_ == cycle) ScheduleNextTip(cycle);
                    }));
}

void LoadingScreenUI::ScheduleNextTip(std::uint64_t cycle) {
    // Bound to the screen: ends at once while it is off, which ends the cycle.
    engine::StartRoutine(gameObject(), WaitThenChangeTip(changeLoadingTipsDuration, cycle));
}

engine::Routine LoadingScreenUI::WaitThenChangeTip(float seconds, std::uint64_t cycle) {
    co_await engine::WaitSeconds{seconds};
    // The number is compared again after the wait, as a new cycle may have begun meanwhile;
    // without this two chains would change tips side by side.
    if (cycle == cycle_) SetLoadingTips();
}

std::string LoadingScreenUI::GetLoadingTips() {
    const std::vector<std::string>& keys = locTableAndKeys.locKeys;
    if (keys.empty()) {
        engine::Log::Warning("LoadingScreenUI: no loading tips to show");
        currentLoadingTipsString.clear();
        return currentLoadingTipsString;
    }
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    bool anyOther = false;
    // All keys are resolved first because tips are compared by their text: two keys with the same
    // translation count as one tip.
    for (const std::string& key : keys) {
        texts.push_back(LocalizationManager::GetLocString(locTableAndKeys.locTable, key, ""));
        anyOther = anyOther || texts.back() != currentLoadingTipsString;
    }
    // Fewer than two distinct tips: the one there is shows again rather than searching forever.
    if (hasPickedTip_ && !anyOther) return currentLoadingTipsString;
    std::string text;
    // Ends because a different text is known to exist by now: with A, A, B and A showing, it draws
    // until B comes up.
    do {
        text = texts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
    } while (hasPickedTip_ && text == currentLoadingTipsString);
    hasPickedTip_ = true;
    currentLoadingTipsString = text;
    return text;
}

}  // namespace game
