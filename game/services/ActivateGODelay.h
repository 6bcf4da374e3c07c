#pragma once
// From its first frame, waits `delay` seconds and then gives every object of its list the
// active state `activate` says, in list order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class ActivateGODelay : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> goToActivate;
    float delay = 0.0f;  // seconds of game time
    bool activate = false;

    void OnFirstFrame() override;

private:
    void Apply();
};

}  // namespace game
