#pragma once
// Whether a treasure's id is among the banked ones; false without a GameManager.
#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/records/TreasureSo.h"

namespace game {

inline bool IsTreasureBanked(const TreasureSo& treasure) {
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) return false;
    const IdList& banked = gm->collectedTreasuresId;
    return std::find(banked.begin(), banked.end(), treasure.id) != banked.end();
}

}  // namespace game
