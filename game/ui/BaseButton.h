#pragma once
// The base of the game's own buttons: sits beside an engine Button, plays the click sound and
// runs OnClick on every click. Subclasses override OnClick (and the lifecycle steps) and run
// the base version first. The public actions below are for scenes to bind to plain buttons.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/ui/Button.h"
#include "game/core/records/LevelSO.h"

namespace game {

// The click sound: the override clip as a one-shot on the shared effects source when set,
// else the common button sound. Quiet when there is no audio service.
void PlayClickSound(const engine::AudioClip* overrideSfx);

class BaseButton : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    const engine::AudioClip* buttonOverrideSfx = nullptr;  // empty: the common click sound

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivated() override {}
    void OnDeactivated() override {}
    virtual void OnClick();

    // --- actions for scenes ---
    void EnableButton(bool enable);
    void DestroyGoOnClick(engine::GameObject* target);
    void ExitApp();
    void SaveAll();
    void SwitchScene(const std::string& sceneName);
    void LoadScene(const std::string& sceneName);    // on top, as an overlay
    void UnloadScene(const std::string& sceneName);  // an overlay
    void RestartScene();
    void UnlockLevel(const LevelSO* level);
    void BackToMenu();

private:
    // The button may outlive this component; the listener leaves it when the component goes.
    engine::ScopedListener clickListener_;
};

}  // namespace game
