#pragma once
// A started GameManager and the in-level canvas of a gameplay scene, built the way level
// scenes build it: message and death panels, vignette, a hidden pause panel with its
// buttons, the HUD with its walkthrough button, a hidden finish screen and a hidden dialogue panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/input/Input.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ProgressFixture.h"
#include "game/level/GameplayUIManager.h"

namespace level_testing {

inline constexpr const char* kCanvasLevelScene = "SCENE Level Canvas";
inline constexpr const char* kMessageController = "Test Game Message";

// The message panel's show animation: "Show" for half a second, then "Idle".
inline void RegisterMessageController() {
    engine::AnimatorController c(kMessageController, "Show");
    c.AddState("Show", "GameMessageShow", 0.5f);
    c.AddState("Idle", "GameMessageIdle", 1.0f, true);
    // The exit time counts in lengths of the state, not seconds: 1.0 of the 0.5-second "Show"
    // gives the half second.
    c.AddTransition("Show", "Idle").ExitTime(1.0f);
    // Runs again for every canvas built, so the same name is registered repeatedly with an equal
    // controller.
    engine::AnimatorControllers::Register(std::move(c));
}

// Plain pointers into the built tree. Destroying an object, as PauseTest does with pausePanel,
// leaves its pointer here dangling rather than null.
struct LevelCanvas {
    game::GameplayUIManager* manager = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* homeButton = nullptr;
    engine::GameObject* messagePanel = nullptr;
    engine::Animator* messageAnimator = nullptr;
    engine::GameObject* vignette = nullptr;
    engine::GameObject* finishPanel = nullptr;
    engine::Button* finishButton = nullptr;
    engine::Button* walkthroughButton = nullptr;
    engine::GameObject* dialoguePanel = nullptr;
    game::DialogueCanvas* dialogueCanvas = nullptr;
    engine::Button* dialogueContinue = nullptr;
};

// Adds no listener: the caller either binds onClick itself or hands the button to a panel
// component through a field.
inline engine::Button* MakeButton(const std::string& name, engine::GameObject* parent) {
    return engine::CreateObject(name, parent)->AddComponent<engine::Button>();
}

inline engine::LocalizedText* MakeLocalizedText(const std::string& name, engine::GameObject* parent,
                                                const std::string& key) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    // The Text goes on first, so it is already on the object when the binding is added. The table
    // is fixed here; callers choose only the key.
    go->AddComponent<engine::Text>();
    auto* binding = go->AddComponent<engine::LocalizedText>();
    binding->table = "UI";
    binding->key = key;
    return binding;
}

