#pragma once
// Which save key holds which part of the progress state: one table for the save-all, the
// start-up and anything that reports the progress.
#include <array>
#include <cstdint>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"

namespace game {

// A number of the progress under its own key: a 32-bit or a 64-bit field of GameManager.
struct ScalarKey {
    const char* key;
    std::int32_t GameManager::*int32Field;
    std::int64_t GameManager::*int64Field;
    // A new player's value (designer data); none: 0.
    std::int64_t GameManager::*defaultValue;
    // The start-up takes the stored value back through this setter (its events and key again);
    // none: stored in the field as it is, with no event.
    void (GameManager::*setter)(std::int64_t);
    // Read after the id lists, once the VIP rewards are rebuilt from the claims (the life cap
    // includes their extra lives).
    bool afterVipRewards;
};

// In the order the save-all writes them; the start-up reads them in this order too, those
// after the VIP rewards last. The checkpoint's start-up override is the start-up's own.
inline constexpr std::array<ScalarKey, 7> kScalarKeys{{
    {SaveManager::CHECKPOINT, &GameManager::currentAreaIndex, nullptr, nullptr, nullptr, false},
    {SaveManager::TOTAL_DEATH, &GameManager::totalDeath, nullptr, nullptr, nullptr, false},
    {SaveManager::MONEY, nullptr, &GameManager::money, &GameManager::defaultMoney, &GameManager::SetMoney, false},
    {SaveManager::GEM, nullptr, &GameManager::gem, &GameManager::defaultGem, &GameManager::SetGem, false},
    {SaveManager::LIFE, nullptr, &GameManager::life, &GameManager::defaultLife, &GameManager::SetLife, true},
    // The level steps of the experience write "VIP_LEVEL" before it is read.
    {SaveManager::VIP_XP, nullptr, &GameManager::vipXp, nullptr, &GameManager::SetVipXp, false},
    {SaveManager::VIP_LEVEL, nullptr, &GameManager::vipLevel, nullptr, &GameManager::SetVipLevel, false},
}};

inline std::int64_t ScalarValue(const GameManager& gm, const ScalarKey& entry) {
    return entry.int32Field != nullptr ? gm.*entry.int32Field : gm.*entry.int64Field;
}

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
