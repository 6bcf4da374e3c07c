/*
 * Assembles the persistent screens object by object and hands references to their parts to the
 * UIManager component on the root. The builders run after that component exists, because each
 * writes its result into one of the manager's fields. Three screens are made switched off and
 * wired meanwhile, so their activation code first runs when they are shown; the transition screen
 * stays on and is hidden by its alpha.
 */
#include "game/ui/GlobalUiBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextColor.h"
#include "game/ui/LoadingScreenUI.h"
#include "game/ui/LoadingTextUI.h"
#include "game/ui/PopUpMessage.h"
#include "game/ui/CanvasGroupFader.h"

namespace game {

namespace {

// The text gets a child object of its own; a caller that needs that object reaches it through the
// returned component.
engine::Text* AddText(engine::GameObject* parent, const char* name, const std::string& content) {
    engine::Text* t = engine::CreateObject(name, parent)->AddComponent<engine::Text>();
    t->text = content;
    return t;
}

// Made switched off, so nothing under it starts before it is wired.
engine::GameObject* CreateHidden(const char* name, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->SetActive(false);
    return go;
}

void BuildPopup(UIManager& ui, engine::GameObject* root) {
    engine::GameObject* go = CreateHidden("PopupMessage", root);
    auto* popup = go->AddComponent<PopUpMessage>();
    popup->message = AddText(go, "PopupText", "");

    engine::GameObject* okay = engine::CreateObject("OkayButton", go);
    popup->okayButtonText = AddText(okay, "OkayButtonText", "Okay");
    // The click goes to OnOkayClose, which runs the stored action and hides the dialog, so later
    // messages only swap the action and not the listener.
    okay->AddComponent<engine::Button>()->onClick.AddSceneListener(engine::WeakCallback(popup, &PopUpMessage::OnOkayClose));

    // Starts off inside the dialog: the two-action form of SetAction is what turns it on.
    engine::GameObject* no = CreateHidden("NoButton", go);
    popup->noButtonText = AddText(no, "NoButtonText", "No");
    no->AddComponent<engine::Button>()->onClick.AddSceneListener(engine::WeakCallback(popup, &PopUpMessage::OnNoClose));
    popup->noButton = no;
    ui.popUpMessageCanvas = popup;
}

// Left switched on, unlike the other screens: UIManager's fades just play a state on the animator
// and do not activate this object first.
void BuildTransition(UIManager& ui, engine::GameObject* root) {
    engine::GameObject* go = engine::CreateObject("SceneTransition", root);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;  // no cover until the first fade
    group->interactable = false;
    auto* cover = go->AddComponent<engine::Image>();
    cover->color = {0.0f, 0.0f, 0.0f, 1.0f};
    go->AddComponent<CanvasGroupFader>()->group = group;
    auto* anim = go->AddComponent<engine::Animator>();
    // UIManager's own warning covers a missing animator, not one without a controller, so that
    // case is reported here.
    if (const engine::AnimatorController* controller = engine::AnimatorControllers::Find(kSceneTransitionController)) {
        anim->SetController(controller);
    } else {
        engine::Log::Warning(std::string("UIManager: no animator controller \"") + kSceneTransitionController +
                             "\"; the transition screen does not animate");
    }
    engine::GameObject* message = CreateHidden("SceneTransMessage", go);
    ui.sceneTransMessageText = message->AddComponent<engine::Text>();
    // ApplyLook looks for this component when a look sets a message colour, and adds one itself if
    // it is absent.
    message->AddComponent<engine::TextColor>();
    ui.sceneTransAnim = anim;
    ui.sceneTransColor = cover;
}

void BuildSavingIndicator(UIManager& ui, engine::GameObject* root) {
    engine::GameObject* go = CreateHidden("SavingIndicator", root);
    engine::Text* label = AddText(go, "SavingText", "Saving");
    // The label is set before the indicator is first shown, so LoadingTextUI takes "Saving" as its
    // base text.
    label->gameObject().AddComponent<LoadingTextUI>()->loadingText = label;
    ui.savingIndicatorUI = go;
}

void BuildLoadingScreen(UIManager& ui, engine::GameObject* root) {
    engine::GameObject* go = CreateHidden("LoadingScreen", root);
    auto* screen = go->AddComponent<LoadingScreenUI>();
    engine::GameObject* tips = engine::CreateObject("LoadingTips", go);
    screen->loadingTipsCanvasGroup = tips->AddComponent<engine::CanvasGroup>();
    screen->loadingTipsText = AddText(tips, "LoadingTipsText", "");
    auto* slider = engine::CreateObject("LoadingSlider", go)->AddComponent<engine::Slider>();
    // Matches the 0 to 100 that SwitchProgress gives, so Tick passes the value on unscaled.
    slider->SetRange(0.0f, 100.0f);
    screen->loadingSlider = slider;
    screen->loadingProgressText = AddText(go, "LoadingProgressText", "0%");
    ui.loadingScreenUi = go;
}

}  // namespace

// If an earlier manager is alive, the screens are still built under the rejected root and that new
// manager is returned; UIManager::Instance names the one in force.
UIManager* BuildGlobalUi(engine::GameObject* parent) {
    engine::GameObject* root = engine::CreateObject("UIManager", parent);
    auto* ui = root->AddComponent<UIManager>();
    BuildPopup(*ui, root);
    BuildTransition(*ui, root);
    BuildSavingIndicator(*ui, root);
    BuildLoadingScreen(*ui, root);
    return ui;
}

}  // namespace game
