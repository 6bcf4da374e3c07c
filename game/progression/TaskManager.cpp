/*
 * Runs the task loop from offer to claim. OnFirstFrame restores or deals the current tasks and
 * only then subscribes to the GameManager's events. Each event goes through UpdateProgressTask,
 * which counts, flags finished tasks and saves. A claim goes through CollectRewardTask, which
 * pays, refills the freed slot with InitializeTask, redraws and saves. Tasks become current
 * through AddNewTask, which also moves the queue position on. InitializeAllTaskObj must have
 * filled the queue beforehand, because both dealing and restoring draw from it.
 */
#include "game/progression/TaskManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/save/SaveFileRecords.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/SaveManager.h"
#include "game/progression/TaskObjUI.h"

namespace game {

using engine::Log;
using engine::SaveFile;

namespace {

std::string Describe(const TaskObj& task) {
    return "\"" + task.taskId + "\" (" + std::string(EnumName(task.taskType)) + ")";
}

// Stops at 2147483647 instead of overflowing, which is undefined for signed integers. Progress and
// claim counts both grow through here.
std::int32_t SaturatingIncrement(std::int32_t value) {
    return value < std::numeric_limits<std::int32_t>::max() ? value + 1 : value;
}

}  // namespace

void TaskManager::OnCreate() {
    // When the claim fails, isInstance_ stays false. That keeps this component from loading tasks
    // in OnFirstFrame and from clearing the hooks or Instance in OnDestroyed.
    if (!ClaimPersistentInstance(Instance, *this)) return;
    isInstance_ = true;
    ServiceHook<TaskProgressSource>::Set(this);
    ServiceHook<TaskCompletionCheck>::Set(this);
}

void TaskManager::OnDestroyed() {
    if (!isInstance_) return;
    isInstance_ = false;
    ServiceHook<TaskProgressSource>::Clear(this);
    ServiceHook<TaskCompletionCheck>::Clear(this);
    Instance.Reset();
}

void TaskManager::OnFirstFrame() {
    if (!isInstance_) return;
    // Loading comes before the listeners are attached: an event handled earlier would make
    // UpdateProgressTask save the still empty list over the stored tasks. It also comes before the
    // GameManager check, so tasks are shown even when nothing can count them.
    LoadGame();
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Log::Error("TaskManager: no GameManager; the tasks will not count progress");
        return;
    }
    // Each listener keeps its own copy of type, so one handler body serves all five events.
    // COLLECT_SKIN has no event here because its progress is read from the owned skins.
    auto count = [this, gm](engine::Event<>& event, TaskType type) {
        listeners_.emplace_back(this, gm, event, [this, type] { UpdateProgressTask(type); });
    };
    count(gm->onBeatBoss, TaskType::BEAT_BOSS);
    count(gm->onDeath, TaskType::GET_DEATH);
    count(gm->onBeatLevel, TaskType::BEAT_LEVEL);
    count(gm->onGetCheckpoint, TaskType::GET_CHECKPOINT);
    count(gm->onWatchRwdAds, TaskType::WATCH_RWD_ADS);
}

// --- the queue ---

void TaskManager::InitializeAllTaskObj() {
    if (!currentTaskObjs.empty())
        Log::Warning("TaskManager: the queue is rebuilt while tasks are current; those stay until claimed");
    // Clearing drops only the queue's share of each task. A task that is still current lives on
    // through currentTaskObjs, as an object separate from the new one built from the same
    // template.
    allTaskObjs.clear();
    for (const TaskSo* so : allTaskSos) {
        if (so == nullptr) {
            Log::Error("TaskManager: a task template is missing; the queue goes on without it");
            continue;
        }
        allTaskObjs.push_back(std::make_shared<TaskObj>(
            so->id, so->name, so->taskDesc, so->descLoc, so->taskType, so->isInfiniteLoop, so->taskCurrencyReward,
            so->baseRewardAmount, so->rewardAmountAddition, so->rewardAmountMaxVal, so->baseTaskAmountRequirement,
            so->taskAmountRequirementMaxVal, so->taskAmountRequirementAddition));
    }
}

std::int32_t TaskManager::GetTaskRequirement(TaskObj& task) {
    // At most 2^31 x 2^31 away from zero: no 64-bit overflow.
    const std::int64_t grown = static_cast<std::int64_t>(task.baseTaskAmountRequirement) +
                               static_cast<std::int64_t>(task.taskCompletedAmount) *
                                   static_cast<std::int64_t>(task.taskAmountRequirementAddition);
    // The cap is applied before narrowing to 32 bits. With base 5, addition 3 and 4 claims, grown
    // is 17, and a maximum of 15 makes it 15. The lower clamp matters for a negative addition,
    // which can take the sum below the 32-bit range.
    const std::int64_t capped = std::min<std::int64_t>(grown, task.taskAmountRequirementMaxVal);
    task.currentTaskAmountRequirement = static_cast<std::int32_t>(
        std::max<std::int64_t>(capped, std::numeric_limits<std::int32_t>::min()));
    return task.currentTaskAmountRequirement;
}

