/*
 * Drives the in-level canvas: it shows texts, flashes the vignette and turns the back key into a
 * pause toggle. OnCreate publishes the object both as Instance and as the death text display, and
 * OnDestroyed withdraws the latter. Each panel is reached through a reference that is checked at
 * use, so a scene lacking one loses only that feature.
 */
#include "game/level/GameplayUIManager.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/support/Log.h"
#include "engine/support/Time.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceHooks.h"

namespace game {

using engine::Log;

void GameplayUIManager::OnCreate() {
    Instance = this;
    ServiceHook<DeathTextDisplay>::Set(this);
}

void GameplayUIManager::OnDestroyed() { ServiceHook<DeathTextDisplay>::Clear(this); }

void GameplayUIManager::Tick() {
    // Switching the panel is enough here: PauseUI's own activation and deactivation handlers flip
    // the game's pause.
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Pausing now would hold the switch's game-time wait, and its loading screen, until back came again.
    if (GameManager* gm = GameManager::Instance.Get(); gm != nullptr && gm->IsSwitchingScene()) return;
    PauseUI* pause = pauseUi.Get();
    if (pause == nullptr) {
        Log::Warning("GameplayUIManager: back pressed but there is no pause panel");
        return;
    }
    engine::GameObject& panel = pause->gameObject();
    panel.SetActive(!panel.activeSelf());
}

// The text is written before the object is switched on, so an old message never shows first. A
// missing text still lets the object appear.
void GameplayUIManager::ShowDeathText(const std::string& text) {
    if (engine::Text* t = deathText.Get()) t->text = text;
    else Log::Warning("GameplayUIManager: no death text for \"" + text + "\"");
    if (engine::GameObject* go = deathTextGo.Get()) go->SetActive(true);
}

void GameplayUIManager::ShowGameMessageText(const std::string& text) {
    engine::GameObject* panel = gameMessageGo.Get();
    // A panel still showing an earlier message has to go off first, or switching it on below would
    // change nothing and its animation would not restart.
    if (panel != nullptr) panel->SetActive(false);
    if (engine::Text* t = gameMessageText.Get()) t->text = text;
    else Log::Warning("GameplayUIManager: no game message text for \"" + text + "\"");
    if (panel != nullptr) panel->SetActive(true);
}

void GameplayUIManager::ShowVignette(float alpha, float duration) {
    engine::CanvasGroup* vignette = vignetteUi.Get();
    if (vignette == nullptr) {
        Log::Warning("GameplayUIManager: no vignette to show");
        return;
    }
    vignette->gameObject().SetActive(true);
    vignette->alpha = alpha;
    engine::StartRoutine(*this, VignetteRoutine(duration));
}

engine::Routine GameplayUIManager::VignetteRoutine(float duration) {
    // Real time, so a paused or slowed game does not hold the vignette on screen.
    co_await engine::WaitRealSeconds{duration};
    while (true) {
        // Looked up again after every wait, because the vignette can be destroyed between frames.
        engine::CanvasGroup* vignette = vignetteUi.Get();
        if (vignette == nullptr) co_return;
        if (vignette->alpha <= 0.0f) break;
        // The step depends on frame time. At 0.005 s per frame t is 0.5, so alpha halves each
        // frame; from 0.01 s upward t is clamped to 1 and the fade ends in a single frame.
        const float t = std::clamp(engine::Time::unscaledDeltaTime * 100.0f, 0.0f, 1.0f);
        vignette->alpha += (0.0f - vignette->alpha) * t;
        if (vignette->alpha < kVignetteCutoff) vignette->alpha = 0.0f;
        co_await engine::NextFrame{};
    }
    if (engine::CanvasGroup* vignette = vignetteUi.Get()) {
        vignette->alpha = 0.0f;
        vignette->gameObject().SetActive(false);
    }
}

void GameplayUIManager::OnWalkthroughBtn() {
    if (GameManager* gm = GameManager::Instance.Get()) gm->OpenWalkthroughUI();
    else Log::Error("GameplayUIManager: the walkthrough needs the GameManager");
}

}  // namespace game
