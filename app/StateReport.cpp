#include "app/StateReport.h"

#include <nlohmann/json.hpp>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"

namespace app {

std::string ProgressStateJson() {
    using game::SaveManager;
    nlohmann::ordered_json j;
    const game::GameManager* gm = game::GameManager::Instance.Get();
    if (gm == nullptr) {
        j["error"] = "no game manager";
        return j.dump();
    }
    j[SaveManager::CHECKPOINT] = gm->currentAreaIndex;
    j[SaveManager::MONEY] = gm->Money();
    j[SaveManager::GEM] = gm->Gem();
    j[SaveManager::LIFE] = gm->Life();
    j[SaveManager::VIP_XP] = gm->VipXp();
    j[SaveManager::VIP_LEVEL] = gm->VipLevel();
    j[SaveManager::TOTAL_DEATH] = gm->TotalDeath();
    const std::pair<const char*, const game::IdList*> lists[] = {
        {SaveManager::UNLOCKED_LEVEL_ID, &gm->unlockedLevelsId},
        {SaveManager::AVAIL_UNLOCKED_LEVEL_ID, &gm->availUnlockBossLevelsId},
        {SaveManager::UNLOCKED_LEVEL_ID_BOSS, &gm->unlockedBossLevelsId},
        {SaveManager::BEATEN_BOSS_ID, &gm->bossesBeatenId},
        {SaveManager::BEATEN_LEVEL_ID, &gm->levelsBeatenId},
        {SaveManager::UNLOCKED_SKIN_ID, &gm->unlockedSkinsId},
        {SaveManager::UNLOCKED_BUNDLE_SKIN_ID, &gm->unlockedBundleSkinsId},
        {SaveManager::UNLOCKED_CHAR_ID, &gm->unlockedCharsId},
        {SaveManager::UNLOCKED_SKILL, &gm->unlockedSkillsId},
        {SaveManager::COLLECTED_TREASURE, &gm->collectedTreasuresId},
        {SaveManager::COLLECTED_CHECKPOINT, &gm->unlockedCheckpointId},
        {SaveManager::UNLOCKED_WALKTHROUGH_CP, &gm->unlockedWalkthroughCpId},
        {SaveManager::VIP_REWARD_CLAIM, &gm->vipRewardClaims},
        {SaveManager::UNLOCKED_WALKTHROUGH_TREASURE_CP, &gm->unlockedTreasureWalkthroughCpId},
    };
    for (const auto& [key, list] : lists) j[key] = *list;
    const std::pair<const char*, game::PlayableCharacters> skins[] = {
        {SaveManager::CUR_BORVIK_SKIN, game::PlayableCharacters::BORVIK},
        {SaveManager::CUR_TOV_SKIN, game::PlayableCharacters::TOV},
        {SaveManager::CUR_SELTO_SKIN, game::PlayableCharacters::SELTO},
        {SaveManager::CUR_LUMEA_SKIN, game::PlayableCharacters::LUMEA},
        {SaveManager::CUR_DOREK_SKIN, game::PlayableCharacters::DOREK},
        {SaveManager::CUR_JEV_SKIN, game::PlayableCharacters::JEV},
    };
    for (const auto& [key, who] : skins) {
        const game::SkinSo* skin = gm->GetCharacterSkin(who);
        j[key] = skin != nullptr ? nlohmann::ordered_json(skin->id) : nlohmann::ordered_json(nullptr);
    }
    j["activeScene"] = gm->currentActiveScene;
    const game::TimeManager* clock = game::TimeManager::Instance.Get();
    j["clockTimer"] = clock != nullptr ? clock->ClockTimer() : 0;
    return j.dump();
}

}  // namespace app
