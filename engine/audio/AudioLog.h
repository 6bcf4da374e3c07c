#pragma once
// What one-shot sounds played, so tests and the app can see it. Keeps the last kCapacity
// entries, oldest first; older ones drop off.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioLogEntry {
    std::string clip;     // clip name
    std::string source;   // name of the object whose source played it
    float volume = 0.0f;  // the source's volume times the one-shot's scale
    std::int64_t frame = 0;
    bool spatial = false;
    bool muted = false;
};

class AudioLog {
public:
    static constexpr std::size_t kCapacity = 256;

    // The current world's log.
    static AudioLog& Current();

    void Record(AudioLogEntry entry);
    void Clear();

    std::vector<AudioLogEntry> Entries() const;  // oldest first
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const AudioLogEntry* Last() const;
    // How many of the kept entries played that clip.
    int Count(std::string_view clip) const;
    // Every entry ever recorded, the dropped ones included.
    std::int64_t totalRecorded() const { return total_; }

private:
    std::vector<AudioLogEntry> entries_;
    std::size_t next_ = 0;  // where the next entry goes once the ring is full
    std::int64_t total_ = 0;
};

}  // namespace engine
