#include "game/level/PauseUI.h"

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/level/GameplayManager.h"

namespace game {

namespace {

GameManager* Manager(const char* action) {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) engine::Log::Error(std::string("PauseUI: ") + action + " needs the GameManager");
    return gm;
}

}  // namespace

void PauseUI::OnFirstFrame() {
    if (engine::Button* b = continueBtn.Get()) onContinue_ = engine::ScopedListener(this, b, b->onClick, &PauseUI::Continue);
    if (engine::Button* b = homeBtn.Get()) onHome_ = engine::ScopedListener(this, b, b->onClick, &PauseUI::MainMenu);
}

// Each showing and each hiding flips the pause: the panel starts hidden, so the game is paused
// exactly while it is shown.
void PauseUI::OnActivated() {
    if (GameManager* gm = Manager("pausing")) gm->PauseGame();
}

// Quiet without a manager: at shutdown it may be gone first, and there is nothing to resume.
void PauseUI::OnDeactivated() {
    if (GameManager* gm = GameManager::Instance.Get()) gm->PauseGame();
}

void PauseUI::Continue() { gameObject().SetActive(false); }

void PauseUI::MainMenu() {
    GameManager* gm = Manager("the way home");
    if (gm != nullptr && !gm->IgnorePressDuringSceneChange("PauseUI: home")) gm->GoToMenu();
}

void PauseUI::RestartCheckpoint() {
    GameManager* gm = Manager("the restart");
    if (gm != nullptr && !gm->IgnorePressDuringSceneChange("PauseUI: restart")) gm->RestartScene();
}

void PauseUI::RestartLevel() {
    GameplayManager* run = GameplayManager::Instance.Get();
    if (run == nullptr) {
        engine::Log::Error("PauseUI: the level restart needs the scene's GameplayManager");
        return;
    }
    run->RestartLevel();
}

}  // namespace game
