/*
 * Decides when a level's boss area counts as unlocked and sends presses of its button to the level
 * selection screen. Setup reads the player's progress from the game manager, records the unlock if
 * it is earned, and then shows the button open in either case. The boss id from the level record
 * is the key for both reading and recording.
 */
#include "game/menu/LevelAreaBtnBoss.h"

#include <algorithm>

#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/menu/LevelSelectionUI.h"

namespace game {

std::string LevelAreaBtnBoss::BossId() const {
    if (levelSo == nullptr || levelSo->levelBossArea.bossSo == nullptr) {
        engine::Log::Warning("LevelAreaBtnBoss \"" + gameObject().name + "\": the level has no boss record");
        return {};
    }
    return levelSo->levelBossArea.bossSo->id;
}

void LevelAreaBtnBoss::Initialize() {
    const GameManager* gm = GameManager::Instance.Get();
    const std::string boss = BossId();
    if (gm != nullptr && !boss.empty()) {
        const auto& available = gm->availUnlockBossLevelsId;
        const bool reached = std::find(available.begin(), available.end(), boss) != available.end();
        const auto banked = static_cast<std::int64_t>(gm->collectedTreasuresId.size());
        // A non-empty id also proves levelSo is set, so it can be read here. With treasureNeeded
        // 5, four collected ids record nothing and five do.
        if (reached && banked >= levelSo->levelBossArea.treasureNeeded) UnlockThisLevel();
    }
    isLocked = false;
    SetWalkthroughBtn();
    ShowOpen();
}

void LevelAreaBtnBoss::UnlockThisLevel() {
    LevelAreaBtn::UnlockThisLevel();
    GameManager* gm = GameManager::Instance.Get();
    const std::string boss = BossId();
    if (gm != nullptr && !boss.empty()) gm->AddIdToList(gm->unlockedBossLevelsId, boss, true);
}

void LevelAreaBtnBoss::OnClickLevel() {
    if (LevelSelectionUI* screen = _levelSelectionUI.Get()) {
        screen->OnSelectBossLevelArea(areaIndex);
    } else {
        engine::Log::Warning("LevelAreaBtnBoss \"" + gameObject().name + "\": no level selection above it");
    }
}

}  // namespace game
