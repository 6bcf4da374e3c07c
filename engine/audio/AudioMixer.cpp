/*
 * Holds float parameters by name; ExposeParameter adds them, and SetFloat and GetFloat work only
 * on names already there.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/support/Log.h"

namespace engine {

void AudioMixer::ExposeParameter(std::string_view parameter, float value) {
    if (parameter.empty()) return;
    // try_emplace leaves an existing entry alone, so exposing a name again does not undo an
    // earlier SetFloat. Replacing a non-finite start with 0 here, and refusing one in SetFloat,
    // keeps every stored value finite.
    parameters_.try_emplace(std::string(parameter), std::isfinite(value) ? value : 0.0f);
}

bool AudioMixer::HasParameter(std::string_view parameter) const { return parameters_.find(parameter) != parameters_.end(); }

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    if (!std::isfinite(value)) {
        Log::Warning("mixer \"" + name + "\": " + std::string(parameter) + " cannot be set to " + std::to_string(value));
        return false;
    }
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    value = it->second;
    return true;
}

}  // namespace engine
