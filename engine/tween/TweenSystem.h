#pragma once
// Advances every tween in the frame's tween phase. Tween:: functions add it to the world
// on first use when it is missing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenState.h"

namespace engine {

class TweenSystem : public WorldSystem {
public:
    // The world's tween system, added when it has none yet.
    static TweenSystem& Of(World& world);

    // Starts a tween; it first moves at the next tween update.
    TweenState& Add(std::unique_ptr<TweenDriver> driver, Object* target, float duration);
    // Null once the tween has completed or been killed.
    TweenState* Find(std::uint64_t id);

    // A completing kill jumps to the end values and raises the completion, unless the target is gone.
    void Kill(TweenState& tween, bool complete);
    // Kills every tween bound to this object; returns how many.
    int KillTweensOf(const Object& target, bool complete);

    std::size_t ActiveCount() const;

    void UpdateTweens() override;

private:
    static bool TargetGone(const TweenState& tween);
    void Start(TweenState& tween);
    // Writes the value for `played` seconds past the delay; true when the last loop has ended.
    bool Advance(TweenState& tween, double played);
    void Apply(TweenState& tween, float progress);
    void Complete(TweenState& tween);

    std::vector<std::unique_ptr<TweenState>> tweens_;
    bool updating_ = false;
};

}  // namespace engine