std::int64_t TaskManager::GetTaskReward(TaskObj& task) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t growth = 0;
    std::int64_t grown = 0;
    // Gives the direction of an overflow. The product is positive when both factors have the same
    // sign, and the later sum can only overflow when the base has the sign of the product, so one
    // test covers both cases.
    const bool growthPositive = (task.taskCompletedAmount >= 0) == (task.rewardAmountAddition >= 0);
    if (__builtin_mul_overflow(static_cast<std::int64_t>(task.taskCompletedAmount), task.rewardAmountAddition,
                               &growth) ||
        __builtin_add_overflow(task.baseRewardAmount, growth, &grown)) {
        // Saturates before the cap is applied, so a huge positive growth ends at
        // rewardAmountMaxVal rather than wrapping to a negative reward.
        grown = growthPositive ? kMax : kMin;
    }
    task.currentRewardAmount = std::min(grown, task.rewardAmountMaxVal);
    return task.currentRewardAmount;
}

void TaskManager::SetCurrentQueueTaskIndex() {
    const auto last = static_cast<std::int64_t>(allTaskObjs.size()) - 1;
    // Steps to the next queue position and wraps: in a queue of four, 2 becomes 3 and 3 becomes 0.
    // For an empty queue last is -1, so a position of 0 stays 0.
    currentQueueTaskIndex = currentQueueTaskIndex < last ? currentQueueTaskIndex + 1 : 0;
}

TaskManager::Task TaskManager::GetTaskWithType(TaskType type) const {
    for (const Task& task : allTaskObjs)
        if (task && task->taskType == type) return task;
    return nullptr;
}

TaskManager::Task TaskManager::GetTask(TaskType type) const {
    for (const Task& task : currentTaskObjs)
        if (task && task->taskType == type) return task;
    return nullptr;
}

// Compares ids rather than pointers, so after the queue is rebuilt a new object still counts as
// current while the old one with its id is in the list.
bool TaskManager::IsCurrent(const TaskObj& task) const {
    return std::any_of(currentTaskObjs.begin(), currentTaskObjs.end(),
                       [&](const Task& current) { return current && current->taskId == task.taskId; });
}

// --- offering ---

TaskManager::Task TaskManager::AddNewTask(const Task& task, std::int32_t indexTask) {
    if (!task) return nullptr;
    if (static_cast<int>(currentTaskObjs.size()) >= kMaxCurrentTasks) return nullptr;
    // Only the flag is reset; taskAmountProgress carries over from earlier offers. If it already
    // meets the new requirement, the flag comes back at the next CheckTaskProgression.
    task->taskCompleted = false;
    GetTaskRequirement(*task);
    GetTaskReward(*task);
    const auto size = static_cast<std::int32_t>(currentTaskObjs.size());
    // An index equal to the size is valid and appends. With two current tasks, 0 to 2 are
    // accepted, while -1 or 3 is logged and becomes 2. This keeps the insert iterator in range.
    if (indexTask < 0 || indexTask > size) {
        Log::Warning("TaskManager: slot " + std::to_string(indexTask) + " is outside the " + std::to_string(size) +
                     " current tasks; task " + Describe(*task) + " goes last");
        indexTask = size;
    }
    currentTaskObjs.insert(currentTaskObjs.begin() + indexTask, task);
    // Moves on by one from where the position stood, not from the place of this task. Restoring
    // three tasks from position 0 in a queue of five therefore leaves it at 3.
    SetCurrentQueueTaskIndex();
    return task;
}

void TaskManager::AddNewTask(TaskType type) {
    Task task = GetTaskWithType(type);
    if (!task) {
        Log::Warning("TaskManager: the queue has no " + std::string(EnumName(type)) + " task to add");
        return;
    }
    AddNewTask(task, 0);
}

