#pragma once
// The one way records turn a localized text into a display text. The localization service
// lives in a later subsystem, so it installs itself here; until it does (and whenever it
// gives nothing usable) the record's own literal is shown.
#include <functional>
#include <optional>
#include <string>

#include "game/core/records/LocText.h"

namespace game {

class LocLookup {
public:
    // The entry's text in the selected language, or none when the tables have nothing.
    using Function = std::function<std::optional<std::string>(const LocText&)>;

    // Installs the lookup; an empty function removes it.
    static void Set(Function lookup);
    static bool IsSet();

    // The text of `text`, or `fallback` when the reference names no entry, no lookup is
    // installed, the lookup gives none or the empty text, or the lookup throws (logged).
    static std::string Resolve(const LocText& text, const std::string& fallback);
};

}  // namespace game