// Built in the scene objects are being created in.
inline LevelCanvas BuildLevelCanvas() {
    LevelCanvas c;
    engine::GameObject* canvas = engine::CreateObject("GameplayCanvas");
    // The manager is added before the fields below are filled, so it can't rely on them while
    // being added. Tests that build a canvas directly run a Frame() before using it.
    c.manager = canvas->AddComponent<game::GameplayUIManager>();

    engine::GameObject* death = engine::CreateObject("DeathPanel", canvas);
    death->SetActive(false);
    c.manager->deathTextGo = death;
    c.manager->deathText = engine::CreateObject("DeathText", death)->AddComponent<engine::Text>();

    c.messagePanel = engine::CreateObject("GameMessage", canvas);
    c.messagePanel->SetActive(false);
    RegisterMessageController();
    c.messageAnimator = c.messagePanel->AddComponent<engine::Animator>();
    c.messageAnimator->SetController(kMessageController);
    c.manager->gameMessageGo = c.messagePanel;
    c.manager->gameMessageText = engine::CreateObject("GameMessageText", c.messagePanel)->AddComponent<engine::Text>();

    c.vignette = engine::CreateObject("Vignette", canvas);
    c.manager->vignetteUi = c.vignette->AddComponent<engine::CanvasGroup>();
    c.vignette->SetActive(false);

    c.pausePanel = engine::CreateObject("PausePanel", canvas);
    // Hidden before PauseUI is added, so the component is never on a shown panel during the build;
    // a shown pause panel stops time.
    c.pausePanel->SetActive(false);
    auto* pause = c.pausePanel->AddComponent<game::PauseUI>();
    c.continueButton = MakeButton("ButtonContinue", c.pausePanel);
    c.homeButton = MakeButton("ButtonHome", c.pausePanel);
    // No listener is added for these two buttons here; PauseUI receives them through its fields.
    pause->continueBtn = c.continueButton;
    pause->homeBtn = c.homeButton;
    c.manager->pauseUi = pause;

    c.finishPanel = engine::CreateObject("FinishPanel", canvas);
    c.finishPanel->SetActive(false);
    auto* finish = c.finishPanel->AddComponent<game::FinishLevelUi>();
    c.finishButton = MakeButton("ButtonFinishHome", c.finishPanel);
    // Whatever the field is called, PauseTest expects a click on this button to lead to the menu
    // scene.
    finish->restartLvBtn = c.finishButton;
    finish->treasureCollectedText = MakeLocalizedText("TreasureText", c.finishPanel, "finish_treasure");
    finish->totalDeathText = MakeLocalizedText("DeathCountText", c.finishPanel, "finish_deaths");
    c.manager->finishLevelUi = finish;

    // Unlike the panels around it, the HUD is left active.
    engine::GameObject* hud = engine::CreateObject("HUD", canvas);
    auto* hudComponent = hud->AddComponent<game::GameplayUIHUD>();
    hudComponent->charIcon = engine::CreateObject("CharIcon", hud)->AddComponent<engine::Image>();
    hudComponent->desktopCharIcon = engine::CreateObject("DesktopCharIcon", hud)->AddComponent<engine::Image>();
    c.walkthroughButton = MakeButton("ButtonWalkthrough", hud);
    // Bound here, as a scene would bind it, because the HUD component is not given this button.
    c.walkthroughButton->onClick.AddSceneListener(
        engine::WeakCallback(c.manager, &game::GameplayUIManager::OnWalkthroughBtn));
    c.manager->gameplayUIHUD = hudComponent;

    // The dialogue panel starts hidden; its continue button is bound in the scene.
    c.dialoguePanel = engine::CreateObject("DialoguePanel", canvas);
    c.dialoguePanel->SetActive(false);
    c.dialogueCanvas = c.dialoguePanel->AddComponent<game::DialogueCanvas>();
    c.dialogueCanvas->leftSpeaker = engine::CreateObject("LeftSpeaker", c.dialoguePanel)->AddComponent<engine::Image>();
    c.dialogueCanvas->rightSpeaker = engine::CreateObject("RightSpeaker", c.dialoguePanel)->AddComponent<engine::Image>();
    c.dialogueCanvas->dialogueText = engine::CreateObject("DialogueText", c.dialoguePanel)->AddComponent<engine::Text>();
    c.dialogueCanvas->activeSpeakerText =
        engine::CreateObject("DialogueSpeaker", c.dialoguePanel)->AddComponent<engine::Text>();
    c.dialogueContinue = MakeButton("DialogueContinue", c.dialoguePanel);
    c.dialogueCanvas->continueBtn = c.dialogueContinue;
    c.dialogueContinue->onClick.AddSceneListener(
        engine::WeakCallback(c.dialogueCanvas, &game::DialogueCanvas::OnContinueBtn));
    c.manager->dialogueCanvas = c.dialogueCanvas;
    return c;
}

class LevelUiFixture : public core_testing::ProgressFixture {
protected:
    LevelUiFixture() {
        // Registered before start-up so that a test can switch to the scene by name. The loader
        // writes through the captured fixture, and each load replaces the pointers of the one
        // before.
        world().registry().Register(kCanvasLevelScene, 3, [this](engine::Scene&) { sceneCanvas = BuildLevelCanvas(); });
        MakeManagers();
        StartAndSettle();
    }

    // One press of the back key: down on one frame, up on the next.
    void PressBack() {
        // A frame must run while the key is held, or the press would be gone before being seen.
        // The second frame lets the release register, so the next call counts as a new press.
        world().input.held.insert(engine::KeyCode::Escape);
        Frame();
        world().input.held.erase(engine::KeyCode::Escape);
        Frame();
    }

    // All null until the first load, and not cleared on unload, so read it only while the scene is
    // loaded.
    LevelCanvas sceneCanvas;  // the canvas of kCanvasLevelScene, once loaded
};

}  // namespace level_testing
