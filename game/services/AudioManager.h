#pragma once
// The game's music and sound-effect service: one persistent object with a music channel that
// changes tracks with a linear fade-in and remembers the track it replaced, and a shared flat
// effects source on which one-shots overlap. Callers with a positioned source of their own can
// have effects played on it.
//
// Loudness is not set here: the player's volumes drive the mixer (the settings service), and
// sources, clips, looping and mixer groups are designer data.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/core/ServiceHooks.h"

namespace game {

class AudioManager : public engine::Component, public MusicControl {
public:
    // A change of music always fades in over this fade time.
    static constexpr float kMusicChangeFadeTime = 1.0f;
    // A fade-in raises the volume by this much per second of fade time: a fade of fade time
    // 1 s to volume 1 takes 5 s.
    static constexpr float kFadeStepFactor = 0.2f;

    // The first live service; later copies destroy themselves.
    static inline engine::Ref<AudioManager> Instance;

    engine::Ref<engine::AudioSource> bgmAudioSource;  // the music channel; its clip is the music that plays
    engine::Ref<engine::AudioSource> audioSource;     // the shared flat effects source
    const engine::AudioClip* buttonSfx = nullptr;
    const engine::AudioClip* currentMusic = nullptr;   // the music channel's clip at the first frame
    const engine::AudioClip* previousMusic = nullptr;  // what played before the last change of music

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // Switches the music to clip, fading in to volume. The clip already on the channel is left
    // alone (no restart, no fade), but goes on where it stopped if it was paused.
    void ChangeMusic(const engine::AudioClip* clip, float volume);
    // Back to the track before the last change, at volume 1.
    void PlayPreviousMusic();
    // True holds the music where it is; false goes on from there.
    void PauseMusic(bool pause);
    // Plays the music again from its start at its present volume, without a fade.
    void ResetMusic() override;
    // Starts source at volume 0 and raises it to volume (clamped to 0..1) by 0.2 × frame time / fadeTime
    // each frame; a fade time of 0 or less sets the volume at once. Ends a fade running on source.
    void FadeInMusic(engine::AudioSource* source, float fadeTime, float volume);
    // Lowers source's volume to 0 over fadeTime, stops it and gives it back its former volume;
    // a fade time of 0 or less stops it at once. Ends a fade running on source (a fade-out cut
    // short still gives back the volume from before it).
    void FadeOutMusic(engine::AudioSource* source, float fadeTime);

    void PlaySound(const engine::AudioClip* clip);
    void PlaySound(const engine::AudioClip* clip, engine::AudioSource* source);
    void PlayButtonSound();
    // One clip of the list, drawn uniformly; an empty list plays nothing.
    void PlayRandomSound(const std::vector<const engine::AudioClip*>& clips);
    void PlayRandomSound(const std::vector<const engine::AudioClip*>& clips, engine::AudioSource* source);

    // Fades still running (at most one a source).
    int RunningFades() const;

private:
    struct Fade {
        engine::RoutineHandle routine;
        engine::AudioSource* source;  // compared only, never reached through
        float restoreVolume;          // what a fade-out gives the source back; negative for a fade-in
    };

    engine::Routine FadeIn(engine::Ref<engine::AudioSource> source, float fadeTime, float target);
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float fadeTime, float restoreVolume);
    // A new fade or change of music on a source ends the fade already running on it (a fade-out
    // left running would pull a new track back down every frame). Returns the volume that an
    // ended fade-out was to give back, or a negative number.
    float EndFadeOn(const engine::AudioSource& source);
    void StartFade(engine::AudioSource& source, engine::Routine routine, float restoreVolume);

    std::vector<Fade> fades_;
};

}  // namespace game
