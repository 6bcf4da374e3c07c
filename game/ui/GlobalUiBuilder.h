#pragma once
// Builds the persistent screen layer for the base scene: the UIManager object with its
// pop-up dialog, transition screen, saving indicator and loading screen.
#include "engine/core/GameObject.h"
#include "game/ui/UIManager.h"

namespace game {

// The new manager (already marked for destruction when a manager lives on from before).
// The pop-up, the saving indicator and the loading screen start switched off.
UIManager* BuildGlobalUi(engine::GameObject* parent = nullptr);

}  // namespace game
