/*
 * Carries out what a boss model's animation clips ask for by name. Handlers taking plain values
 * are called directly, while the two sound handlers first pass through wrappers that look up the
 * clip named in the event. A missing clip, a missing audio service or an unreadable number is
 * logged and the request dropped, so the animation carries on.
 */
#include "game/bosses/AnimationEvent.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"
#include "game/services/AudioManager.h"
#include "game/services/CameraShaker.h"

namespace game::Velkarino {

using engine::Log;

namespace {

// Invariant reading: from_chars ignores the locale, so "0.5" is a half under a decimal comma too.
bool ParseNumber(std::string_view text, float& out) {
    const auto notSpace = [](char c) { return c != ' ' && c != '\t'; };
    while (!text.empty() && !notSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && !notSpace(text.back())) text.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so "+0.5" would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be the end of the text, so "0.5s" is refused rather than read as 0.5.
    // from_chars also accepts "inf" and "nan", which the last test turns away. On failure out
    // keeps its old value.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

}  // namespace

void AnimationEvent::InvokeAnimationEvent(const std::string& animEventId) {
    // An index rather than an iterator, because a listener that adds entries may reallocate the
    // vector. The size is read again each round, so entries appended during the pass are reached
    // in it.
    for (std::size_t i = 0; i < animationEventEntries.size(); ++i) {
        engine::Guarded("animation event entry \"" + animEventId + "\" of \"" + gameObject().name + "\"", [&] {
            // A listener may change the entries; the index is checked again each time.
            if (i >= animationEventEntries.size()) return;
            const AnimationEventEntry& entry = animationEventEntries[i];
            if (entry.animationEventId != animEventId || entry.eventAction.ListenerCount() == 0) return;
            const engine::Event<> action = entry.eventAction;  // the entry may go during the raise
            action.Invoke();
        });
    }
}

void AnimationEvent::CamShake(float value) { ShakeCamera(value, value, value); }

void AnimationEvent::CamShakeString(const std::string& value) {
    float parsed = 0.0f;
    if (!ParseNumber(value, parsed)) {
        Log::Error("CamShakeString on \"" + gameObject().name + "\": \"" + value + "\" is not a number; nothing shakes");
        return;
    }
    CamShake(parsed);
}

void AnimationEvent::PlaySound(const engine::AudioClip* audioClip) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(audioClip);
    else Log::Warning("AnimationEvent on \"" + gameObject().name + "\": no audio service for a sound");
}

void AnimationEvent::Play3DSound(const engine::AudioClip* audioClip) { Play3DSound(audioClip, 1.0f); }

// Unlike PlaySound, this stays silent without logging when there is no source, since audioSource3D
// is allowed to be empty.
void AnimationEvent::Play3DSound(const engine::AudioClip* audioClip, float volume) {
    if (engine::AudioSource* source = audioSource3D.Get()) source->PlayOneShot(audioClip, volume);
}

void AnimationEvent::DisableGO() { gameObject().SetActive(false); }

const engine::AudioClip* AnimationEvent::ClipOf(const engine::ClipEvent& event) {
    const engine::AudioClip* clip = engine::AudioClips::Find(event.objectReferenceParameter);
    if (clip == nullptr)
        Log::Warning("clip event \"" + event.function + "\": no sound clip named \"" + event.objectReferenceParameter + "\"");
    return clip;
}

void AnimationEvent::PlaySoundEvent(const engine::ClipEvent& event) {
    if (const engine::AudioClip* clip = ClipOf(event)) PlaySound(clip);
}

void AnimationEvent::Play3DSoundEvent(const engine::ClipEvent& event) {
    const engine::AudioClip* clip = ClipOf(event);
    if (clip == nullptr) return;
    // The flag tells an explicit volume of 0 from an absent one, which plays at scale 1.
    if (event.hasFloatParameter) Play3DSound(clip, event.floatParameter);
    else Play3DSound(clip);
}

const engine::AnimationEventTable& AnimationEvent::AnimationEvents() const {
    // Built on the first call and then shared by the instances, which works because it holds
    // member pointers and no object. The strings are the names clips use, so renaming a method
    // must leave them as they are.
    static const auto table = engine::AnimationEventTable::Of<AnimationEvent>({
        {"InvokeAnimationEvent", &AnimationEvent::InvokeAnimationEvent},
        {"CamShake", &AnimationEvent::CamShake},
        {"CamShakeString", &AnimationEvent::CamShakeString},
        {"PlaySound", &AnimationEvent::PlaySoundEvent},
        {"Play3DSound", &AnimationEvent::Play3DSoundEvent},
        {"DisableGO", &AnimationEvent::DisableGO},
    });
    return table;
}

}  // namespace game::Velkarino
