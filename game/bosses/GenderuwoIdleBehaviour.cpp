/*
 * Forwards one animator state to the boss: OnCreate subscribes OnStateEnter, which filters by
 * state name and calls OnIdle on the controller above.
 */
#include "game/bosses/GenderuwoIdleBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"
#include "game/bosses/BaseBossController.h"

namespace game {

void GenderuwoIdleBehaviour::OnCreate() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (animator == nullptr) {
        engine::Log::Warning("GenderuwoIdleBehaviour on \"" + gameObject().name + "\": no animator to hook onto");
        return;
    }
    // Kept in a member, so the subscription belongs to this component.
    onEnter_ = engine::ScopedListener(this, animator, animator->onStateEnter, &GenderuwoIdleBehaviour::OnStateEnter);
}

void GenderuwoIdleBehaviour::OnStateEnter(const std::string& state) {
    if (state != kIdleState) return;
    // Looked up at each entry, so a controller that appears above later is still found.
    if (BaseBossController* boss = GetComponentInParent<BaseBossController>()) {
        boss->OnIdle();
    } else if (!warnedNoBoss_) {
        // Limits the warning to one per component, as the state is entered again and again.
        warnedNoBoss_ = true;
        engine::Log::Warning("GenderuwoIdleBehaviour on \"" + gameObject().name + "\": no boss controller above it");
    }
}

}  // namespace game
