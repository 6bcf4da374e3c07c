/*
 * Keeps one table for the whole process from clip name to clip, filled by Define and, for names
 * not yet known, by Get. Each clip sits in its own heap object and nothing here erases one, so
 * pointers handed out survive later insertions.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/support/Log.h"

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Table() {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> table;
    return table;
}

float CheckedLength(std::string_view name, float length) {
    if (std::isfinite(length) && length > 0.0f) return length;
    Log::Warning("audio clip \"" + std::string(name) + "\": length " + std::to_string(length) +
                 " is not a positive number; using " + std::to_string(AudioClips::kDefaultLength) + " s");
    return AudioClips::kDefaultLength;
}

// The name must not be in the table yet, which both callers check first: emplace would keep the
// old entry, and the pointer returned would be to a destroyed clip.
AudioClip* Insert(std::string_view name, float length) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::string(name);
    clip->length = length;
    AudioClip* raw = clip.get();
    Table().emplace(std::string(name), std::move(clip));
    return raw;
}

}  // namespace

const AudioClip* AudioClips::Define(std::string_view name, float length) {
    if (name.empty()) {
        Log::Warning("audio clip without a name was not defined");
        return nullptr;
    }
    const float checked = CheckedLength(name, length);
    auto it = Table().find(name);
    if (it != Table().end()) {
        // The length changes in place, so holders of the pointer see the new value.
        it->second->length = checked;
        return it->second.get();
    }
    return Insert(name, checked);
}

const AudioClip* AudioClips::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    if (const AudioClip* known = Find(name)) return known;
    Log::Info("audio clip \"" + std::string(name) + "\" has no length; using " + std::to_string(kDefaultLength) + " s");
    // Storing the clip makes the next Get find it, so the message appears once per name.
    return Insert(name, kDefaultLength);
}

const AudioClip* AudioClips::Find(std::string_view name) {
    auto it = Table().find(name);
    return it != Table().end() ? it->second.get() : nullptr;
}

}  // namespace engine
