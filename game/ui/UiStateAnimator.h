#pragma once
// A headless stand-in for a UI animator: it remembers the state last played and, for the
// transition screen, moves a canvas group's opacity ("Fade In" up to 1, "Fade Out" down to 0).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class UiStateAnimator : public engine::Component {
public:
    static constexpr const char* kFadeIn = "Fade In";
    static constexpr const char* kFadeOut = "Fade Out";

    engine::Ref<engine::CanvasGroup> fadeGroup;  // may be unset: then only the state is kept
    float fadeDuration = 0.5f;
    engine::Event<const std::string&> onStatePlayed;

    // A later state replaces a running one, as a state machine would.
    void Play(const std::string& state);
    const std::string& currentState() const { return state_; }
    int playCount() const { return plays_; }

private:
    std::string state_;
    int plays_ = 0;
    engine::TweenHandle tween_;
};

}  // namespace game
