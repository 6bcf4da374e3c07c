#pragma once
// The in-level canvas of a gameplay scene: death message, game message line, vignette flash,
// dialogue panel, pause panel (toggled by the back key), finish screen and HUD.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/level/BossUI.h"
#include "game/level/DialogueCanvas.h"
#include "game/level/FinishLevelUi.h"
#include "game/level/GameplayUIHUD.h"
#include "game/level/PauseUI.h"
#include "game/player/DeathTextDisplay.h"

namespace game {

class GameplayUIManager : public engine::Component, public DeathTextDisplay {
public:
    // The manager of the current gameplay scene; the newest one created wins.
    static inline engine::Ref<GameplayUIManager> Instance;

    // Alpha below this ends the vignette fade: the lerp alone never reaches 0 at high frame rates.
    static constexpr float kVignetteCutoff = 0.001f;

    engine::Ref<engine::GameObject> deathTextGo;
    engine::Ref<engine::Text> deathText;
    engine::Ref<engine::GameObject> gameMessageGo;  // its show animation plays each time it is switched on
    engine::Ref<engine::Text> gameMessageText;
    engine::Ref<BossUI> bossUi;  // the boss HUD; bosses fill and update it
    engine::Ref<FinishLevelUi> finishLevelUi;
    engine::Ref<engine::CanvasGroup> vignetteUi;
    engine::Ref<DialogueCanvas> dialogueCanvas;  // the dialogue panel, used by the dialogue controller
    engine::Ref<PauseUI> pauseUi;
    engine::Ref<GameplayUIHUD> gameplayUIHUD;

    void OnCreate() override;  // also registers as the death text display
    void OnDestroyed() override;
    // The back key shows or hides the pause panel, except while a scene switch runs.
    void Tick() override;

    void ShowDeathText(const std::string& text) override;
    // Replaces the message and restarts the panel's show animation.
    void ShowGameMessageText(const std::string& text);
    // Shows the vignette at `alpha`, waits `duration` s of real time, then fades it out.
    void ShowVignette(float alpha, float duration);
    void OnWalkthroughBtn();

private:
    engine::Routine VignetteRoutine(float duration);
};

}  // namespace game
