/*
 * Awaiting one of the wait types suspends the routine and leaves a RoutineWait in its promise.
 * Nothing here resumes it: the holder of the handle reads that record to decide when to continue.
 */
#include "engine/routines/Routine.h"

#include "engine/support/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace detail {
void SetWait(Routine::promise_type& p, RoutineWait::Kind kind, double until) {
    // A blank record first, so the previous wait's predicate or operation is not kept alive.
    p.wait = RoutineWait{};
    p.wait.kind = kind;
    p.wait.until = until;
    p.wait.frame = Time::frameCount;
}
}  // namespace detail

void WaitSeconds::await_suspend(Routine::Handle h) const {
    // An absolute deadline: 2.5 seconds asked at time 10 gives until = 12.5.
    detail::SetWait(h.promise(), RoutineWait::Kind::GameTime, Time::time + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise(), RoutineWait::Kind::RealTime, Time::unscaledTime + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { detail::SetWait(h.promise(), RoutineWait::Kind::NextFrame, 0); }

void WaitUntil::await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise(), RoutineWait::Kind::Until, 0);
    // Must follow SetWait, which clears the predicate.
    h.promise().wait.predicate = condition;
}

void WaitOperation::await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise(), RoutineWait::Kind::Operation, 0);
    h.promise().wait.operation = operation;
}

void WaitRoutine::await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise(), RoutineWait::Kind::Routine, 0);
    h.promise().wait.routine = routine.id;
}

}  // namespace engine
