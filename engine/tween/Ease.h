#pragma once
// Easing curves: progress in [0, 1] to eased progress. Every curve gives exactly 0 at 0
// and 1 at 1; Back and Elastic overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kLastEase = Ease::InOutBounce;

// Eased progress; t is clamped to [0, 1] first.
float EaseValue(Ease ease, float t);

}  // namespace engine
