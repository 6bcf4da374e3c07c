#pragma once
// A reference into the localization tables: which table, which entry. Records carry one
// next to each player-facing literal, which stays the fallback.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct LocText {
    std::string table;
    std::string key;

    // An empty table or key names no entry: the fallback literal is shown.
    bool IsSet() const { return !table.empty() && !key.empty(); }

    friend bool operator==(const LocText&, const LocText&) = default;
};

// {"table": "...", "key": "..."}; either may be left out.
void from_json(const nlohmann::json& j, LocText& text);
void to_json(nlohmann::json& j, const LocText& text);

}  // namespace game
