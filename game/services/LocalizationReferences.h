#pragma once
// Designer data naming table entries by table and key.
#include <string>
#include <vector>

#include "game/core/records/LocText.h"

namespace game {

struct LocTableAndKey {
    std::string locTable;
    std::string locKey;

    LocText ToLocText() const { return LocText{locTable, locKey}; }
};

// Several entries of one table (the loading screen's tips).
struct LocTableAndKeys {
    std::string locTable;
    std::vector<std::string> locKeys;
};

}  // namespace game
