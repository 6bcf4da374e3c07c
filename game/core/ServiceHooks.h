#pragma once
// What the progress state needs from subsystems built on top of it (global screens, music,
// the task list). Core cannot include them, so each provider registers its component here
// and core reaches it through a Ref: a provider that is gone, or never came, reads as
// absent and core skips the call.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "game/core/TaskObj.h"

namespace game {

// The persistent screen layer (UIManager).
class GlobalScreens {
public:
    virtual ~GlobalScreens() = default;
    virtual void SetLoadingScreenVisible(bool visible) = 0;
    virtual void SetSavingIndicatorVisible(bool visible) = 0;
    virtual void ShowPopupMessage(const std::string& text) = 0;
};

// The music service (AudioManager).
class MusicControl {
public:
    virtual ~MusicControl() = default;
    virtual void ResetMusic() = 0;
};

// The front page as the task list redraws it after a claim (InventoryManager): the task
// badge, and the task panel that is switched off and on so that every row draws anew.
class TaskFrontPage {
public:
    virtual ~TaskFrontPage() = default;
    virtual void NotifTaskExcMark() = 0;
    // The task panel (taskViewUI); null when the page has none.
    virtual engine::GameObject* TaskViewUI() const = 0;
};

// The task list (TaskManager): what the save-all writes under "TASK_PROGRESS".
class TaskProgressSource {
public:
    virtual ~TaskProgressSource() = default;
    // False until the list has read its stored tasks; the save-all leaves the key alone till then.
    virtual bool HasLoadedTasks() const = 0;
    virtual std::vector<TaskObj> CurrentTaskObjs() const = 0;
};

// The task list's completion check (TaskManager): the front page's task badge asks it.
class TaskCompletionCheck {
public:
    virtual ~TaskCompletionCheck() = default;
    // True when a current task is finished.
    virtual bool CheckTaskProgression() = 0;
};

// One registration point per interface. The provider is a component that implements I.
template <class I>
class ServiceHook {
public:
    // A component that does not implement I is ignored.
    static void Set(engine::Component* provider) { provider_ = engine::InterfaceRef<I>(provider); }
    // Clears only when `provider` is the registered one (a later duplicate must not unhook the first).
    static void Clear(engine::Component* provider) {
        if (provider_.component() == provider) provider_.Reset();
    }
    static I* Get() {
        engine::Component* c = provider_.component();
        if (c == nullptr || c->IsDestroyPending()) return nullptr;
        return provider_.Get();
    }

private:
    static inline engine::InterfaceRef<I> provider_;
};

}  // namespace game
