/*
 * Runs the ordinary use first, then a routine that delays, explodes and finally destroys the bomb.
 */
#include "game/level/InteractBomb.h"

#include "engine/core/Objects.h"
#include "game/services/CameraShaker.h"

namespace game {

void InteractBomb::Interact() {
    // The base use may destroy this object; the reference then tests false and no routine starts
    // on it.
    const engine::Ref<InteractBomb> self = this;
    InteractableObject::Interact();
    if (self) engine::StartRoutine(*this, ExplodeRoutine());
}

engine::Routine InteractBomb::ExplodeRoutine() {
    // Detached from its parent so that destroying the bomb does not take the effect with it.
    if (engine::GameObject* vfx = bombVfx.Get()) vfx->transform().SetParent(nullptr);
    co_await engine::WaitSeconds{delayExplode};

    if (engine::GameObject* blast = bombObject.Get()) blast->SetActive(true);
    onExplode.Invoke();
    ShakeCamera(kShakeIntensity, kShakeAmplitude, kShakeDuration);
    if (engine::GameObject* vfx = bombVfx.Get()) vfx->SetActive(true);
    co_await engine::WaitSeconds{kBlastTime};

    if (engine::GameObject* blast = bombObject.Get()) blast->SetActive(false);
    engine::Destroy(&gameObject());
}

}  // namespace game
