#pragma once
// Swaps scene objects for players with unlimited lives: on its first frame it destroys the
// objects that only make sense with counted lives and switches on those for unlimited ones
// (or switches those off). It also opens the life refill window for scene buttons.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class ImmortalLifeChecker : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> disableOnImmortals;
    std::vector<engine::Ref<engine::GameObject>> enableOnImmortals;

    void OnFirstFrame() override;

    void OpenLifeRechargeUI();
};

}  // namespace game
