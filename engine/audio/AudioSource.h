#pragma once
// A sound emitter on an object: one clip of its own (music, a loop, a pointer sound) that
// plays, pauses and stops, plus any number of overlapping one-shots that leave that clip alone.
// Headless: playback time moves with game time, scaled by pitch; see AudioSystem.
//
// A source switched off (object or component) falls silent, as a real one does.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    static constexpr int kMaxOneShots = 32;  // the oldest one-shot is cut when more overlap

    float pitch = 1.0f;         // playback rate; 0 or less holds the position
    bool loop = false;
    float spatialBlend = 0.0f;  // 0 is a flat (2D) source, 1 a fully positioned (3D) one
    bool mute = false;
    bool playOnActivate = false;
    std::string outputGroup;    // the mixer group it feeds; designer data

    const AudioClip* clip() const { return clip_; }
    // Changing the clip stops what the source was playing.
    void SetClip(const AudioClip* clip);

    float volume() const { return volume_; }
    // Clamped to [0, 1]; a value that is not a number reads as 0.
    void SetVolume(float value);

    bool spatial() const { return spatialBlend > 0.0f; }

    // Plays the clip from its start (nothing without a clip).
    void Play();
    // Stops the clip and rewinds it; one-shots stop too.
    void Stop();
    // Holds the clip where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays a clip once over whatever sounds, at volume × volumeScale; recorded in the AudioLog.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

    // The source's own clip is sounding (not paused, not ended).
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        const AudioClip* clip;
        float remaining;
        std::int64_t startFrame;
    };

    // One frame of playback; false once nothing sounds.
    bool Advance(float dt);
    void Track();

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    std::int64_t startFrame_ = -1;  // a clip started in a frame begins to move in the next one
    std::vector<OneShot> oneShots_;
    bool tracked_ = false;
};

}  // namespace engine
