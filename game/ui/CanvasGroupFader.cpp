/*
 * Turns the alpha carried by a clip event into a tween on the group, held in one handle so that a
 * new fade kills the one before it.
 */
#include "game/ui/CanvasGroupFader.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"

namespace game {

void CanvasGroupFader::FadeCanvasGroup(float alpha) {
    engine::CanvasGroup* target = group.Get();
    // NaN is refused here, since clamp would not bring it into range.
    if (target == nullptr || !std::isfinite(alpha)) return;
    tween_.Kill();
    tween_ = engine::Tween::Fade(*target, std::clamp(alpha, 0.0f, 1.0f), fadeDuration);
}

const engine::AnimationEventTable& CanvasGroupFader::AnimationEvents() const {
    static const auto table = engine::AnimationEventTable::Of<CanvasGroupFader>({
        {kFadeEvent, &CanvasGroupFader::FadeCanvasGroup},
    });
    return table;
}

}  // namespace game
