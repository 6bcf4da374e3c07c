/*
 * Runs coroutines and delayed calls for game objects and components. Start and StartDetached run a
 * routine's first step at once; ResumeRoutines then walks the list, ends routines whose owner is
 * gone or inactive and steps those whose wait is over. RunDueInvokes serves plain callbacks by due
 * time. A step or callback can start, stop or cancel others, so entries are looked up again by id
 * or index afterwards, and finished ones are erased only when no walk is under way.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneOperation.h"
#include "engine/support/Time.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"

namespace engine {
namespace {
// The object whose active state governs the owner's routines; null for an owner of another kind.
GameObject* ObjectOf(Object& owner) {
    if (auto* go = dynamic_cast<GameObject*>(&owner)) return go;
    if (auto* c = dynamic_cast<Component*>(&owner)) return &c->gameObject();
    return nullptr;
}
}  // namespace

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (Entry& e : routines_)
        if (e.handle) {
            // The entry owns the coroutine frame; a coroutine handle frees nothing by itself.
            e.handle.destroy();
            e.handle = nullptr;
        }
    routines_.clear();
    invokes_.clear();
}

RoutineHandle Scheduler::Start(Object& owner, Routine routine) {
    GameObject* go = ObjectOf(owner);
    if (go == nullptr || !owner.IsAlive() || !go->activeInHierarchy()) {
        Log::Warning("routine refused: \"" + owner.name + "\" is inactive");
        return {};
    }
    Entry e;
    e.handle = routine.Release();
    e.owner = &owner;
    e.ownerObject = go;
    return Begin(std::move(e));
}

RoutineHandle Scheduler::StartDetached(Routine routine) {
    Entry e;
    e.handle = routine.Release();
    e.detached = true;
    return Begin(std::move(e));
}

RoutineHandle Scheduler::Begin(Entry entry) {
    if (!entry.handle) return {};
    // Growing ids appended at the end keep routines_ sorted, which FindEntry relies on.
    entry.id = nextId_++;
    const std::uint64_t id = entry.id;
    routines_.push_back(std::move(entry));
    // The first step runs now. A routine that ends in it still gets its handle, which
    // simply reads as no longer running.
    Step(*FindEntry(id));
    return {id};
}

bool Scheduler::Step(Entry& entry) {
    // Copied first, since the step can start routines, and a growing vector would leave entry
    // dangling.
    const std::uint64_t id = entry.id;
    Routine::Handle h = entry.handle;
    // While this is set, Stop only marks the entry; destroying a coroutine in the middle of its
    // own step would be undefined.
    entry.running = true;
    h.resume();
    Entry* e = FindEntry(id);  // the vector may have moved during the step
    e->running = false;
    if (h.promise().error) {
        ReportException("routine of \"" + (e->owner ? e->owner->name : std::string("(detached)")) + "\"",
                        h.promise().error);
        Finish(*e);
        return false;
    }
    if (h.done() || e->stopped) {
        Finish(*e);
        return false;
    }
    return true;
}

void Scheduler::Finish(Entry& entry) {
    if (entry.handle) {
        entry.handle.destroy();
        entry.handle = nullptr;
    }
    entry.finished = true;
    // During a walk the finished entry stays, so the walk's indexes still fit; ResumeRoutines
    // compacts at its end.
    if (walking_ == 0) Compact();
}

void Scheduler::Compact() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Entry& e) { return e.finished; }),
                    routines_.end());
}

Scheduler::Entry* Scheduler::FindEntry(std::uint64_t id) {
    // Ids grow with the vector's order, so a binary search finds the entry.
    auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                               [](const Entry& e, std::uint64_t v) { return e.id < v; });
    return it != routines_.end() && it->id == id ? &*it : nullptr;
}

const Scheduler::Entry* Scheduler::FindEntry(std::uint64_t id) const {
    return const_cast<Scheduler*>(this)->FindEntry(id);
}

void Scheduler::Stop(RoutineHandle handle) {
    Entry* e = FindEntry(handle.id);
    if (e == nullptr || e->finished) return;
    if (e->running) {
        e->stopped = true;  // ends when its current step returns
        return;
    }
    Finish(*e);
}

void Scheduler::StopAll(const Object& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Entry& e = routines_[i];
        if (e.finished || e.detached || e.owner.Get() != &owner) continue;
        if (e.running) {
            e.stopped = true;
        } else {
            e.handle.destroy();
            e.handle = nullptr;
            e.finished = true;
        }
    }
    if (walking_ == 0) Compact();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = FindEntry(handle.id);
    // A stopped routine reads as not running even while its last step goes on.
    return e != nullptr && !e->finished && !e->stopped;
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const Entry& e) { return !e.finished && !e.stopped; }));
}

bool Scheduler::OwnerGone(const Entry& e) const {
    if (e.detached) return false;
    Object* owner = e.owner.Get();
    GameObject* go = e.ownerObject.Get();
    // Only the object's active state counts: disabling the owning component lets its routines go
    // on.
    return owner == nullptr || go == nullptr || !go->activeInHierarchy();
}

bool Scheduler::Ready(const Entry& e) const {
    const RoutineWait& w = e.handle.promise().wait;
    if (Time::frameCount <= w.frame) return false;  // never resume in the frame that suspended
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::GameTime: return Time::time >= w.until - 1e-9;
        case RoutineWait::Kind::RealTime: return Time::unscaledTime >= w.until - 1e-9;
        case RoutineWait::Kind::Until: {
            bool ok = true;
            Guarded("routine wait condition", [&] { ok = !w.predicate || w.predicate(); });
            return ok;
        }
        case RoutineWait::Kind::Operation: return !w.operation || w.operation->isDone;
        // A stopped or failed routine releases its waiters just as a finished one does.
        case RoutineWait::Kind::Routine: return !IsRunning(RoutineHandle{w.routine});
    }
    return true;
}

void Scheduler::ResumeRoutines() {
    ++walking_;
    // Routines started during the walk are left for the next one; Begin has already run their
    // first step.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        Entry& e = routines_[i];
        if (e.finished || e.running) continue;
        if (e.stopped || OwnerGone(e)) {
            // The hook is for an owner that was lost or went inactive, not for Stop, and reaches
            // only a component that still exists.
            const bool cutOff = !e.stopped && !e.detached;
            const Ref<Object> owner = e.owner;
            Finish(e);  // `e` may move from here on: the hook can start routines
            if (auto* component = cutOff ? dynamic_cast<Component*>(owner.Get()) : nullptr)
                Guarded("routine cut off on " + component->name, [component] { component->OnRoutineCutOff(); });
            continue;
        }
        if (!Ready(e)) continue;
        Step(e);
    }
    --walking_;
    Compact();
}

void Scheduler::Invoke(Object& owner, std::function<void()> fn, float delay, float period) {
    Invocation inv;
    inv.id = nextId_++;
    inv.owner = &owner;
    inv.fn = std::move(fn);
    // A negative delay counts as 0: at time 10, a delay of 2 is due at 12 and one of -3 at 10.
    inv.due = Time::time + std::max(0.0f, delay);
    inv.period = period;
    invokes_.push_back(std::move(inv));
}

void Scheduler::CancelInvoke(const Object& owner) {
    // Marked, not erased, because RunDueInvokes may be walking the list by index.
    for (Invocation& inv : invokes_)
        if (inv.owner.Get() == &owner) inv.cancelled = true;
}

bool Scheduler::IsInvoking(const Object& owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const Invocation& i) { return !i.cancelled && i.owner.Get() == &owner; });
}

void Scheduler::RunDueInvokes() {
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Calls may add invocations; index afresh every time.
        if (invokes_[i].cancelled || invokes_[i].owner.Get() == nullptr) {
            invokes_[i].cancelled = true;
            continue;
        }
        int guard = 0;
        // Catches up on missed repeats, at most 16 a pass: due at 5.0 with a period of 0.1, at
        // time 5.35 it runs four times and is next due at 5.4.
        while (!invokes_[i].cancelled && invokes_[i].due <= Time::time + 1e-9 && guard++ < 16) {
            // A copy, since the call may add invocations and move the vector under the function
            // being run.
            std::function<void()> fn = invokes_[i].fn;
            if (invokes_[i].period > 0.0f) {
                // Counted from the old due time, not from now, so late frames do not make the
                // rhythm drift.
                invokes_[i].due += invokes_[i].period;
            } else {
                // Set before the call, so IsInvoking no longer counts this one inside it.
                invokes_[i].cancelled = true;
            }
            Guarded("delayed call", fn);
            if (invokes_[i].owner.Get() == nullptr) invokes_[i].cancelled = true;
        }
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invocation& i) { return i.cancelled; }),
                   invokes_.end());
}

}  // namespace engine
