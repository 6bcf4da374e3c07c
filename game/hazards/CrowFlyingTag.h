#pragma once
// The crow that carries the water bowl of a lava area: hooked, it vanishes and leaves its
// effect where it flew.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class CrowFlyingTag : public engine::Component {
public:
    engine::Ref<engine::GameObject> hookedVfx;
    engine::Ref<engine::GameObject> crowModel;

    void OnActivated() override { Initialize(); }
    // The crow back in view, its effect hidden under it again.
    void Initialize();
    void GotHooked();
};

}  // namespace game
