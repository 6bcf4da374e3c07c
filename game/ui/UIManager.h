#pragma once
// The persistent screen layer every scene shares: the global pop-up, the full-screen fade,
// the player-HUD registry, and the global canvases that other code switches (loading
// screen, saving indicator, currency pop-ups, life refill window).
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "engine/support/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceHooks.h"
#include "game/ui/CurrencyNotifier.h"
#include "game/ui/PopUpMessage.h"

namespace game {

class UIManager : public engine::Component, public GlobalScreens {
public:
    using Action = std::function<void()>;

    static constexpr const char* kFadeIn = "Fade In";    // the cover comes up
    static constexpr const char* kFadeOut = "Fade Out";  // the cover goes away

    static inline engine::Ref<UIManager> Instance;

    // Registered HUD objects; a destroyed one reads null and is skipped.
    std::vector<engine::Ref<engine::GameObject>> allPlayerHuds;
    std::vector<engine::Ref<engine::GameObject>> currentlyDisabledPlayerHuds;
    engine::Ref<PopUpMessage> popUpMessageCanvas;
    engine::Ref<engine::GameObject> loadingScreenUi;
    engine::Ref<engine::GameObject> savingIndicatorUI;
    // The gain pop-ups and the life refill window are built by the progression displays;
    // this layer holds the pop-ups by what they do and the window by its object.
    engine::InterfaceRef<CurrencyNotifier> notifCurrencyUIGem;
    engine::InterfaceRef<CurrencyNotifier> notifCurrencyUIVIpXp;
    engine::Ref<engine::GameObject> rechargeLifeUI;
    engine::Ref<engine::Animator> sceneTransAnim;  // has the states kFadeIn and kFadeOut
    engine::Ref<engine::Text> sceneTransMessageText;
    engine::Ref<engine::Image> sceneTransColor;

    void OnCreate() override;
    void OnDestroyed() override;
    void LateTick() override;

    // --- pop-up ---
    // Replaces whatever the dialog shows; null when there is no dialog.
    PopUpMessage* PopupMessage(const std::string& text);
    PopUpMessage* PopupMessage(const std::string& text, Action onClose);
    PopUpMessage* PopupMessage(const std::string& text, Action onOkay, Action onNo);
    void SetButtonPopupMessage(const std::string& okayLabel);
    void SetButtonPopupMessage(const std::string& okayLabel, const std::string& noLabel);

    // --- fade: "Fade In" (cover up) or "Fade Out", then the callback 1 s later ---
    void FadeSceneTrans(bool fadeIn, Action callback);
    void FadeSceneTrans(bool fadeIn, const engine::Vec4& colour, Action callback);
    void FadeSceneTrans(bool fadeIn, const engine::Vec4& colour, const engine::Vec4& textColour,
                        const std::string& text, Action callback);
    void FadeSceneTrans(bool fadeIn, const std::string& text, Action callback);
    // The black fade-in of a routine of `scene` that fades out again itself: when the scene is
    // left first (the routine dies with it), the cover goes too. Any fade after it lets go.
    void FadeInHeldBy(const engine::Scene* scene);

    // Fade in, hold `delay` s after the fade's second, fade out; bound to this object.
    void SceneTransAuto(float delay);
    void SceneTransAuto(const engine::Vec4& colour, float delay);
    void SceneTransAuto(const std::string& text, float delay);

    // Fade in, run the action between two holds, fade out; runs to its end on its own.
    void SceneTransAutoCor(Action action, float delayBefore, float delayAfter);
    void SceneTransAutoCor(Action action, const std::string& text, float delayBefore, float delayAfter);
    void SceneTransAutoCor(Action action, const engine::Vec4& colour, float delayBefore, float delayAfter);
    void SceneTransAutoCor(Action action, const std::string& text, const engine::Vec4& colour,
                           const engine::Vec4& textColour, float delayBefore, float delayAfter);
    // The routines of SceneTransAutoCor, not started.
    engine::Routine SceneTransAutoRoutine(Action action, float delayBefore, float delayAfter);
    engine::Routine SceneTransAutoRoutine(Action action, const std::string& text, float delayBefore,
                                          float delayAfter);
    engine::Routine SceneTransAutoRoutine(Action action, const engine::Vec4& colour, float delayBefore,
                                          float delayAfter);
    engine::Routine SceneTransAutoRoutine(Action action, const std::string& text, const engine::Vec4& colour,
                                          const engine::Vec4& textColour, float delayBefore, float delayAfter);

    // --- player HUDs ---
    // False hides every registered HUD; true switches on again the ones that were on.
    void EnablePlayerHud(bool enable);
    void RegisterPlayerHud(engine::GameObject* hud);
    void UnregisterPlayerHud(engine::GameObject* hud);

    // Opens the advertising service's own debug screen, for developers; bound in scenes.
    void TestCall();

    // Switches the life refill window on (it redraws itself then); logged when there is none.
    void ShowRechargeLifeUI();

    // --- GlobalScreens ---
    void SetLoadingScreenVisible(bool visible) override;
    void SetSavingIndicatorVisible(bool visible) override;
    void ShowPopupMessage(const std::string& text) override;

    // How a fade looks: the cover colour and the message, if shown.
    struct FadeLook {
        engine::Vec4 cover{0.0f, 0.0f, 0.0f, 1.0f};
        bool showMessage = false;
        std::string message;
        bool setMessageColour = false;
        engine::Vec4 messageColour{1.0f, 1.0f, 1.0f, 1.0f};
    };

private:
    void ApplyLook(const FadeLook& look);
    void StartFade(bool fadeIn, Action callback);
    void PlayFadeState(bool fadeIn);
    engine::Routine FadeRoutine(bool fadeIn, Action callback);
    engine::Routine AutoRoutine(FadeLook look, float delay);
    // Detached: reaches the manager through its handle, so it outlives it safely.
    static engine::Routine AutoCorRoutine(engine::Ref<UIManager> self, Action action, FadeLook fadeIn,
                                          FadeLook fadeOut, float delayBefore, float delayAfter);
    static void SetObjectVisible(const engine::Ref<engine::GameObject>& object, bool visible, const char* what);

    bool isInstance_ = false;
    const engine::Scene* coverHeldBy_ = nullptr;  // scenes stay allocated once unloaded
};

}  // namespace game
