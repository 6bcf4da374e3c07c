#pragma once
// The hook on the idle state of a boss model's animator: each time the animation comes back to
// "Idle", the boss controller on the model or one of its parents runs its OnIdle.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedListener.h"

namespace game {

class GenderuwoIdleBehaviour : public engine::Component {
public:
    static constexpr const char* kIdleState = "Idle";

    // Hooks onto the animator on its own object.
    void OnCreate() override;

    // The state-enter hook.
    void OnStateEnter(const std::string& state);

private:
    engine::ScopedListener onEnter_;
    bool warnedNoBoss_ = false;
};

}  // namespace game
