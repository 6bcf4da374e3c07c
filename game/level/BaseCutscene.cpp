/*
 * Forwards a cutscene's requests to the player, audio, UI and game managers, and handles skipping
 * itself by moving the cutscene's time. The managers are looked up at the moment of the call, so
 * they need not exist when the cutscene is created. A missing one is logged and its request
 * dropped.
 */
#include "game/level/BaseCutscene.h"

#include <string>

#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;

void BaseCutscene::OnCreate() {
    cutsceneSequencer = GetComponent<engine::CutscenePlayer>();
    if (!cutsceneSequencer) Log::Warning("BaseCutscene on " + gameObject().name + ": no cutscene player beside it");
}

void BaseCutscene::EnablePlayer(bool enable) {
    // This switches the whole player object, so its components stop along with its looks.
    if (PlayerManager* player = PlayerManager::Instance.Get()) player->gameObject().SetActive(enable);
    else Log::Warning("BaseCutscene: no player to " + std::string(enable ? "show" : "hide"));
}

void BaseCutscene::PauseMusic(bool pause) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PauseMusic(pause);
    else Log::Warning("BaseCutscene: no AudioManager to pause the music with");
}

void BaseCutscene::EnablePlayerHud(bool enable) {
    if (UIManager* ui = UIManager::Instance.Get()) ui->EnablePlayerHud(enable);
    else Log::Warning("BaseCutscene: no UIManager to " + std::string(enable ? "show" : "hide") + " the HUD with");
}

void BaseCutscene::UnloadCutsceneScene() {
    GameManager* gm = GameManager::Instance.Get();
    // Both are needed: the record names the scene and the manager unloads it.
    if (gm == nullptr || cutsceneSo == nullptr) {
        Log::Error("BaseCutscene on " + gameObject().name + ": no GameManager or cutscene record; the scene stays");
        return;
    }
    gm->UnloadSceneAsync(cutsceneSo->cutscene_SceneName);
}

void BaseCutscene::BackToMenu() {
    if (GameManager* gm = GameManager::Instance.Get()) gm->GoToMenu();
    else Log::Error("BaseCutscene: no GameManager to go back to the menu with");
}

void BaseCutscene::OnSkipButton() {
    if (hasSkipped) return;
    if (engine::GameObject* skip = skipCanvas.Get()) skip->SetActive(false);
    // The target is a point on the time line, not an amount to add: with a target of 30, a press
    // at second 4 goes to 30.
    if (engine::CutscenePlayer* sequencer = cutsceneSequencer.Get()) sequencer->SetTime(targetTimeSkipCutscene);
    else Log::Warning("BaseCutscene on " + gameObject().name + ": no cutscene player to skip on");
    // Set even when there was no cutscene player, so a later press neither retries nor warns
    // again; nothing here clears it.
    hasSkipped = true;
}

}  // namespace game
