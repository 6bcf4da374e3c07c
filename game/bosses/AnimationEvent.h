#pragma once
// The relay on a boss model that its clips call by name: camera shakes, sounds, switching the
// model off and designer-bound events by id. Each boss adds a subclass whose handlers forward
// to its controller, so a throw leaves the hand at the right frame of the animation.
//
// Clip handler names: "InvokeAnimationEvent" (text), "CamShake" (number), "CamShakeString"
// (text), "PlaySound" (the clip, by name), "Play3DSound" (the clip, by name, and an optional
// number: its volume scale), "DisableGO".
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/bosses/AnimationEventEntry.h"

namespace game::Velkarino {

class AnimationEvent : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::AudioSource> audioSource3D;  // may be empty
    std::vector<AnimationEventEntry> animationEventEntries;

    // Raises every entry whose id is exactly animEventId, in order; a failing one is logged
    // and the rest still run.
    void InvokeAnimationEvent(const std::string& animEventId);
    // The value is the shake's intensity, amplitude and duration alike.
    void CamShake(float value);
    // The text is read as a number whatever the machine's locale ("0.5"); anything else is
    // logged and shakes nothing.
    void CamShakeString(const std::string& value);
    // Once on the shared flat effects source.
    void PlaySound(const engine::AudioClip* audioClip);
    // Once on the positioned source; nothing without one.
    void Play3DSound(const engine::AudioClip* audioClip);
    void Play3DSound(const engine::AudioClip* audioClip, float volume);
    // Switches the relay's own object off.
    void DisableGO();

    const engine::AnimationEventTable& AnimationEvents() const override;

protected:
    // The clip an event names; null (logged) when there is no clip of that name.
    static const engine::AudioClip* ClipOf(const engine::ClipEvent& event);

private:
    void PlaySoundEvent(const engine::ClipEvent& event);
    void Play3DSoundEvent(const engine::ClipEvent& event);
};

}  // namespace game::Velkarino
