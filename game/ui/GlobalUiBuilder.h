#pragma once
// Builds the persistent screen layer for the base scene: the UIManager object with its
// pop-up dialog, transition screen, saving indicator and loading screen.
#include "engine/core/GameObject.h"
#include "game/ui/UIManager.h"

namespace game {

// The transition screen's state machine, registered by content: the states UIManager::kFadeIn
// and kFadeOut, whose clips raise CanvasGroupFader's event to move the cover.
inline constexpr const char* kSceneTransitionController = "UI Scene Transition";

// The new manager (already marked for destruction when a manager lives on from before).
// The pop-up, the saving indicator and the loading screen start switched off.
UIManager* BuildGlobalUi(engine::GameObject* parent = nullptr);

}  // namespace game
