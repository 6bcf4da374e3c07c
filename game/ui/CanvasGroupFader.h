#pragma once
// Fades a canvas group when a clip of the animator on its object says so: the clip event
// "FadeCanvasGroup" with the alpha to reach as its float. The transition screen's "Fade In"
// and "Fade Out" clips drive its cover this way.
#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class CanvasGroupFader : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* kFadeEvent = "FadeCanvasGroup";

    engine::Ref<engine::CanvasGroup> group;
    float fadeDuration = 0.5f;  // seconds of game time

    // A later fade replaces a running one.
    void FadeCanvasGroup(float alpha);

    const engine::AnimationEventTable& AnimationEvents() const override;

private:
    engine::TweenHandle tween_;
};

}  // namespace game
