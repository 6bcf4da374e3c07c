/*
 * Writes the progress held by GameManager, and the tasks of the registered task list, into the
 * save file, key by key from the tables in ProgressKeys.h. With a world running, SaveAll starts a
 * routine that wraps the writes in the saving indicator and raises onSave; without one, the writes
 * run alone. LoadGame reads no key itself and just raises onLoad for its listeners.
 */
#include "game/core/SaveManager.h"
#include "game/core/PersistentSingleton.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/save/SaveFileRecords.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceHooks.h"
#include "game/core/TaskObj.h"
#include "game/core/ProgressKeys.h"
#include "game/core/TimeManager.h"

namespace game {

using engine::Log;
using engine::SaveFile;

namespace {

void SetSavingIndicator(bool visible) {
    if (GlobalScreens* screens = ServiceHook<GlobalScreens>::Get()) screens->SetSavingIndicatorVisible(visible);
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

// The run does not depend on a SaveManager staying alive, so Instance is looked up again at each
// use, above all after the wait.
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
    // Each row of kScalarKeys sets exactly one of its two field pointers. CHECKPOINT and
    // TOTAL_DEATH go out as 32-bit numbers and the other five as 64-bit, the same types LoadScalar
    // reads back.
    for (const ScalarKey& entry : kScalarKeys) {
        if (entry.int32Field != nullptr) SaveFile::Save(entry.key, (*gm).*entry.int32Field);
        else SaveFile::Save(entry.key, (*gm).*entry.int64Field);
    }
    // A character without an id to save is skipped, so its key keeps what was stored.
    for (const SkinKey& entry : kSkinKeys)
        if (std::optional<std::string> id = gm->SkinIdToSave(entry.character)) SaveFile::Save(entry.key, *id);
    for (const IdListKey& entry : kIdListKeys) SaveFile::Save(entry.key, (*gm).*entry.list);
    SaveFile::Save(WALKTHROUGH_PROGRESS_ADS, gm->walkthroughAdsProgresses);
    // Until the task list has read the stored tasks, what is stored is still the truth.
    const TaskProgressSource* tasks = ServiceHook<TaskProgressSource>::Get();
    if (tasks != nullptr && tasks->HasLoadedTasks()) SaveFile::Save(TASK_PROGRESS, tasks->CurrentTaskObjs());
}

void SaveManager::LoadGame() {
    Log::Info("LOAD EXCUTED");
    onLoad.Invoke();
}

// Changes the file alone: GameManager keeps its values, so the next save-all writes a deleted
// number or id list back.
void SaveManager::DeleteSaveFile(const std::string& key) {
    SaveFile::DeleteKey(key);
    Log::Info("RESET " + key + " EXECUTED");
}

void SaveManager::DeleteAllSaveFile() {
    SaveFile::DeleteFile();
    Log::Info("RESET DATA EXCUTED");
}

}  // namespace game
