/*
 * Drives the global screens: dialog, transition cover, loading screen, saving indicator and player
 * HUDs. One instance claims the role at creation and registers itself as the GlobalScreens
 * service. A transition first applies a look (cover colour and message), then plays an animator
 * state and waits a fixed second before its callback or next step. Simple fades run as routines on
 * the manager's object, while the ones around an action are detached and reach the manager through
 * a reference that may turn null. Parts that are absent are skipped, mostly with a warning.
 */
#include "game/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/ads/AdService.h"
#include "engine/core/Objects.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"
#include "engine/ui/TextColor.h"

namespace game {

namespace {
// The animator is not asked when a fade ends; callbacks and auto transitions rely on this time, so
// the fade clips must be done within it.
constexpr float kFadeSeconds = 1.0f;

UIManager::FadeLook Black() { return {}; }
UIManager::FadeLook Coloured(const engine::Vec4& colour) {
    UIManager::FadeLook look;
    look.cover = colour;
    return look;
}
UIManager::FadeLook BlackWithText(const std::string& text) {
    UIManager::FadeLook look;
    look.showMessage = true;
    look.message = text;
    return look;
}
UIManager::FadeLook ColouredWithText(const engine::Vec4& colour, const engine::Vec4& textColour,
                                     const std::string& text) {
    UIManager::FadeLook look = Coloured(colour);
    look.showMessage = true;
    look.message = text;
    // The looks without this flag leave the message's colour component as it is.
    look.setMessageColour = true;
    look.messageColour = textColour;
    return look;
}
}  // namespace

void UIManager::OnCreate() {
    UIManager* existing = Instance.Get();
    // The first manager wins and a second one destroys its own object. One already on its way out
    // does not count, so its replacement can take over at once.
    if (existing != nullptr && existing != this && !existing->IsDestroyPending()) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    // Tells OnDestroyed that this object registered itself; a rejected duplicate leaves the
    // service and Instance alone.
    isInstance_ = true;
    engine::DontDestroyOnLoad(&gameObject());
    ServiceHook<GlobalScreens>::Set(this);
}

void UIManager::OnDestroyed() {
    if (!isInstance_) return;
    ServiceHook<GlobalScreens>::Clear(this);
    // A successor may have claimed Instance while this manager was waiting to be destroyed;
    // resetting it then would lose the new one.
    if (Instance.Get() == this) Instance.Reset();
}

// --- pop-up ---

PopUpMessage* UIManager::PopupMessage(const std::string& text) {
    PopUpMessage* popup = popUpMessageCanvas.Get();
    if (popup == nullptr) {
        engine::Log::Warning("UIManager: no pop-up dialog to show \"" + text + "\"");
        return nullptr;
    }
    // The text goes in before the dialog is switched on, so it does not appear with the former
    // message.
    if (engine::Text* t = popup->message.Get()) t->text = text;
    popup->gameObject().SetActive(true);
    return popup;
}

PopUpMessage* UIManager::PopupMessage(const std::string& text, Action onClose) {
    PopUpMessage* popup = PopupMessage(text);
    // An empty onClose is stored too and replaces an Okay action left from before.
    if (popup != nullptr) popup->onOkayButton = std::move(onClose);
    return popup;
}

PopUpMessage* UIManager::PopupMessage(const std::string& text, Action onOkay, Action onNo) {
    PopUpMessage* popup = PopupMessage(text);
    // Also switches on the No button, which the other forms do not touch.
    if (popup != nullptr) popup->SetAction(std::move(onOkay), std::move(onNo));
    return popup;
}

void UIManager::SetButtonPopupMessage(const std::string& okayLabel) {
    if (PopUpMessage* popup = popUpMessageCanvas.Get()) popup->SetButtonCloseText(okayLabel);
}

void UIManager::SetButtonPopupMessage(const std::string& okayLabel, const std::string& noLabel) {
    if (PopUpMessage* popup = popUpMessageCanvas.Get()) popup->SetButtonCloseText(okayLabel, noLabel);
}

// --- fade ---

void UIManager::ApplyLook(const FadeLook& look) {
    if (engine::Image* cover = sceneTransColor.Get()) cover->color = look.cover;
    engine::Text* message = sceneTransMessageText.Get();
    if (message == nullptr) return;
    // A look without a message hides the text object, so an earlier transition's words do not stay
    // on the cover.
    message->gameObject().SetActive(look.showMessage);
    if (!look.showMessage) return;
    message->text = look.message;
    if (look.setMessageColour) {
        engine::TextColor* colour = message->gameObject().GetComponent<engine::TextColor>();
        if (colour == nullptr) colour = message->gameObject().AddComponent<engine::TextColor>();
        colour->color = look.messageColour;
    }
}

void UIManager::PlayFadeState(bool fadeIn) {
    if (engine::Animator* anim = sceneTransAnim.Get()) {
        anim->Play(fadeIn ? kFadeIn : kFadeOut);
    } else {
        engine::Log::Warning("UIManager: no transition animator");
    }
}

engine::Routine UIManager::FadeRoutine(bool fadeIn, Action callback) {
    // The state starts at once; the callback follows a second later, when the cover should have
    // finished moving.
    PlayFadeState(fadeIn);
    co_await engine::WaitSeconds{kFadeSeconds};
    if (callback) engine::Guarded("fade callback", callback);
}

// A later fade does not stop an earlier one: each runs its own callback.
void UIManager::StartFade(bool fadeIn, Action callback) {
    // A new fade takes the cover over, so LateTick must no longer lift it on behalf of an earlier
    // scene.
    coverHeldBy_ = nullptr;
    engine::StartRoutine(gameObject(), FadeRoutine(fadeIn, std::move(callback)));
}

void UIManager::FadeSceneTrans(bool fadeIn, Action callback) {
    ApplyLook(Black());
    StartFade(fadeIn, std::move(callback));
}

void UIManager::FadeSceneTrans(bool fadeIn, const engine::Vec4& colour, Action callback) {
    ApplyLook(Coloured(colour));
    StartFade(fadeIn, std::move(callback));
}

void UIManager::FadeSceneTrans(bool fadeIn, const engine::Vec4& colour, const engine::Vec4& textColour,
                               const std::string& text, Action callback) {
    ApplyLook(ColouredWithText(colour, textColour, text));
    StartFade(fadeIn, std::move(callback));
}

void UIManager::FadeSceneTrans(bool fadeIn, const std::string& text, Action callback) {
    ApplyLook(BlackWithText(text));
    StartFade(fadeIn, std::move(callback));
}

void UIManager::FadeInHeldBy(const engine::Scene* scene) {
    FadeSceneTrans(true, nullptr);
    // Set after the fade call, because StartFade clears the holder. LateTick reads this pointer
    // even after the scene has unloaded, so the Scene object must outlive the hold.
    coverHeldBy_ = scene;
}

void UIManager::LateTick() {
    // Acts when the holding scene has unloaded and no other fade has started since, which would
    // otherwise leave the screen covered for good.
    if (coverHeldBy_ == nullptr || coverHeldBy_->isLoaded()) return;
    engine::Log::Info("UIManager: \"" + coverHeldBy_->name() + "\" was left under its cover; the cover goes");
    coverHeldBy_ = nullptr;
    // Plays the state directly: the cover keeps its present look and no callback is due.
    PlayFadeState(false);
}

// --- auto transitions ---

engine::Routine UIManager::AutoRoutine(FadeLook look, float delay) {
    ApplyLook(look);
    StartFade(true, nullptr);
    co_await engine::WaitSeconds{kFadeSeconds};
    // The delay counts from the end of the fade: with a delay of 2 the cover starts to lift 3
    // seconds after the call.
    co_await engine::WaitSeconds{delay};
    // Applied again because another transition may have changed the colour or the message during
    // the wait.
    ApplyLook(look);
    StartFade(false, nullptr);
}

void UIManager::SceneTransAuto(float delay) { engine::StartRoutine(gameObject(), AutoRoutine(Black(), delay)); }
void UIManager::SceneTransAuto(const engine::Vec4& colour, float delay) {
    engine::StartRoutine(gameObject(), AutoRoutine(Coloured(colour), delay));
}
void UIManager::SceneTransAuto(const std::string& text, float delay) {
    engine::StartRoutine(gameObject(), AutoRoutine(BlackWithText(text), delay));
}

engine::Routine UIManager::AutoCorRoutine(engine::Ref<UIManager> self, Action action, FadeLook fadeIn,
                                          FadeLook fadeOut, float delayBefore, float delayAfter) {
    // The manager is looked up anew on each side of the waits, as this routine can outlive it. If
    // it has gone, the fades are skipped but the action still runs.
    if (UIManager* ui = self.Get()) {
        ui->ApplyLook(fadeIn);
        ui->StartFade(true, nullptr);
    }
    co_await engine::WaitSeconds{kFadeSeconds};
    co_await engine::WaitSeconds{delayBefore};
    // Runs while the screen is covered. With both delays at 0.5 the action comes at 1.5 s and the
    // cover starts to lift at 2 s.
    if (action) engine::Guarded("scene transition action", action);
    co_await engine::WaitSeconds{delayAfter};
    if (UIManager* ui = self.Get()) {
        ui->ApplyLook(fadeOut);
        ui->StartFade(false, nullptr);
    }
}

engine::Routine UIManager::SceneTransAutoRoutine(Action action, float delayBefore, float delayAfter) {
    // The routine is returned and not started here, so a caller can await it within its own;
    // SceneTransAutoCor starts it detached.
    return AutoCorRoutine(this, std::move(action), Black(), Black(), delayBefore, delayAfter);
}

// The message form holds each side one second longer, so the text can be read.
engine::Routine UIManager::SceneTransAutoRoutine(Action action, const std::string& text, float delayBefore,
                                                 float delayAfter) {
    // Delays of 0.5 become 1.5 here: the action runs at 2.5 s and the cover starts to lift at 4 s.
    return AutoCorRoutine(this, std::move(action), BlackWithText(text), BlackWithText(text), delayBefore + 1.0f,
                          delayAfter + 1.0f);
}

engine::Routine UIManager::SceneTransAutoRoutine(Action action, const engine::Vec4& colour, float delayBefore,
                                                 float delayAfter) {
    return AutoCorRoutine(this, std::move(action), Coloured(colour), Coloured(colour), delayBefore, delayAfter);
}

engine::Routine UIManager::SceneTransAutoRoutine(Action action, const std::string& text, const engine::Vec4& colour,
                                                 const engine::Vec4& textColour, float delayBefore,
                                                 float delayAfter) {
    // The message belongs to the first half; the second look has none, so the text vanishes as the
    // cover starts to lift. The delays are used as given, without the extra second of the black
    // message form.
    return AutoCorRoutine(this, std::move(action), ColouredWithText(colour, textColour, text), Coloured(colour),
                          delayBefore, delayAfter);
}

void UIManager::SceneTransAutoCor(Action action, float delayBefore, float delayAfter) {
    // Detached from the manager's object, so switching that off or destroying it does not cut the
    // action.
    engine::StartDetachedRoutine(SceneTransAutoRoutine(std::move(action), delayBefore, delayAfter));
}
void UIManager::SceneTransAutoCor(Action action, const std::string& text, float delayBefore, float delayAfter) {
    engine::StartDetachedRoutine(SceneTransAutoRoutine(std::move(action), text, delayBefore, delayAfter));
}
void UIManager::SceneTransAutoCor(Action action, const engine::Vec4& colour, float delayBefore, float delayAfter) {
    engine::StartDetachedRoutine(SceneTransAutoRoutine(std::move(action), colour, delayBefore, delayAfter));
}
void UIManager::SceneTransAutoCor(Action action, const std::string& text, const engine::Vec4& colour,
                                  const engine::Vec4& textColour, float delayBefore, float delayAfter) {
    engine::StartDetachedRoutine(
        SceneTransAutoRoutine(std::move(action), text, colour, textColour, delayBefore, delayAfter));
}

// --- player HUDs ---

void UIManager::RegisterPlayerHud(engine::GameObject* hud) {
    if (hud != nullptr) allPlayerHuds.emplace_back(hud);
}

void UIManager::UnregisterPlayerHud(engine::GameObject* hud) {
    // Removes every entry of this HUD, and with them the entries whose object no longer exists.
    allPlayerHuds.erase(std::remove_if(allPlayerHuds.begin(), allPlayerHuds.end(),
                                       [&](const engine::Ref<engine::GameObject>& r) {
                                           return r.Get() == nullptr || r.Get() == hud;
                                       }),
                        allPlayerHuds.end());
}

void UIManager::EnablePlayerHud(bool enable) {
    if (!enable) {
        for (const auto& ref : allPlayerHuds) {
            engine::GameObject* hud = ref.Get();
            if (hud == nullptr) continue;
            // Only HUDs that are on are remembered, so one that was already off stays off on
            // restore. With A on and B off, hiding stores A; hiding again adds nothing, since A is
            // off by then.
            if (hud->activeSelf()) currentlyDisabledPlayerHuds.push_back(ref);
            hud->SetActive(false);
        }
        return;
    }
    // A HUD hidden here may have gone with its scene since; it reads null and is skipped.
    for (const auto& ref : currentlyDisabledPlayerHuds) {
        engine::GameObject* hud = ref.Get();
        if (hud != nullptr && !hud->IsDestroyPending()) hud->SetActive(true);
    }
    // Emptied so that a second enable does not switch on a HUD that something else has hidden
    // since.
    currentlyDisabledPlayerHuds.clear();
}

void UIManager::TestCall() {
    if (engine::AdService* service = engine::AdService::Current()) {
        service->ShowDeveloperScreen();
    } else {
        engine::Log::Warning("UIManager: no advertising service to open its developer screen");
    }
}

void UIManager::ShowRechargeLifeUI() { SetObjectVisible(rechargeLifeUI, true, "life refill window"); }

// --- GlobalScreens ---

void UIManager::SetObjectVisible(const engine::Ref<engine::GameObject>& object, bool visible, const char* what) {
    if (engine::GameObject* go = object.Get()) {
        go->SetActive(visible);
    } else {
        // `what` completes the warning, so it has to read as a noun after "no".
        engine::Log::Warning(std::string("UIManager: no ") + what);
    }
}

void UIManager::SetLoadingScreenVisible(bool visible) { SetObjectVisible(loadingScreenUi, visible, "loading screen"); }
void UIManager::SetSavingIndicatorVisible(bool visible) {
    SetObjectVisible(savingIndicatorUI, visible, "saving indicator");
}
void UIManager::ShowPopupMessage(const std::string& text) { PopupMessage(text); }

}  // namespace game
