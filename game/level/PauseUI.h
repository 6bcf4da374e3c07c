#pragma once
// The pause panel. It starts hidden; the game is paused exactly while it is shown, and
// hiding it restores the speed the game ran at before.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/ui/Button.h"

namespace game {

class PauseUI : public engine::Component {
public:
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Button> homeBtn;

    void OnFirstFrame() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Continue();
    void MainMenu();
    // The level reloads and the player respawns at the current checkpoint.
    void RestartCheckpoint();
    // The level reloads from its first area, through the scene's level run.
    void RestartLevel();

private:
    engine::ScopedListener onContinue_;
    engine::ScopedListener onHome_;
};

}  // namespace game
