#pragma once
// The audio service's operations for designers to bind to scene and animation events.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class CustomEvent : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;  // the positioned source Play3DSound uses

    void PlaySound(const engine::AudioClip* clip);
    void Play3DSound(const engine::AudioClip* clip);
    void ChangeMusic(const engine::AudioClip* clip);
    void PlayPreviousMusic();
    // Removes that component from its object; the object stays.
    void DestroyComponent(engine::Component* component);
};

}  // namespace game
