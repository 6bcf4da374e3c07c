/*
 * Stores the state and counts the play first, then swaps the running fade for a new one, and tells
 * listeners last.
 */
#include "game/ui/UiStateAnimator.h"

#include "engine/tween/Tween.h"

namespace game {

void UiStateAnimator::Play(const std::string& state) {
    state_ = state;
    ++plays_;
    if (engine::CanvasGroup* group = fadeGroup.Get(); group != nullptr && (state == kFadeIn || state == kFadeOut)) {
        tween_.Kill();
        tween_ = engine::Tween::Fade(*group, state == kFadeIn ? 1.0f : 0.0f, fadeDuration);
    }
    onStatePlayed.Invoke(state_);
}

}  // namespace game
