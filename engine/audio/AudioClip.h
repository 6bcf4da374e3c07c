#pragma once
// Sound assets. A clip is a named length of sound; clips live for the whole run and are
// shared by pointer, so "no clip" is a null pointer and two uses of a name are the same clip.
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds at pitch 1
};

// The table of every clip of the run. Pointers it returns stay valid until the program ends.
class AudioClips {
public:
    static constexpr float kDefaultLength = 1.0f;

    // Adds the clip, or sets the length of the one already known. A length that is not a
    // positive number is logged and replaced by the default.
    static const AudioClip* Define(std::string_view name, float length);
    // The clip of that name; a name never defined gets the default length (logged once).
    // An empty name means no clip: null.
    static const AudioClip* Get(std::string_view name);
    // The clip of that name, or null when it was never defined.
    static const AudioClip* Find(std::string_view name);
};

}  // namespace engine
