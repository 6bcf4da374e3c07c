#pragma once
// Runs timed routines and delayed/repeating calls for the world.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class GameObject;

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Owner is a component or a game object; the routine ends once that object is
    // inactive in the hierarchy or destroyed. The first step runs inside this call.
    RoutineHandle Start(Object& owner, Routine routine);
    RoutineHandle StartDetached(Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Object& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void Invoke(Object& owner, std::function<void()> fn, float delay, float period = -1.0f);
    void CancelInvoke(const Object& owner);
    bool IsInvoking(const Object& owner) const;

    // Frame step: due calls, then routines whose wait has ended.
    void RunDueInvokes();
    void ResumeRoutines();
    void Clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        Routine::Handle handle;
        Ref<Object> owner;
        Ref<GameObject> ownerObject;
        bool detached = false;
        bool running = false;
        bool stopped = false;
        bool finished = false;
    };
    struct Invocation {
        std::uint64_t id = 0;
        Ref<Object> owner;
        std::function<void()> fn;
        double due = 0.0;
        float period = -1.0f;
        bool cancelled = false;
    };

    RoutineHandle Begin(Entry entry);
    // Resumes one step; returns false once the routine has ended.
    bool Step(Entry& entry);
    bool Ready(const Entry& entry) const;
    bool OwnerGone(const Entry& entry) const;
    void Finish(Entry& entry);
    Entry* FindEntry(std::uint64_t id);
    const Entry* FindEntry(std::uint64_t id) const;
    void Compact();

    std::vector<Entry> routines_;
    std::vector<Invocation> invokes_;
    std::uint64_t nextId_ = 1;
    int walking_ = 0;
};

}  // namespace engine
