#pragma once
// What a tween changes: its start values, read when it starts playing, and how a point
// of the way is written to the target.
namespace engine {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start values; called once, when the delay has passed (or on a completing kill).
    virtual void Begin() {}
    // Writes the value at eased progress k: 0 is the start, 1 the end (Back and Elastic go beyond).
    virtual void Apply(float k) = 0;
    // Length of the way from the start values to the end, for speed-based tweens.
    virtual float Distance() const { return 0.0f; }
};

}  // namespace engine
