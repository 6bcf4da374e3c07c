/*
 * Builds the movement tutorial from a hidden panel on the canvas and a trigger in the area, joined
 * only by events. When the tutorial starts the panel is shown; its button reports completion to
 * the trigger, and the trigger's finish event closes the panel.
 */
#include "content/animation/ControllerNames.h"
#include "content/scenes/level/PlayerRig.h"
#include "content/scenes/level1/Level1Layout.h"
#include "content/scenes/level1/Level1Parts.h"
#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/localization/LocalizedText.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/TriggerTutorial.h"
#include "game/ui/PopUpUITag.h"

namespace content::scenes::level1 {
namespace {

constexpr const char* kMoveTutorialId = "tutorial_l1_move";

// Carries the two parts of the panel that BuildTutorial has to wire; the panel object itself is
// reached through popUp.
struct TutorialPanel {
    game::PopUpUITag* popUp = nullptr;
    engine::Button* done = nullptr;
};

TutorialPanel BuildPanel(engine::GameObject* canvas) {
    engine::GameObject* panel = engine::CreateObject("TutorialPanel", canvas);
    // Hidden until onStartTutorial switches it on.
    panel->SetActive(false);
    panel->AddComponent<engine::Animator>()->SetController(animation::kPopUpPanel);
    TutorialPanel p;
    p.popUp = panel->AddComponent<game::PopUpUITag>();

    engine::GameObject* text = engine::CreateObject("TutorialText", panel);
    text->AddComponent<engine::Text>();
    text->AddComponent<engine::LocalizedText>()->SetEntry("UI", "level1.tutorial.move");
    p.done = engine::CreateObject("ButtonTutorialDone", panel)->AddComponent<engine::Button>();
    return p;
}

}  // namespace

void BuildTutorial(const level::LevelCanvas& canvas, engine::GameObject* area) {
    const TutorialPanel panel = BuildPanel(canvas.root);

    engine::GameObject* go = engine::CreateObject("TutorialTrigger", area);
    auto* trigger = level::AddTriggerVolume<game::TriggerTutorial>(*go, kTutorialTrigger, {level::kPlayerTag});
    trigger->triggerOnce = true;
    trigger->tutorialId = kMoveTutorialId;
    // This is the leading part of kMoveTutorialId, so the two strings should change together.
    trigger->defaultNameTutorialID = "tutorial_l1_";

    // Kept under the trigger until the tutorial is done; then it stands in the level instead.
    engine::GameObject* sign = engine::CreateObject("TutorialSign", go);
    // Off while the tutorial is still to be done; the trigger gets hold of it through
    // tutorialModel.
    sign->SetActive(false);
    sign->transform().SetPosition(kTutorialSign);
    sign->AddComponent<engine::MeshRenderer>()->material = "TutorialSign";
    trigger->tutorialModel = sign;

    engine::GameObject* panelObject = &panel.popUp->gameObject();
    trigger->onStartTutorial.AddSceneListener(engine::WeakCallback(panelObject, [panelObject] { panelObject->SetActive(true); }));
    // Closing goes through the pop-up component and not through SetActive, unlike the opening
    // above.
    trigger->onFinishTutorial.AddSceneListener(engine::WeakCallback(panel.popUp, &game::PopUpUITag::ClosePopUp));
    // The button does not close the panel itself. It only tells the trigger, so completion and
    // closing stay on one path through onFinishTutorial.
    panel.done->onClick.AddSceneListener(engine::WeakCallback(trigger, &game::TriggerTutorial::OnCompleteTutorial));
}

}  // namespace content::scenes::level1
