#pragma once
// One running tween as the tween system keeps it. Handles reach it by id.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

// The easing a tween has until SetEase says otherwise: a tween that names no curve moves evenly.
inline constexpr Ease kDefaultEase = Ease::Linear;

struct TweenState {
    std::uint64_t id = 0;
    std::unique_ptr<TweenDriver> driver;
    Ref<Object> target;      // the tween ends silently once this is destroyed
    bool hasTarget = false;  // false for value tweens bound to nothing

    float duration = 0.0f;  // seconds of one loop; units per second when speedBased
    bool speedBased = false;
    float delay = 0.0f;
    int loops = 1;  // negative: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    std::function<void()> onComplete;

    double elapsed = 0.0;  // seconds since the tween was made, delay included
    bool started = false;
    bool finished = false;  // completed or killed; dropped at the next update
};

}  // namespace engine
