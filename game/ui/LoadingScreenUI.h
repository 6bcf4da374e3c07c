#pragma once
// The loading screen shown while GameManager switches content scenes: a bar and a percentage
// from the switch's two operations, and a localized tip that fades out, changes and fades in.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/LocalizationReferences.h"

namespace game {

class LoadingScreenUI : public engine::Component {
public:
    LocTableAndKeys locTableAndKeys;
    engine::Ref<engine::Text> loadingTipsText;
    engine::Ref<engine::Text> loadingProgressText;
    engine::Ref<engine::CanvasGroup> loadingTipsCanvasGroup;
    engine::Ref<engine::Slider> loadingSlider;  // range 0 to 100
    std::string currentLoadingTipsString;
    float fadeLoadingTipsDuration = 0.5f;
    float changeLoadingTipsDuration = 3.0f;

    void OnActivated() override;
    void Tick() override;

    // One tip change: fade out, new tip, fade in, then wait and change again.
    void SetLoadingTips();
    // The next tip, never the one shown now while another exists.
    std::string GetLoadingTips();

    // 0..100 from the running switch (0 for an operation that is absent).
    static float SwitchProgress();

private:
    void FadeInNewTip(std::uint64_t cycle);
    void ScheduleNextTip(std::uint64_t cycle);
    engine::Routine WaitThenChangeTip(float seconds, std::uint64_t cycle);

    // Each switch-on starts a new cycle; callbacks of an older one are dropped.
    std::uint64_t cycle_ = 0;
    engine::TweenHandle tipTween_;
    bool reportedNoGameManager_ = false;
    bool hasPickedTip_ = false;  // before the first pick any text is taken, even an empty one
};

}  // namespace game
