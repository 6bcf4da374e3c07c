/*
 * Assembles the level's canvas from one root and its manager, which must both exist before the
 * part builders run because each of them hangs its objects from that root. Screens the game opens
 * later are stored in the manager, while the move controls and the run and time buttons go into
 * the returned LevelCanvas for the player's setup to use. The HUD and the controls start switched
 * on; messages, panels and vignettes start off. Buttons are either bound here or handed to the
 * component that owns their panel.
 */
#include "content/scenes/level/LevelCanvas.h"

#include <string>

#include "content/animation/ControllerNames.h"
#include "content/scenes/level/DialoguePanel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/level/FinishLevelUi.h"
#include "game/level/GameplayUIHUD.h"
#include "game/level/PauseUI.h"
#include "game/player/PlayerManager.h"
#include "game/ui/HUDTag.h"

namespace content::scenes::level {
namespace {

// The content is taken by value and moved into the component, so a caption passed as a literal is
// built once.
engine::Text* NewText(const char* name, engine::GameObject* parent, std::string content = {}) {
    auto* text = engine::CreateObject(name, parent)->AddComponent<engine::Text>();
    text->text = std::move(content);
    return text;
}

engine::Button* NewButton(const char* name, engine::GameObject* parent) {
    return engine::CreateObject(name, parent)->AddComponent<engine::Button>();
}

// The label's text is not written here; the binding names an entry in the "UI" table, and the Text
// beside it on the same object is there to show it.
engine::LocalizedText* LocalizedLabel(const char* name, engine::GameObject* parent, const char* key) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->AddComponent<engine::Text>();
    auto* binding = go->AddComponent<engine::LocalizedText>();
    binding->table = "UI";
    binding->key = key;
    return binding;
}

void BuildHud(LevelCanvas& c) {
    engine::GameObject* hud = engine::CreateObject("HUD", c.root);
    hud->AddComponent<game::HUDTag>();  // so that cutscenes hide it
    auto* component = hud->AddComponent<game::GameplayUIHUD>();
    component->charIcon = engine::CreateObject("CharIcon", hud)->AddComponent<engine::Image>();
    component->desktopCharIcon = engine::CreateObject("DesktopCharIcon", hud)->AddComponent<engine::Image>();
    // The lives button is bound to the HUD component and kept in no field, so other code would
    // have to find it by name.
    NewButton("ButtonLives", hud)->onClick.AddSceneListener(
        engine::WeakCallback(component, &game::GameplayUIHUD::OpenRechargeLifeUI));

    engine::Button* walkthrough = NewButton("ButtonWalkthrough", hud);
    walkthrough->onClick.AddSceneListener(engine::WeakCallback(c.manager, &game::GameplayUIManager::OnWalkthroughBtn));
    // The level run's reminder switches the pulse on.
    auto* pulse = walkthrough->gameObject().AddComponent<engine::Animator>();
    pulse->SetController(animation::kAttentionPulse);
    // The animator is disabled and not the object, so the button stays visible and can be pressed
    // while the pulse is off.
    pulse->SetEnabled(false);
    component->walkthroughAnim = pulse;
    c.manager->gameplayUIHUD = component;
}

// Both move controls are built and left on; choosing between them is up to the player's setup.
void BuildControls(LevelCanvas& c) {
    engine::GameObject* controls = engine::CreateObject("Controls", c.root);
    c.moveDpad = engine::CreateObject("MoveDpad", controls)->AddComponent<engine::DPad>();
    c.moveJoystick = engine::CreateObject("MoveJoystick", controls)->AddComponent<engine::Joystick>();
    c.runButton = engine::CreateObject("ButtonRun", controls)->AddComponent<engine::PointerEvents>();
    c.timeButton = NewButton("ButtonTimeScale", controls);
    // The first caption comes from the player manager's own constant, so the button starts with
    // the same wording the player code uses for normal time.
    c.timeButtonText = NewText("TimeScaleText", &c.timeButton->gameObject(), game::PlayerManager::kTimeNormalCaption);
    // Hangs from the root and not from the controls, so hiding the controls does not hide the
    // vignette.
    c.timeVignette = Hidden("TimeVignette", c.root);
    c.timeVignette->AddComponent<engine::Image>()->sprite = "VignetteTime";
}

void BuildMessages(LevelCanvas& c) {
    // The animator and the text belong to the same hidden object, so switching that object on
    // shows the message and lets its animation run.
    engine::GameObject* message = Hidden("GameMessage", c.root);
    message->AddComponent<engine::Animator>()->SetController(animation::kGameMessage);
    c.manager->gameMessageGo = message;
    c.manager->gameMessageText = NewText("GameMessageText", message);

    engine::GameObject* death = Hidden("DeathPanel", c.root);
    c.manager->deathTextGo = death;
    c.manager->deathText = NewText("DeathText", death);

    engine::GameObject* vignette = Hidden("Vignette", c.root);
    auto* group = vignette->AddComponent<engine::CanvasGroup>();
    // Transparent as well as switched off: activating the object shows nothing until its alpha is
    // raised above 0.
    group->alpha = 0.0f;
    vignette->AddComponent<engine::Image>()->sprite = "VignetteRed";
    c.manager->vignetteUi = group;
}

void BuildPausePanel(LevelCanvas& c) {
    engine::GameObject* panel = Hidden("PausePanel", c.root);
    auto* pause = panel->AddComponent<game::PauseUI>();
    // Continue and home are handed to the PauseUI without a listener from here, whereas the two
    // restart buttons below are bound here and stored in no field.
    pause->continueBtn = NewButton("ButtonContinue", panel);
    pause->homeBtn = NewButton("ButtonHome", panel);
    NewButton("ButtonRestartCheckpoint", panel)
        ->onClick.AddSceneListener(engine::WeakCallback(pause, &game::PauseUI::RestartCheckpoint));
    NewButton("ButtonRestartLevel", panel)
        ->onClick.AddSceneListener(engine::WeakCallback(pause, &game::PauseUI::RestartLevel));
    c.manager->pauseUi = pause;
}

void BuildFinishScreen(LevelCanvas& c) {
    engine::GameObject* panel = Hidden("FinishPanel", c.root);
    auto* finish = panel->AddComponent<game::FinishLevelUi>();
    // These fields hold the localization bindings rather than the Text components, so the finish
    // screen works through the translated entry.
    finish->treasureCollectedText = LocalizedLabel("TreasureText", panel, "level.finish.treasure");
    finish->totalDeathText = LocalizedLabel("DeathCountText", panel, "level.finish.deaths");
    finish->restartLvBtn = NewButton("ButtonFinishHome", panel);
    c.manager->finishLevelUi = finish;
}

}  // namespace

// The object is switched off before the caller adds anything, which is why panels are made through
// this and filled afterwards.
engine::GameObject* Hidden(const char* name, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->SetActive(false);
    return go;
}

LevelCanvas BuildLevelCanvas() {
    LevelCanvas c;
    c.root = engine::CreateObject("Canvas");
    // The manager sits on the root, which stays active, so it can run while the panels below it
    // are off.
    c.manager = c.root->AddComponent<game::GameplayUIManager>();
    BuildHud(c);
    BuildControls(c);
    BuildMessages(c);
    BuildPausePanel(c);
    BuildFinishScreen(c);
    // Stores its component in the manager itself, so the returned pointer is not needed here.
    BuildDialoguePanel(c.root, *c.manager);
    return c;
}

}  // namespace content::scenes::level
