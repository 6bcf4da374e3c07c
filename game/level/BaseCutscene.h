#pragma once
// The hooks a cutscene scene's tracks and skip button call: show or hide the player and the
// HUD, pause the music, unload the cutscene's scene, go back to the menu, and skip ahead to a
// set time, once per playing.
#include "engine/animation/CutscenePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/records/CutsceneBaseSO.h"

namespace game {

class BaseCutscene : public engine::Component {
public:
    const CutsceneBaseSO* cutsceneSo = nullptr;  // names the scene to unload
    engine::Ref<engine::GameObject> skipCanvas;  // the skip button
    engine::Ref<engine::CutscenePlayer> cutsceneSequencer;  // on the same object, taken at creation
    float targetTimeSkipCutscene = 0.0f;  // seconds on the cutscene's time line
    bool hasSkipped = false;

    void OnCreate() override;

    void EnablePlayer(bool enable);
    void PauseMusic(bool pause);
    void EnablePlayerHud(bool enable);
    void UnloadCutsceneScene();
    void BackToMenu();
    // Hides the skip button and jumps to targetTimeSkipCutscene; later presses do nothing.
    void OnSkipButton();
};

}  // namespace game
