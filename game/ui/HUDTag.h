#pragma once
// Marks a player HUD object so cutscenes can hide and restore it through UIManager.
#include "engine/core/Component.h"

namespace game {

class HUDTag : public engine::Component {
public:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

}  // namespace game
