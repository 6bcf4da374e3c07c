#pragma once
// Timed routines: C++20 coroutines that wait for game time, real time, a condition,
// the next frame, a scene operation or another routine, and resume on later frames.
//
// Rules for writing one (g++ 12 has coroutine bugs around lambdas): a routine is a
// member or free function, never a capturing lambda; it takes parameters by value;
// every awaitable is a named local or a plain temporary.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;

struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Until, Operation, Routine };
    Kind kind = Kind::None;
    double until = 0.0;
    std::int64_t frame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::uint64_t routine = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine; empty when the start was refused.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
void SetWait(Routine::promise_type& p, RoutineWait::Kind kind, double until);
}

// Waits `seconds` of game time (stands still at time scale 0).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes once the operation is done (a scene load or unload), at any time scale.
struct WaitOperation {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes once another routine has ended.
struct WaitRoutine {
    RoutineHandle routine;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
