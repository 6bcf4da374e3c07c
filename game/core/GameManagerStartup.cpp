// The start-up of the progress state: every key with its default, the default ids, the
// saved skins through the skin database scene, the first scene and the life clock.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/save/SaveFile.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SkinDatabaseSingleton.h"
#include "game/core/ProgressKeys.h"
#include "game/core/TimeManager.h"
#include "game/core/records/BaseSo.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/core/records/SceneSO.h"
#include "game/core/records/SkinSo.h"

namespace game {

using engine::Log;
using engine::SaveFile;

namespace {

IdList LoadIdList(const char* key) { return SaveFile::Load<IdList>(key, IdList{}); }

}  // namespace

void GameManager::OnFirstFrame() {
    LoadGame();
    SetDefaultValue();
    if (autoLoadFirstScene) {
        if (loadFirstSceneName != nullptr) SwitchScene(loadFirstSceneName->sceneName);
        else Log::Error("autoLoadFirstScene is set but no first scene is named");
    }
    if (TimeManager* clock = TimeManager::Instance) clock->UpdateTime();
}

void GameManager::LoadGame() {
    std::int32_t checkpoint = SaveFile::Load<std::int32_t>(SaveManager::CHECKPOINT, 0);
    if (overrideCheckpointFirstSpawn >= 0) checkpoint = overrideCheckpointFirstSpawn;
    if (checkpoint < 0) {
        Log::Warning("stored checkpoint " + std::to_string(checkpoint) + " is below 0; using 0");
        checkpoint = 0;
    }
    currentAreaIndex = checkpoint;
    totalDeath = SaveFile::Load<std::int32_t>(SaveManager::TOTAL_DEATH, 0);

    SetMoney(SaveFile::Load<std::int64_t>(SaveManager::MONEY, defaultMoney));
    SetGem(SaveFile::Load<std::int64_t>(SaveManager::GEM, defaultGem));
    // The level steps of the experience write "VIP_LEVEL" before it is read below.
    SetVipXp(SaveFile::Load<std::int64_t>(SaveManager::VIP_XP, 0));
    SetVipLevel(SaveFile::Load<std::int64_t>(SaveManager::VIP_LEVEL, 0));

    unlockedSkillsId = LoadIdList(SaveManager::UNLOCKED_SKILL);
    unlockedLevelsId = LoadIdList(SaveManager::UNLOCKED_LEVEL_ID);
    availUnlockBossLevelsId = LoadIdList(SaveManager::AVAIL_UNLOCKED_LEVEL_ID);
    bossesBeatenId = LoadIdList(SaveManager::BEATEN_BOSS_ID);
    levelsBeatenId = LoadIdList(SaveManager::BEATEN_LEVEL_ID);
    collectedTreasuresId = LoadIdList(SaveManager::COLLECTED_TREASURE);
    unlockedCheckpointId = LoadIdList(SaveManager::COLLECTED_CHECKPOINT);
    unlockedBossLevelsId = LoadIdList(SaveManager::UNLOCKED_LEVEL_ID_BOSS);
    unlockedCharsId = LoadIdList(SaveManager::UNLOCKED_CHAR_ID);
    unlockedSkinsId = LoadIdList(SaveManager::UNLOCKED_SKIN_ID);
    unlockedBundleSkinsId = LoadIdList(SaveManager::UNLOCKED_BUNDLE_SKIN_ID);
    unlockedWalkthroughCpId = LoadIdList(SaveManager::UNLOCKED_WALKTHROUGH_CP);
    vipRewardClaims = LoadIdList(SaveManager::VIP_REWARD_CLAIM);

    LoadVipReward();
    // After the VIP effects, so the cap already holds the VIP extra lives.
    SetLife(SaveFile::Load<std::int64_t>(SaveManager::LIFE, defaultLife));

    unlockedTreasureWalkthroughCpId = LoadIdList(SaveManager::UNLOCKED_WALKTHROUGH_TREASURE_CP);
    // A stored value of the wrong shape is logged by the store and the dictionary in memory stays.
    walkthroughAdsProgresses = SaveFile::Load(SaveManager::WALKTHROUGH_PROGRESS_ADS, walkthroughAdsProgresses);

    if (TimeManager* clock = TimeManager::Instance) clock->LoadGame();
    ApplyCurCharSkin();
}

void GameManager::SetDefaultValue() {
    for (const CheckpointSo* checkpoint : defaultCheckpoints) AddRecordId(unlockedCheckpointId, checkpoint, true, "defaultCheckpoints");
    for (const LevelSO* level : defaultLevelSos) UnlockNewLevel(level, true);
    for (const PlayableCharacterSo* character : defaultCharSos) UnlockNewChar(character, true);
    for (const SkinSo* skin : defaultSkinSos) UnlockNewSkin(skin, true);
}

void GameManager::ApplyCurCharSkin() {
    // The stored ids are taken now: a save-all that runs before the skin database is loaded
    // (the default ids of this start) then writes them back instead of the designer skins.
    for (const SkinKey& entry : kSkinKeys) {
        auto& pending = pendingSkinIds_[static_cast<std::size_t>(entry.character)];
        pending.reset();
        if (!SaveFile::KeyExists(entry.key)) continue;
        std::string id = SaveFile::Load<std::string>(entry.key, std::string{});
        if (!id.empty()) pending = std::move(id);
    }
    LoadSceneAsync(kSkinDatabaseScene, [this] { engine::StartRoutine(*this, ApplySkinsRoutine()); });
}

engine::Routine GameManager::ApplySkinsRoutine() {
    for (const SkinKey& entry : kSkinKeys) {
        const std::string who(EnumName(entry.character));
        auto& pending = pendingSkinIds_[static_cast<std::size_t>(entry.character)];
        const SkinSo* fallback = DefaultSkinOf(entry.character);
        const std::string id = pending ? *pending : (fallback != nullptr ? fallback->id : std::string{});

        const SkinDatabaseSingleton* holder = SkinDatabaseSingleton::Instance;
        const BaseDatabaseSo* database = holder != nullptr ? holder->skinDatabaseSo : nullptr;
        if (database == nullptr) {
            Log::Error("no skin database in \"" + std::string(kSkinDatabaseScene) + "\"; " + who + " keeps its skin");
            continue;
        }
        const BaseSo* record = database->baseItemList.Find<BaseSo>(id);
        const auto* skin = dynamic_cast<const SkinSo*>(record);
        if (record == nullptr) {
            Log::Error("skin \"" + id + "\" of " + who + " is not in the skin database; " + who + " keeps its skin");
        } else if (skin == nullptr) {
            Log::Error("\"" + id + "\" of " + who + " is not a skin; " + who + " keeps its skin");
        } else if (skin->skinCharacterWearer != entry.character) {
            Log::Error("skin \"" + id + "\" is not worn by " + who + "; " + who + " keeps its skin");
        } else {
            CurrentSkinSlot(entry.character) = skin;
            pending.reset();
        }
    }
    onApplySkinLoad.Invoke();
    co_await engine::WaitSeconds{1.0f};
    UnloadSceneAsync(kSkinDatabaseScene);
}

}  // namespace game
