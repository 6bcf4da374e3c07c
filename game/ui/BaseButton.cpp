/*
 * Connects a component to the Button on its own object and offers actions that mostly forward to
 * the game's services. OnCreate finds the button and OnFirstFrame listens to it, so they must run
 * in that order. Actions that need the GameManager look it up on each call and end after an error
 * line when there is none. Those that open an overlay or change the scene also pass a check for a
 * change already under way.
 */
#include "game/ui/BaseButton.h"

#include "engine/app/Application.h"
#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/services/AudioManager.h"

namespace game {
namespace {

GameManager* GameManagerFor(const char* action) {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) engine::Log::Error(std::string("BaseButton: no GameManager for ") + action);
    return gm;
}

// For the actions that open an overlay or change the scene: none while a change is under way.
GameManager* GameManagerForSceneChange(const char* action) {
    GameManager* gm = GameManagerFor(action);
    // The manager is asked about a running change only once it is known to exist. Null covers both
    // a missing manager and an ignored press, so callers need a single test.
    return gm != nullptr && !gm->IgnorePressDuringSceneChange(std::string("BaseButton: ") + action) ? gm : nullptr;
}

}  // namespace

void PlayClickSound(const engine::AudioClip* overrideSfx) {
    AudioManager* audio = AudioManager::Instance.Get();
    if (audio == nullptr) return;
    if (overrideSfx != nullptr) {
        audio->PlaySound(overrideSfx);
    } else {
        audio->PlayButtonSound();
    }
}

void BaseButton::OnCreate() {
    // This replaces whatever the field held, so a button assigned from another object is not kept.
    _button = gameObject().GetComponent<engine::Button>();
    if (!_button) engine::Log::Warning("BaseButton: no Button on \"" + gameObject().name + "\"");
}

void BaseButton::OnFirstFrame() {
    engine::Button* button = _button.Get();
    // A listener that is already connected is left in place, so running this step again does not
    // wire the click anew.
    if (button == nullptr || clickListener_) return;
    // Through the member pointer the call is virtual: the most derived OnClick runs.
    clickListener_ = engine::ScopedListener(this, button, button->onClick, &BaseButton::OnClick);
}

void BaseButton::OnClick() { PlayClickSound(buttonOverrideSfx); }

// This changes only whether the button can be pressed; the click listener stays connected.
void BaseButton::EnableButton(bool enable) {
    if (engine::Button* b = _button.Get()) {
        b->interactable = enable;
    } else {
        engine::Log::Warning("BaseButton: EnableButton without a button on \"" + gameObject().name + "\"");
    }
}

void BaseButton::DestroyGoOnClick(engine::GameObject* target) {
    if (target == nullptr) {
        engine::Log::Warning("BaseButton: DestroyGoOnClick with no object");
        return;
    }
    engine::Destroy(target);
}

void BaseButton::ExitApp() { engine::Application::Quit(); }

void BaseButton::SaveAll() { SaveManager::SaveAll(); }

void BaseButton::SwitchScene(const std::string& sceneName) {
    if (GameManager* gm = GameManagerForSceneChange("SwitchScene")) gm->SwitchScene(sceneName, {}, false);
}

void BaseButton::LoadScene(const std::string& sceneName) {
    if (GameManager* gm = GameManagerForSceneChange("LoadScene")) gm->LoadSceneAsync(sceneName);
}

void BaseButton::UnloadScene(const std::string& sceneName) {
    // Unlike the loading actions, this one uses the plain lookup, so a scene change under way does
    // not stop it here.
    if (GameManager* gm = GameManagerFor("UnloadScene")) gm->UnloadSceneAsync(sceneName);
}

void BaseButton::RestartScene() {
    if (GameManager* gm = GameManagerForSceneChange("RestartScene")) gm->RestartScene();
}

void BaseButton::UnlockLevel(const LevelSO* level) {
    if (level == nullptr) {
        engine::Log::Warning("BaseButton: UnlockLevel with no level");
        return;
    }
    GameManager* gm = GameManagerFor("UnlockLevel");
    if (gm == nullptr) return;
    gm->UnlockNewLevel(level, true);
    // Saving follows the unlock so that the new level is already recorded when the data is
    // written. Without a manager the method has returned by now and nothing is saved.
    SaveManager::SaveAll();
}

void BaseButton::BackToMenu() {
    if (GameManager* gm = GameManagerForSceneChange("BackToMenu")) gm->GoToMenu();
}

}  // namespace game
