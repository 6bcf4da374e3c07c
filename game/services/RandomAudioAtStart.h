#pragma once
// Plays one clip of its list, drawn at random, every time its object is switched on
// (so a pooled object sounds each time it is taken from its pool).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class RandomAudioAtStart : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;  // found on this object at creation
    std::vector<const engine::AudioClip*> sfxs;

    void OnCreate() override;
    void OnActivated() override;
};

}  // namespace game
