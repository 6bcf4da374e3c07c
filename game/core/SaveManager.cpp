#include "game/core/SaveManager.h"
#include "game/core/PersistentSingleton.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/save/SaveFile.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceHooks.h"
#include "game/core/TaskObj.h"
#include "game/core/TimeManager.h"

namespace game {

using engine::Log;
using engine::SaveFile;

namespace {

void SetSavingIndicator(bool visible) {
    if (GlobalScreens* screens = ServiceHook<GlobalScreens>::Get()) screens->SetSavingIndicatorVisible(visible);
}

void SaveSkin(const GameManager& gm, PlayableCharacters character, const char* key) {
    if (std::optional<std::string> id = gm.SkinIdToSave(character)) SaveFile::Save(key, *id);
}

}  // namespace

void SaveManager::OnCreate() {
    if (!ClaimPersistentInstance(Instance, *this)) return;
}

void SaveManager::OnFirstFrame() {
    if (autoLoad) LoadGame();
}

void SaveManager::SaveAll() {
    if (engine::World::TryCurrent() == nullptr) {
        // No frames will come to end the run: write at once and skip the indicator.
        WriteAllKeys();
        Log::Info("SAVE EXCUTED");
        return;
    }
    engine::StartDetachedRoutine(SaveAllRoutine());
}

engine::Routine SaveManager::SaveAllRoutine() {
    SetSavingIndicator(true);
    if (SaveManager* self = Instance) self->isSaving = true;

    WriteAllKeys();
    if (TimeManager* clock = TimeManager::Instance) clock->SaveGameTimer();
    Log::Info("SAVE EXCUTED");
    if (SaveManager* self = Instance) self->onSave.Invoke();

    co_await engine::WaitSeconds{kIndicatorSeconds};

    // The runs share one indicator: whichever ends first hides it.
    if (SaveManager* self = Instance) self->isSaving = false;
    SetSavingIndicator(false);
}

void SaveManager::WriteAllKeys() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        Log::Error("save-all: no GameManager; nothing is written");
        return;
    }
    SaveFile::Save(CHECKPOINT, gm->currentAreaIndex);
    SaveFile::Save(TOTAL_DEATH, gm->totalDeath);
    SaveFile::Save(MONEY, gm->money);
    SaveFile::Save(GEM, gm->gem);
    SaveFile::Save(LIFE, gm->life);
    SaveFile::Save(VIP_XP, gm->vipXp);
    SaveFile::Save(VIP_LEVEL, gm->vipLevel);
    SaveFile::Save(VIP_REWARD_CLAIM, gm->vipRewardClaims);
    SaveSkin(*gm, PlayableCharacters::BORVIK, CUR_BORVIK_SKIN);
    SaveSkin(*gm, PlayableCharacters::JEV, CUR_JEV_SKIN);
    SaveSkin(*gm, PlayableCharacters::LUMEA, CUR_LUMEA_SKIN);
    SaveSkin(*gm, PlayableCharacters::SELTO, CUR_SELTO_SKIN);
    SaveSkin(*gm, PlayableCharacters::DOREK, CUR_DOREK_SKIN);
    SaveSkin(*gm, PlayableCharacters::TOV, CUR_TOV_SKIN);
    SaveFile::Save(UNLOCKED_SKILL, gm->unlockedSkillsId);
    SaveFile::Save(UNLOCKED_LEVEL_ID, gm->unlockedLevelsId);
    SaveFile::Save(UNLOCKED_LEVEL_ID_BOSS, gm->unlockedBossLevelsId);
    SaveFile::Save(AVAIL_UNLOCKED_LEVEL_ID, gm->availUnlockBossLevelsId);
    SaveFile::Save(BEATEN_BOSS_ID, gm->bossesBeatenId);
    SaveFile::Save(BEATEN_LEVEL_ID, gm->levelsBeatenId);
    SaveFile::Save(COLLECTED_TREASURE, gm->collectedTreasuresId);
    SaveFile::Save(COLLECTED_CHECKPOINT, gm->unlockedCheckpointId);
    SaveFile::Save(UNLOCKED_WALKTHROUGH_CP, gm->unlockedWalkthroughCpId);
    SaveFile::Save(UNLOCKED_WALKTHROUGH_TREASURE_CP, gm->unlockedTreasureWalkthroughCpId);
    SaveFile::Save(WALKTHROUGH_PROGRESS_ADS, gm->walkthroughAdsProgresses);
    SaveFile::Save(UNLOCKED_CHAR_ID, gm->unlockedCharsId);
    SaveFile::Save(UNLOCKED_SKIN_ID, gm->unlockedSkinsId);
    SaveFile::Save(UNLOCKED_BUNDLE_SKIN_ID, gm->unlockedBundleSkinsId);
    // Until the task list has read the stored tasks, what is stored is still the truth.
    const TaskProgressSource* tasks = ServiceHook<TaskProgressSource>::Get();
    if (tasks != nullptr && tasks->HasLoadedTasks()) SaveFile::Save(TASK_PROGRESS, tasks->CurrentTaskObjs());
}

void SaveManager::LoadGame() {
    Log::Info("LOAD EXCUTED");
    onLoad.Invoke();
}

void SaveManager::DeleteSaveFile(const std::string& key) {
    SaveFile::DeleteKey(key);
    Log::Info("RESET " + key + " EXECUTED");
}

void SaveManager::DeleteAllSaveFile() {
    SaveFile::DeleteFile();
    Log::Info("RESET DATA EXCUTED");
}

}  // namespace game
