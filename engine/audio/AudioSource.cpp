/*
 * Runs one source as a state machine (stopped, playing, paused) beside a list of one-shots that
 * each count down their remaining time. Play, UnPause and PlayOneShot register the source with the
 * audio system through Track, and the system then calls Advance once per frame. When Advance
 * returns false the system drops the source and clears tracked_, so a later start registers it
 * again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/support/Time.h"

namespace engine {

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip == clip_) return;
    if (state_ != State::Stopped) {
        state_ = State::Stopped;
        time_ = 0.0f;
    }
    clip_ = clip;
}

void AudioSource::SetVolume(float value) { volume_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (clip_ == nullptr) {
        state_ = State::Stopped;
        time_ = 0.0f;
        return;
    }
    state_ = State::Playing;
    time_ = 0.0f;
    startFrame_ = Time::frameCount;
    Track();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // A paused source without one-shots is dropped at the next Advance, so it has to register
    // again to move on.
    Track();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (clip == nullptr) return;
    const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    AudioSystem& system = AudioSystem::Current();
    // The entry is written for a muted source too. The scale has no upper bound, so the logged
    // volume can exceed 1.
    system.log().Record({clip->name, gameObject().name, volume_ * scale, Time::frameCount, spatial(), mute});
    if (static_cast<int>(oneShots_.size()) >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back({clip, clip->length, Time::frameCount});
    Track();
}

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    if (clip_ != nullptr) seconds = std::min(seconds, clip_->length);
    time_ = seconds;
}

void AudioSource::OnActivated() {
    if (playOnActivate) Play();
}

void AudioSource::OnDeactivated() { Stop(); }

void AudioSource::Track() {
    if (tracked_) return;
    tracked_ = true;
    AudioSystem::Current().Track(*this);
}

bool AudioSource::Advance(float dt) {
    const float step = dt * std::max(0.0f, pitch);
    const std::int64_t frame = Time::frameCount;
    // A clip started in this frame has not sounded for the elapsed time yet; moving it now would
    // cut a frame off its length.
    if (state_ == State::Playing && startFrame_ != frame) {
        if (clip_ == nullptr) {
            Stop();
        } else {
            time_ += step;
            // A hair of slack so a clip of n frames' length ends on its n-th frame despite rounding.
            if (time_ + 1e-5f >= clip_->length) {
                if (loop) {
                    // The overshoot is kept so that loops do not drift: a 1 s clip at 1.25 s goes
                    // on from 0.25 s.
                    time_ = std::fmod(time_, clip_->length);
                    // At 0.999995 s of a 1 s clip the slack brings us here but fmod changes
                    // nothing, so the position is set to the start by hand.
                    if (time_ + 1e-5f >= clip_->length) time_ = 0.0f;
                } else {
                    state_ = State::Stopped;
                    time_ = 0.0f;
                }
            }
        }
    }
    for (OneShot& shot : oneShots_)
        if (shot.startFrame != frame) shot.remaining -= step;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.remaining <= 1e-5f; });
    return state_ == State::Playing || !oneShots_.empty();
}

}  // namespace engine