void TaskManager::InitializeTask(std::int32_t indexTask) {
    const std::size_t turn = allTaskObjs.size();
    // At most one attempt for each queue entry, so the loop ends even when every task is current
    // or used up; the slot then stays empty.
    for (std::size_t attempt = 0; attempt < turn; ++attempt) {
        if (static_cast<int>(currentTaskObjs.size()) >= kMaxCurrentTasks) return;
        // The position is a public field and may also be left over from a longer queue, so it is
        // brought back into range before it is used as an index.
        if (currentQueueTaskIndex < 0 || currentQueueTaskIndex >= static_cast<std::int64_t>(allTaskObjs.size()))
            currentQueueTaskIndex = 0;
        const Task candidate = allTaskObjs[static_cast<std::size_t>(currentQueueTaskIndex)];
        bool accepted = false;
        if (candidate) {
            const bool alreadyCurrent = IsCurrent(*candidate);
            if (candidate->isInfiniteLoop) {
                accepted = !alreadyCurrent;
            } else {
                // A task that stops looping leaves the rotation once its requirement reaches the cap.
                accepted = GetTaskRequirement(*candidate) < candidate->taskAmountRequirementMaxVal && !alreadyCurrent;
            }
        }
        if (accepted) {
            AddNewTask(candidate, indexTask);
            return;
        }
        // Needed only after a rejection, since AddNewTask has already moved the position for an
        // accepted task.
        SetCurrentQueueTaskIndex();
    }
}

void TaskManager::InitializeDefault3Task() {
    // Each task is inserted at the front, so a queue that starts A, B, C, all acceptable, is
    // displayed as C, B, A.
    for (int i = 0; i < kMaxCurrentTasks; ++i) InitializeTask(0);
}

// --- restoring ---

void TaskManager::LoadGame() {
    if (SaveFile::KeyExists(SaveManager::TASK_PROGRESS)) {
        RestoreStoredTasks();
    } else {
        InitializeDefault3Task();
    }
    // Set last, so HasLoadedTasks does not report true before the list has been restored or dealt.
    hasLoaded_ = true;
}

void TaskManager::RestoreStoredTasks() {
    const nlohmann::json stored = SaveFile::Load<nlohmann::json>(SaveManager::TASK_PROGRESS, nlohmann::json());
    if (!stored.is_array()) {
        Log::Error("TaskManager: the stored tasks are not a list; the tasks start afresh");
        InitializeDefault3Task();
        return;
    }
    std::vector<TaskObj> records;
    for (const nlohmann::json& element : stored) {
        // The conversion is guarded for each element, so one malformed record costs only itself
        // and the others are still restored.
        try {
            records.push_back(element.get<TaskObj>());
        } catch (const std::exception&) {
            Log::Warning("TaskManager: a stored task is not a task record; it is skipped");
        }
    }
    const std::vector<Task> matches = MatchStoredTasks(records);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TaskObj& record = records[i];
        const Task& task = matches[i];
        // The reason was already logged by MatchStoredTasks, whose result has the same indexes as
        // records.
        if (!task) continue;
        // Each restored task goes to the front, so the list comes back in reverse order.
        if (!AddNewTask(task, 0)) {
            Log::Warning("TaskManager: more than three stored tasks; " + Describe(record) + " is skipped");
            continue;
        }
        // These must follow AddNewTask, which clears the flag and computes an offer from the
        // template. Writing the record afterwards keeps the requirement and reward the player was
        // shown, even if the template's numbers have changed.
        task->taskCompleted = record.taskCompleted;
        task->taskCompletedAmount = record.taskCompletedAmount;
        task->currentRewardAmount = record.currentRewardAmount;
        task->currentTaskAmountRequirement = record.currentTaskAmountRequirement;
        task->taskAmountProgress = record.taskAmountProgress;
    }
}

// Works in two passes so that a match by type cannot take a task that a later record names by id.
// Take a queue of B1 and B2, both BEAT_BOSS, and records with an unknown id and then B1: the
// second record gets B1 first, and the unknown one then gets B2.
std::vector<TaskManager::Task> TaskManager::MatchStoredTasks(const std::vector<TaskObj>& records) const {
    std::vector<Task> matches(records.size());
    std::vector<bool> byId(records.size(), false);
    // Unmatched slots hold null, so a null task would count as taken. Both passes therefore test
    // the task before calling this.
    auto taken = [&matches](const Task& task) { return std::find(matches.begin(), matches.end(), task) != matches.end(); };
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (const Task& task : allTaskObjs) {
            if (!task || records[i].taskId.empty() || task->taskId != records[i].taskId) continue;
            // Set for a duplicate too, which keeps the copy out of the second pass, where it could
            // claim another task of the same type.
            byId[i] = true;
            if (taken(task)) {
                Log::Warning("TaskManager: stored task " + Describe(records[i]) + " is stored twice; the copy is skipped");
            } else {
                matches[i] = task;
            }
            break;
        }
    }
    // A template renamed since the save: the first task of its kind that no record has taken.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (byId[i]) continue;
        for (const Task& task : allTaskObjs) {
            if (task && task->taskType == records[i].taskType && !taken(task)) {
                matches[i] = task;
                break;
            }
        }
        if (!matches[i])
            Log::Warning("TaskManager: stored task " + Describe(records[i]) + " matches no task of the queue; it is skipped");
    }
    return matches;
}

