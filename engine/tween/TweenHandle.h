#pragma once
// A handle to one tween. It stays valid to hold after the tween has ended: every call on
// an ended tween does nothing. Setters return the handle so calls can be chained.
#include <cstdint>
#include <functional>

#include "engine/tween/TweenState.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}

    TweenHandle SetEase(Ease ease) const;
    // Seconds before the tween starts; its start values are read when the delay has passed.
    TweenHandle SetDelay(float seconds) const;
    // count < 0 loops forever (and never completes); 0 and 1 play once.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Unscaled tweens count real time and go on at time scale 0.
    TweenHandle SetUpdate(bool unscaled) const;
    // The duration given at creation becomes a speed in units (degrees for turns) per second.
    // A speed of 0 or less is refused (logged): the tween ends there, without a move or a completion.
    TweenHandle SetSpeedBased(bool speedBased = true) const;
    // Raised once, after the last loop; not when the tween is killed or its target destroyed.
    TweenHandle OnComplete(std::function<void()> callback) const;

    // Stops the tween. With complete, it jumps to its end values and raises its completion first.
    void Kill(bool complete = false) const;
    bool IsActive() const;

    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return IsActive(); }

private:
    TweenState* State() const;
    std::uint64_t id_ = 0;
};

}  // namespace engine
