#pragma once
// Headless playback: advances every sounding source once per frame (in the animation phase)
// and keeps the world's one-shot log and mixers. There is no device; a source's time moves
// with game time and a clip that does not loop ends after its length.
//
// Added to the world on first use; only sources that are sounding are visited.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

class AudioSystem : public WorldSystem {
public:
    // The current world's audio system, added to it when it has none yet.
    static AudioSystem& Current();

    void Animate() override;

    // A source that started sounding; it is visited until it falls silent or goes.
    void Track(AudioSource& source);
    std::size_t trackedCount() const { return tracked_.size(); }

    AudioLog& log() { return log_; }
    // The world's mixer of that name, made empty on first request; it lives as long as the world.
    AudioMixer& Mixer(std::string_view name);

private:
    std::vector<Ref<AudioSource>> tracked_;
    AudioLog log_;
    std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> mixers_;
};

}  // namespace engine
