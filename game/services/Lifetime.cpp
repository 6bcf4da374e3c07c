#include "game/services/Lifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace game {

void Lifetime::OnActivated() {
    engine::StopRoutine(routine_);
    routine_ = engine::StartRoutine(*this, LifetimeRoutine(lifetime));
}

void Lifetime::OnDeactivated() {
    // Stopped here rather than at its next resume: an object switched off and on again within
    // one frame would otherwise keep its old countdown as well as the new one.
    engine::StopRoutine(routine_);
    routine_ = {};
}

engine::Routine Lifetime::LifetimeRoutine(float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (deactivate) {
        gameObject().SetActive(false);
    } else {
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
