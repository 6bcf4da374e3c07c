#pragma once
// A mixer with named float parameters (group volumes in decibels, as the designer exposes them).
// Only exposed parameters can be set; any other name is ignored.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class AudioMixer {
public:
    explicit AudioMixer(std::string mixerName = "Mixer") : name(std::move(mixerName)) {}

    std::string name;

    // Makes the parameter settable by name, starting at value (an existing one keeps its value).
    void ExposeParameter(std::string_view parameter, float value = 0.0f);
    bool HasParameter(std::string_view parameter) const;

    // False, and nothing changes, for a name that is not exposed or a value that is not a number.
    bool SetFloat(std::string_view parameter, float value);
    // False, leaving value as it was, for a name that is not exposed.
    bool GetFloat(std::string_view parameter, float& value) const;

private:
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace engine
