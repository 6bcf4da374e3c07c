#include "game/services/SelfDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"

namespace game {

void SelfDestroy::OnCreate() {
    if (startType == StartType::AWAKE) Arm();
}

void SelfDestroy::OnActivated() {
    if (startType == StartType::ON_ENABLE) Arm();
}

void SelfDestroy::OnFirstFrame() {
    if (startType == StartType::START) Arm();
}

void SelfDestroy::Arm() {
    if (selfDestroyType == SelfDestroyType::BASIC && !disableInsteadOfDestroy) {
        engine::Destroy(&gameObject(), destroyDelay);
        return;
    }
    // Re-armed at a later switch-on, the object gets a fresh full delay: a call left over from
    // an earlier showing would otherwise end the new one early.
    CancelInvoke();
    Invoke(engine::WeakCallback(this, &SelfDestroy::End), destroyDelay);
}

void SelfDestroy::End() {
    if (disableInsteadOfDestroy) {
        gameObject().SetActive(false);
    } else {
        engine::Destroy(&gameObject());
    }
}

void SelfDestroy::MyCancelInvoke() { CancelInvoke(); }

}  // namespace game
