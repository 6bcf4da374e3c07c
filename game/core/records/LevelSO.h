#pragma once
// A level: its scene, its checkpoint areas in order and its boss area.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/BossSo.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelBossArea.h"
#include "game/core/records/RecordValues.h"
#include "game/core/records/SceneSO.h"

namespace game {

struct LevelSO : SceneSO {
    static constexpr std::string_view kKind = "LevelSO";

    std::string levelDesc;
    LocText levelDescLoc;
    std::int32_t levelIndex = 0;
    FloatRange extraGemThisLevel;
    const LevelSO* nextLevelSo = nullptr;
    const LevelSO* prevLevelSo = nullptr;
    // In area order; the last one belongs to the boss area.
    std::vector<const CheckpointSo*> CheckpointSoList;
    const BossSo* bossNeededToBeBeaten = nullptr;
    std::int64_t gemPrice = 0;  // gems to open the level
    LevelBossArea levelBossArea;

    std::string LevelDesc() const { return LocLookup::Resolve(levelDescLoc, levelDesc); }
};

template <class V>
void VisitFields(V& v, LevelSO& r) {
    VisitFields(v, static_cast<SceneSO&>(r));
    v("levelDesc", r.levelDesc);
    v("levelDescLoc", r.levelDescLoc);
    v("levelIndex", r.levelIndex);
    v("extraGemThisLevel", r.extraGemThisLevel);
    v("nextLevelSo", r.nextLevelSo);
    v("prevLevelSo", r.prevLevelSo);
    v("CheckpointSoList", r.CheckpointSoList);
    v("bossNeededToBeBeaten", r.bossNeededToBeBeaten);
    v("gemPrice", r.gemPrice);
    v("levelBossArea", r.levelBossArea);
}

void from_json(const nlohmann::json& j, LevelSO& r);
void to_json(nlohmann::json& j, const LevelSO& r);

}  // namespace game
