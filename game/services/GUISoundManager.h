#pragma once
// Pointer sounds of UI controls, bound in scenes to their pointer events. Each sound becomes
// the clip of the source on this object, so a new one cuts off the one before.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class GUISoundManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> GUIAudioSource;  // found on this object at the first frame
    const engine::AudioClip* buttonEnter = nullptr;
    const engine::AudioClip* buttonDown = nullptr;
    const engine::AudioClip* buttonUp = nullptr;
    // Slider sounds are kept for the designers; nothing plays them.
    const engine::AudioClip* sliderEnter = nullptr;
    const engine::AudioClip* sliderDown = nullptr;
    const engine::AudioClip* sliderUp = nullptr;
    const engine::AudioClip* sliderValueChange = nullptr;

    void OnFirstFrame() override;

    void PlayButtonOver();
    void PlayButtonDown();
    void PlayButtonUp();
    void PlayAudioClip(const engine::AudioClip* clip);
};

}  // namespace game
