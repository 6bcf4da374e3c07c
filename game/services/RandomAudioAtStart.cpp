/*
 * Finds the audio source once at creation, then draws and plays a clip at each switch-on.
 */
#include "game/services/RandomAudioAtStart.h"

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"

namespace game {

void RandomAudioAtStart::OnCreate() { audioSource = GetComponent<engine::AudioSource>(); }

void RandomAudioAtStart::OnActivated() {
    // An empty list has no index to draw, so it ends here without a log line.
    if (sfxs.empty()) return;
    engine::AudioSource* source = audioSource.Get();
    if (source == nullptr) {
        engine::Log::Warning("RandomAudioAtStart on \"" + gameObject().name + "\" has no audio source");
        return;
    }
    // The list size is the excluded upper end: three clips give 0 to 2.
    source->PlayOneShot(sfxs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sfxs.size())))]);
}

}  // namespace game
