/*
 * Keeps one program-wide lookup function that Set replaces and Resolve calls, falling back to the
 * caller's literal when no usable text results.
 */
#include "game/core/records/LocLookup.h"

#include <exception>
#include <utility>

#include "engine/support/Log.h"

namespace game {
namespace {
LocLookup::Function& Slot() {
    // Built on first use, so a Set call during another file's static initialization still finds it
    // constructed.
    static LocLookup::Function lookup;
    return lookup;
}
}  // namespace

void LocLookup::Set(Function lookup) { Slot() = std::move(lookup); }

bool LocLookup::IsSet() { return static_cast<bool>(Slot()); }

std::string LocLookup::Resolve(const LocText& text, const std::string& fallback) {
    // Calling an empty std::function throws, so without the Slot() test each early request would
    // log a warning.
    if (!text.IsSet() || !Slot()) return fallback;
    std::optional<std::string> found;
    try {
        found = Slot()(text);
    } catch (const std::exception& e) {
        engine::Log::Warning("Localized text " + text.table + "/" + text.key + " failed: " + e.what());
        return fallback;
    } catch (...) {
        engine::Log::Warning("Localized text " + text.table + "/" + text.key + " failed");
        return fallback;
    }
    if (!found || found->empty()) return fallback;
    return std::move(*found);
}

}  // namespace game
