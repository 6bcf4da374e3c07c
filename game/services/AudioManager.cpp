/*
 * Switches music, fades sources and plays one-shot effects. Fades run as routines that change a
 * source's volume frame by frame, and fades_ records which source each one drives. Both fade
 * methods first call EndFadeOn, so that two routines never work against each other on one source,
 * and then either set the result at once or hand a new routine to StartFade. ChangeMusic builds on
 * the fade-in, and the sound methods all end in the PlaySound overload that takes a source.
 */
#include "game/services/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "game/core/PersistentSingleton.h"

namespace game {
namespace {

// A source's volume cannot pass 1, so a higher target would never be reached and its fade
// would run for ever.
float FadeTarget(float volume) {
    // Tested first because comparisons with NaN are false: it would slip through the range check
    // below and be returned as the target.
    if (std::isnan(volume)) {
        engine::Log::Warning("AudioManager: fade volume is not a number; using 0");
        return 0.0f;
    }
    if (volume < 0.0f || volume > 1.0f) {
        const float clamped = std::clamp(volume, 0.0f, 1.0f);
        engine::Log::Warning("AudioManager: fade volume " + std::to_string(volume) + " is outside 0..1; using " +
                             std::to_string(clamped));
        return clamped;
    }
    return volume;
}

// A fade time of 0 or less means at once (and no division by it).
bool InstantFade(float fadeTime) {
    if (std::isnan(fadeTime) || fadeTime < 0.0f)
        engine::Log::Warning("AudioManager: fade time " + std::to_string(fadeTime) + " is not a duration; fading at once");
    // Written as a negated comparison so that NaN also counts as instant. A plain 0 is accepted
    // without a warning.
    return !(fadeTime > 0.0f);
}

const engine::AudioClip* Pick(const std::vector<const engine::AudioClip*>& clips) {
    if (clips.empty()) {
        engine::Log::Warning("AudioManager: PlayRandomSound was given no clips");
        return nullptr;
    }
    // The upper bound passed is the list's size, so this relies on Range leaving it out: three
    // clips need an index from 0 to 2.
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

void AudioManager::OnCreate() {
    // A rejected copy returns before the hook is set, so the hook stays with the live service.
    if (!ClaimPersistentInstance(Instance, *this)) return;
    ServiceHook<MusicControl>::Set(this);  // scene switches reset the music through it
}

void AudioManager::OnFirstFrame() {
    currentMusic = bgmAudioSource ? bgmAudioSource->clip() : nullptr;
    previousMusic = currentMusic;
}

void AudioManager::OnDestroyed() {
    ServiceHook<MusicControl>::Clear(this);
    // Copies are destroyed too, so the reference is cleared only by its holder; otherwise a
    // departing copy would unset the live service.
    if (Instance.Get() == this) Instance.Reset();
}

void AudioManager::ChangeMusic(const engine::AudioClip* clip, float volume) {
    engine::AudioSource* channel = bgmAudioSource.Get();
    if (channel == nullptr) {
        engine::Log::Warning("AudioManager: no music channel; music not changed");
        return;
    }
    if (channel->clip() == clip) {
        // A paused track (a boss defeat pauses the one it went back to) would otherwise stay
        // silent through every later scene that asks for it.
        if (channel->isPaused()) channel->UnPause();
        return;
    }
    // Remembered before SetClip overwrites it. Because PlayPreviousMusic also comes through here,
    // calling it repeatedly alternates two tracks: after A then B it returns to A and remembers B.
    previousMusic = channel->clip();
    channel->Stop();
    channel->SetClip(clip);
    FadeInMusic(channel, kMusicChangeFadeTime, volume);
}

void AudioManager::PlayPreviousMusic() {
    if (previousMusic != nullptr) ChangeMusic(previousMusic, 1.0f);
}

void AudioManager::PauseMusic(bool pause) {
    engine::AudioSource* channel = bgmAudioSource.Get();
    if (channel == nullptr) return;
    if (pause) {
        channel->Pause();
    } else {
        channel->UnPause();
    }
}

void AudioManager::ResetMusic() {
    engine::AudioSource* channel = bgmAudioSource.Get();
    if (channel == nullptr) return;
    channel->Stop();
    channel->Play();
}

void AudioManager::FadeInMusic(engine::AudioSource* source, float fadeTime, float volume) {
    if (source == nullptr) {
        engine::Log::Warning("AudioManager: FadeInMusic without a source");
        return;
    }
    const float target = FadeTarget(volume);
    // The old fade has to end before the volume is set, or its routine would go on changing it.
    // Its restore volume is ignored, since the new target takes its place.
    EndFadeOn(*source);
    source->SetVolume(0.0f);
    source->Play();
    if (InstantFade(fadeTime)) {
        source->SetVolume(target);
        return;
    }
    StartFade(*source, FadeIn(source, fadeTime, target), -1.0f);
}

void AudioManager::FadeOutMusic(engine::AudioSource* source, float fadeTime) {
    if (source == nullptr) {
        engine::Log::Warning("AudioManager: FadeOutMusic without a source");
        return;
    }
    const float cutShort = EndFadeOn(*source);
    // Suppose a fade-out from 0.8 is cut short at 0.3 by another: EndFadeOn returns 0.8, and that
    // is restored, not 0.3. When no fade-out was running it returns a negative number and the
    // present volume is used.
    const float restore = cutShort >= 0.0f ? cutShort : source->volume();
    if (InstantFade(fadeTime)) {
        source->Stop();
        source->SetVolume(restore);
        return;
    }
    StartFade(*source, FadeOut(source, fadeTime, restore), restore);
}

// The source is looked up again after each wait because it may be destroyed between frames. A step
// can overshoot, so the exact target is set once the volume is no longer below it. At a fade time
// of 1 s, a target of 0.5 takes about 2.5 s.
engine::Routine AudioManager::FadeIn(engine::Ref<engine::AudioSource> source, float fadeTime, float target) {
    for (;;) {
        engine::AudioSource* s = source.Get();
        if (s == nullptr) co_return;
        if (!(s->volume() < target)) {
            s->SetVolume(target);
            co_return;
        }
        s->SetVolume(s->volume() + kFadeStepFactor * engine::Time::deltaTime / fadeTime);
        co_await engine::NextFrame{};
    }
}

engine::Routine AudioManager::FadeOut(engine::Ref<engine::AudioSource> source, float fadeTime, float restoreVolume) {
    engine::AudioSource* s = source.Get();
    if (s == nullptr) co_return;
    const float startVolume = s->volume();
    for (;;) {
        s = source.Get();
        if (s == nullptr) co_return;
        if (!(s->volume() > 0.0f)) {
            s->Stop();
            s->SetVolume(restoreVolume);
            co_return;
        }
        // The step is a share of the starting volume, so the fade lasts about fadeTime however
        // loud the source was: from 0.8 over 2 s, a frame of 0.1 s takes off 0.04, which makes
        // about 20 frames.
        s->SetVolume(s->volume() - startVolume * engine::Time::deltaTime / fadeTime);
        co_await engine::NextFrame{};
    }
}

// Also sweeps out finished fades of other sources, which keeps fades_ from growing. That test
// comes first, so a fade that ran to its end gives no restore volume; it has already put the
// volume back itself.
float AudioManager::EndFadeOn(const engine::AudioSource& source) {
    float restore = -1.0f;
    std::erase_if(fades_, [&](const Fade& fade) {
        if (!engine::IsRoutineRunning(fade.routine)) return true;
        if (fade.source != &source) return false;
        engine::StopRoutine(fade.routine);
        restore = std::max(restore, fade.restoreVolume);
        return true;
    });
    return restore;
}

void AudioManager::StartFade(engine::AudioSource& source, engine::Routine routine, float restoreVolume) {
    engine::RoutineHandle handle = engine::StartRoutine(*this, std::move(routine));
    // A routine already over when StartRoutine returns is not recorded, as there is nothing left
    // to stop.
    if (handle && engine::IsRoutineRunning(handle)) fades_.push_back({handle, &source, restoreVolume});
}

int AudioManager::RunningFades() const {
    // Finished fades stay in the list until the next EndFadeOn, so its size alone could be too
    // high.
    return static_cast<int>(std::count_if(fades_.begin(), fades_.end(),
                                          [](const Fade& f) { return engine::IsRoutineRunning(f.routine); }));
}

void AudioManager::PlaySound(const engine::AudioClip* clip) { PlaySound(clip, audioSource.Get()); }

void AudioManager::PlaySound(const engine::AudioClip* clip, engine::AudioSource* source) {
    // Checked before the source because the warning below reads the clip's name. It also quietly
    // absorbs the null that Pick returns for an empty list.
    if (clip == nullptr) return;
    if (source == nullptr) {
        engine::Log::Warning("AudioManager: no source to play \"" + clip->name + "\" on");
        return;
    }
    source->PlayOneShot(clip);
}

void AudioManager::PlayButtonSound() { PlaySound(buttonSfx); }

void AudioManager::PlayRandomSound(const std::vector<const engine::AudioClip*>& clips) {
    PlayRandomSound(clips, audioSource.Get());
}

void AudioManager::PlayRandomSound(const std::vector<const engine::AudioClip*>& clips, engine::AudioSource* source) {
    PlaySound(Pick(clips), source);
}

}  // namespace game
