/*
 * Keeps entries in a vector that grows to kCapacity and is then overwritten as a ring; next_ marks
 * the oldest entry, which is also the next to be replaced.
 */
#include "engine/audio/AudioLog.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioLog& AudioLog::Current() { return AudioSystem::Current().log(); }

void AudioLog::Record(AudioLogEntry entry) {
    ++total_;
    if (entries_.size() < kCapacity) {
        entries_.push_back(std::move(entry));
        return;
    }
    entries_[next_] = std::move(entry);
    next_ = (next_ + 1) % kCapacity;
}

void AudioLog::Clear() {
    entries_.clear();
    next_ = 0;
}

std::vector<AudioLogEntry> AudioLog::Entries() const {
    std::vector<AudioLogEntry> out;
    out.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) out.push_back(entries_[(next_ + i) % entries_.size()]);
    return out;
}

const AudioLogEntry* AudioLog::Last() const {
    if (entries_.empty()) return nullptr;
    // While the vector is filling next_ is 0, giving the last element; when full with next_ at 3,
    // (3 + 256 - 1) % 256 gives slot 2, written last.
    return &entries_[(next_ + entries_.size() - 1) % entries_.size()];
}

int AudioLog::Count(std::string_view clip) const {
    int n = 0;
    for (const AudioLogEntry& e : entries_)
        if (e.clip == clip) ++n;
    return n;
}

}  // namespace engine
