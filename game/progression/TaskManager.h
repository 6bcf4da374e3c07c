#pragma once
// The task list: up to three current tasks taken from a designer-made queue. Each counts one
// kind of progress event, is done once its count reaches its requirement, and pays its reward
// when claimed; every claim makes that task harder and better paid the next time it is offered.
// The current tasks are saved under "TASK_PROGRESS" after every counted event and every claim.
//
// Persistent singleton of the base scene. The queue and the current list share their task
// objects: a current task is the queue's own one.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "game/core/Enums.h"
#include "game/core/ServiceHooks.h"
#include "game/core/TaskObj.h"
#include "game/core/records/TaskSo.h"

namespace game {

class TaskManager : public engine::Component, public TaskProgressSource, public TaskCompletionCheck {
public:
    using Task = std::shared_ptr<TaskObj>;

    static constexpr int kMaxCurrentTasks = 3;

    static inline engine::Ref<TaskManager> Instance;

    std::vector<const TaskSo*> allTaskSos;  // designer: the templates
    std::vector<Task> allTaskObjs;          // the queue, one task per template (InitializeAllTaskObj)
    std::vector<Task> currentTaskObjs;      // at most three, in display order
    std::int32_t currentQueueTaskIndex = 0;  // queue position of the next candidate; not saved

    void OnCreate() override;      // singleton rule; registers on the core hooks
    void OnFirstFrame() override;  // restores the stored tasks, then counts the progress events
    void OnDestroyed() override;

    // The completion check: flags every current task that is done; true when one is.
    bool CheckTaskProgression() override;
    // Claims the task (the row checks that it is done): pays the reward of the offer, puts the
    // next candidate in its slot and saves. A task that is not current is ignored (logged):
    // false.
    bool CollectRewardTask(const Task& task);
    // Fills one free slot from the queue, inserting at indexTask; one turn of the queue at most.
    void InitializeTask(std::int32_t indexTask);
    // Makes the task current at indexTask with its offer computed; none when three are current.
    Task AddNewTask(const Task& task, std::int32_t indexTask);
    Task GetTaskWithType(TaskType type) const;  // first of the queue with that type
    Task GetTask(TaskType type) const;          // first current task with that type
    void UpdateProgressTask(TaskType type);
    void SetCurrentQueueTaskIndex();
    void LoadGame();

    // --- designer operations ---
    void InitializeAllTaskObj();
    void InitializeDefault3Task();
    void AddNewTask(TaskType type);
    // The offer for the task's claim count, stored in it: base + claims x addition, capped.
    // Worked out in 64 bits, so many claims never wrap.
    static std::int32_t GetTaskRequirement(TaskObj& task);
    static std::int64_t GetTaskReward(TaskObj& task);
    void DeleteTaskProgressSave();
    void CollectRewardTaskDebug(std::int32_t indexActive);

    // --- TaskProgressSource ---
    bool HasLoadedTasks() const override { return hasLoaded_; }
    std::vector<TaskObj> CurrentTaskObjs() const override;

    // The owned-skin count a COLLECT_SKIN task reads as its progress.
    static std::int64_t OwnedSkinCount();

private:
    bool IsCurrent(const TaskObj& task) const;
    // The queue task each stored record restores into: the one with its id, else (an id the
    // queue no longer has) the first of its type no other record has; none for a copy of a
    // record or one that matches nothing.
    std::vector<Task> MatchStoredTasks(const std::vector<TaskObj>& records) const;
    void RestoreStoredTasks();
    void SaveCurrentTasks() const;
    // The front page's badge and panel; without a front page the rows on screen redraw themselves.
    void RedrawFrontPage();

    bool isInstance_ = false;
    bool hasLoaded_ = false;
    std::vector<engine::ScopedListener> listeners_;
};

}  // namespace game
