#pragma once
// Something other than an animator that moves on time in the frame's animation phase (cutscene
// players, particle effects, navigation agents). It joins the animation system while it has
// something to play and leaves it when it stops, so an idle one costs nothing per frame.
namespace engine {

class Playback {
public:
    virtual ~Playback() = default;
    // One frame of playback: the frame's game time and real time.
    virtual void AdvancePlayback(float gameDelta, float realDelta) = 0;
};

}  // namespace engine
