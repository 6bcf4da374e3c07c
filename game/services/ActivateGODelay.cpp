#include "game/services/ActivateGODelay.h"

#include "engine/core/WeakCallback.h"

namespace game {

void ActivateGODelay::OnFirstFrame() { Invoke(engine::WeakCallback(this, &ActivateGODelay::Apply), delay); }

void ActivateGODelay::Apply() {
    // Switching one object may destroy another of the list; each is read afresh.
    for (const engine::Ref<engine::GameObject>& ref : goToActivate)
        if (engine::GameObject* go = ref.Get()) go->SetActive(activate);
}

}  // namespace game
