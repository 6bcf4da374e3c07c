#pragma once
// Which save key holds which part of the progress state: one table for the save-all, the
// start-up's skin step and anything that reports the progress.
#include <array>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"

namespace game {

struct IdListKey {
    const char* key;
    IdList GameManager::*list;
};

inline constexpr std::array<IdListKey, 14> kIdListKeys{{
    {SaveManager::UNLOCKED_LEVEL_ID, &GameManager::unlockedLevelsId},
    {SaveManager::AVAIL_UNLOCKED_LEVEL_ID, &GameManager::availUnlockBossLevelsId},
    {SaveManager::UNLOCKED_LEVEL_ID_BOSS, &GameManager::unlockedBossLevelsId},
    {SaveManager::BEATEN_BOSS_ID, &GameManager::bossesBeatenId},
    {SaveManager::BEATEN_LEVEL_ID, &GameManager::levelsBeatenId},
    {SaveManager::UNLOCKED_SKIN_ID, &GameManager::unlockedSkinsId},
    {SaveManager::UNLOCKED_BUNDLE_SKIN_ID, &GameManager::unlockedBundleSkinsId},
    {SaveManager::UNLOCKED_CHAR_ID, &GameManager::unlockedCharsId},
    {SaveManager::UNLOCKED_SKILL, &GameManager::unlockedSkillsId},
    {SaveManager::COLLECTED_TREASURE, &GameManager::collectedTreasuresId},
    {SaveManager::COLLECTED_CHECKPOINT, &GameManager::unlockedCheckpointId},
    {SaveManager::UNLOCKED_WALKTHROUGH_CP, &GameManager::unlockedWalkthroughCpId},
    {SaveManager::VIP_REWARD_CLAIM, &GameManager::vipRewardClaims},
    {SaveManager::UNLOCKED_WALKTHROUGH_TREASURE_CP, &GameManager::unlockedTreasureWalkthroughCpId},
}};

struct SkinKey {
    PlayableCharacters character;
    const char* key;
};

// Also the order the saved skins are applied in at start-up.
inline constexpr std::array<SkinKey, GameManager::kCharacterCount> kSkinKeys{{
    {PlayableCharacters::BORVIK, SaveManager::CUR_BORVIK_SKIN},
    {PlayableCharacters::LUMEA, SaveManager::CUR_LUMEA_SKIN},
    {PlayableCharacters::JEV, SaveManager::CUR_JEV_SKIN},
    {PlayableCharacters::DOREK, SaveManager::CUR_DOREK_SKIN},
    {PlayableCharacters::SELTO, SaveManager::CUR_SELTO_SKIN},
    {PlayableCharacters::TOV, SaveManager::CUR_TOV_SKIN},
}};

}  // namespace game
