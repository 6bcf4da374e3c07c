#pragma once
// The boss area of a level; lives inside its level, has no id of its own in the database.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BossSo.h"

namespace game {

struct LevelBossArea {
    static constexpr std::string_view kKind = "LevelBossArea";

    std::string levelBossId;
    std::string bossSceneName;
    const BossSo* bossSo = nullptr;  // its id is what the boss id lists hold
    std::string requirementUnlock;
    std::int32_t treasureNeeded = 0;  // banked treasures before the boss area unlocks
};

template <class V>
void VisitFields(V& v, LevelBossArea& r) {
    v("levelBossId", r.levelBossId);
    v("bossSceneName", r.bossSceneName);
    v("bossSo", r.bossSo);
    v("requirementUnlock", r.requirementUnlock);
    v("treasureNeeded", r.treasureNeeded);
}

void from_json(const nlohmann::json& j, LevelBossArea& r);
void to_json(nlohmann::json& j, const LevelBossArea& r);

}  // namespace game
