/*
 * Advances the tracked sources once per Animate and compacts the list in the same pass, keeping
 * those that still sound.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/support/Time.h"

namespace engine {

AudioSystem& AudioSystem::Current() {
    World& world = World::Current();
    if (auto* system = world.GetSystem<AudioSystem>()) return *system;
    return *world.AddSystem(std::make_unique<AudioSystem>());
}

void AudioSystem::Track(AudioSource& source) { tracked_.push_back(&source); }

void AudioSystem::Animate() {
    // Sources started during this pass join at the next frame; Advance may start others.
    const std::size_t n = tracked_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Access is by index because a source tracked during the pass may make the vector
        // reallocate.
        AudioSource* source = tracked_[i].Get();
        if (source == nullptr) continue;
        if (source->Advance(Time::deltaTime)) {
            tracked_[kept++] = tracked_[i];
        } else {
            // Without this the source's own Track would return early and its next start would
            // never be advanced.
            source->tracked_ = false;
        }
    }
    // With A, B, C and B silent, A and C now fill slots 0 and 1, and slot 2 is erased. Sources
    // added during the pass sit from n on and stay.
    tracked_.erase(tracked_.begin() + static_cast<std::ptrdiff_t>(kept), tracked_.begin() + static_cast<std::ptrdiff_t>(n));
}

AudioMixer& AudioSystem::Mixer(std::string_view name) {
    auto it = mixers_.find(name);
    if (it == mixers_.end()) it = mixers_.emplace(std::string(name), std::make_unique<AudioMixer>(std::string(name))).first;
    return *it->second;
}

}  // namespace engine