// --- counting and claiming ---

std::int64_t TaskManager::OwnedSkinCount() {
    const GameManager* gm = GameManager::Instance.Get();
    return gm != nullptr ? static_cast<std::int64_t>(gm->unlockedSkinsId.size()) : 0;
}

bool TaskManager::CheckTaskProgression() {
    bool anyDone = false;
    for (const Task& task : currentTaskObjs) {
        if (!task) continue;
        // Skins must exceed the requirement, while counted progress only has to reach it: at a
        // requirement of 5, a COLLECT_SKIN task is done with the sixth skin and the other types at
        // a count of 5. The flag is only ever raised here; AddNewTask lowers it.
        const bool done = task->taskType == TaskType::COLLECT_SKIN
                              ? OwnedSkinCount() > task->currentTaskAmountRequirement
                              : task->taskAmountProgress >= task->currentTaskAmountRequirement;
        if (!done) continue;
        task->taskCompleted = true;
        anyDone = true;
    }
    return anyDone;
}

void TaskManager::UpdateProgressTask(TaskType type) {
    // Only the first current task of the type counts the event. The check and the save run even
    // when there is none, which lets any counted event notice a finished COLLECT_SKIN task. The
    // check precedes the save so that the new flag is stored.
    if (const Task task = GetTask(type)) task->taskAmountProgress = SaturatingIncrement(task->taskAmountProgress);
    CheckTaskProgression();
    SaveCurrentTasks();
}

bool TaskManager::CollectRewardTask(const Task& task) {
    const auto it = std::find(currentTaskObjs.begin(), currentTaskObjs.end(), task);
    if (!task || it == currentTaskObjs.end()) {
        Log::Warning("TaskManager: a claim of a task that is not current is ignored");
        return false;
    }
    // Progress is never taken off: a looping task at its cap is done again the moment it is offered.
    task->taskCompletedAmount = SaturatingIncrement(task->taskCompletedAmount);
    const auto slot = static_cast<std::int32_t>(it - currentTaskObjs.begin());
    currentTaskObjs.erase(it);
    if (GameManager* gm = GameManager::Instance.Get()) {
        // Paid before InitializeTask, which may offer this same object again and overwrite
        // currentRewardAmount with the next, different reward.
        gm->IncreaseCurrency(task->taskCurrencyReward, task->currentRewardAmount);
    } else {
        Log::Error("TaskManager: no GameManager to pay the reward of task " + Describe(*task));
    }
    InitializeTask(slot);
    RedrawFrontPage();
    SaveCurrentTasks();
    return true;
}

void TaskManager::CollectRewardTaskDebug(std::int32_t indexActive) {
    if (indexActive < 0 || indexActive >= static_cast<std::int32_t>(currentTaskObjs.size())) {
        Log::Warning("TaskManager: no current task " + std::to_string(indexActive) + " to claim");
        return;
    }
    CollectRewardTask(currentTaskObjs[static_cast<std::size_t>(indexActive)]);
}

void TaskManager::RedrawFrontPage() {
    if (TaskFrontPage* page = ServiceHook<TaskFrontPage>::Get()) {
        page->NotifTaskExcMark();
        engine::GameObject* panel = page->TaskViewUI();
        if (panel != nullptr && panel->activeSelf()) {
            // Switching the panel off and on activates its rows again, and their OnActivated
            // redraws them. The return avoids drawing them a second time below, which is the path
            // for a missing or inactive panel.
            panel->SetActive(false);
            panel->SetActive(true);
            return;
        }
    }
    for (TaskObjUI* row : engine::FindObjectsOfType<TaskObjUI>()) row->Redraw();
}

// --- saving ---

std::vector<TaskObj> TaskManager::CurrentTaskObjs() const {
    std::vector<TaskObj> out;
    out.reserve(currentTaskObjs.size());
    for (const Task& task : currentTaskObjs)
        if (task) out.push_back(*task);
    return out;
}

void TaskManager::SaveCurrentTasks() const { SaveFile::Save(SaveManager::TASK_PROGRESS, CurrentTaskObjs()); }

// Removes only the stored record. The current tasks stay in memory, and the next counted event or
// claim writes them again.
void TaskManager::DeleteTaskProgressSave() { SaveFile::DeleteKey(SaveManager::TASK_PROGRESS); }

}  // namespace game
