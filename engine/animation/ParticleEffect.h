#pragma once
// A particle effect (blood, dust, sparks) as observable playback: it plays for `duration`
// seconds of game time and ends, or starts over while `loop` is set. It plays each time its
// object is switched on (unless told not to) and stops when switched off, so an effect object
// shown on a hit plays once per showing.
#include <string>

#include "engine/animation/Playback.h"
#include "engine/core/Component.h"

namespace engine {

class ParticleEffect : public Component, public Playback {
public:
    float duration = 1.0f;  // seconds of game time; 0 or less ends at the next animation step
    bool loop = false;      // a looping effect plays until stopped
    bool playOnActivation = true;

    // Starts from the beginning, also while playing. Refused (logged) while switched off.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the current run (the current cycle when looping).
    float time() const { return time_; }
    // How many times it has started: a count tests and front ends can watch.
    int playCount() const { return playCount_; }

    void OnActivated() override;
    void OnDeactivated() override;
    void AdvancePlayback(float gameDelta, float realDelta) override;

private:
    float Length() const;

    bool playing_ = false;
    float time_ = 0.0f;
    int playCount_ = 0;
    bool warnedInactive_ = false;
};

}  // namespace engine
