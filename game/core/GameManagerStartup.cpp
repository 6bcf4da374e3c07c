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

void LoadScalar(GameManager& gm, const ScalarKey& entry) {
    if (entry.int32Field != nullptr) {
        gm.*entry.int32Field = SaveFile::Load<std::int32_t>(entry.key, 0);
        return;
    }
    const std::int64_t fallback = entry.defaultValue != nullptr ? gm.*entry.defaultValue : 0;
    const std::int64_t stored = SaveFile::Load<std::int64_t>(entry.key, fallback);
    if (entry.setter != nullptr) (gm.*entry.setter)(stored);
    else gm.*entry.int64Field = stored;
}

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
    for (const ScalarKey& entry : kScalarKeys)
        if (!entry.afterVipRewards) LoadScalar(*this, entry);
    // Kept as stored even when negative: the level checks the index against its checkpoints.
    if (overrideCheckpointFirstSpawn >= 0) currentAreaIndex = overrideCheckpointFirstSpawn;

    // A list stored whole replaces the one in memory; an absent key gives an empty list.
    for (const IdListKey& entry : kIdListKeys) this->*entry.list = SaveFile::Load<IdList>(entry.key, IdList{});
    LoadVipReward();
    for (const ScalarKey& entry : kScalarKeys)
        if (entry.afterVipRewards) LoadScalar(*this, entry);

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
        // A stored value that is not text reads as the empty id, which no skin has.
        pending = SaveFile::Load<std::string>(entry.key, std::string{});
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
