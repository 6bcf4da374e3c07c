/*
 * Builds the dialogue panel as a switched-off tree under the canvas and gathers its parts in one
 * DialogueCanvas component. The panel is deactivated before that component and the children are
 * added, so none of them is shown while it is half wired. The manager receives the component last,
 * once the continue button is bound to it.
 */
#include "content/scenes/level/DialoguePanel.h"

#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::scenes::level {
namespace {

// The photo is off in its own right, so opening the panel does not reveal it; its own object must
// be switched on too.
engine::Image* Photo(const char* name, engine::GameObject* panel) {
    engine::GameObject* go = engine::CreateObject(name, panel);
    go->SetActive(false);
    return go->AddComponent<engine::Image>();
}

}  // namespace

game::DialogueCanvas* BuildDialoguePanel(engine::GameObject* canvasRoot, game::GameplayUIManager& manager) {
    engine::GameObject* panel = engine::CreateObject("DialoguePanel", canvasRoot);
    panel->SetActive(false);
    auto* dialogue = panel->AddComponent<game::DialogueCanvas>();
    dialogue->leftSpeaker = Photo("DialogueLeftSpeaker", panel);
    dialogue->rightSpeaker = Photo("DialogueRightSpeaker", panel);
    dialogue->dialogueText = engine::CreateObject("DialogueText", panel)->AddComponent<engine::Text>();
    dialogue->activeSpeakerText = engine::CreateObject("DialogueSpeaker", panel)->AddComponent<engine::Text>();
    auto* next = engine::CreateObject("DialogueContinue", panel)->AddComponent<engine::Button>();
    dialogue->continueBtn = next;
    // A scene listener: the panel drops only those code adds later.
    next->onClick.AddSceneListener(engine::WeakCallback(dialogue, &game::DialogueCanvas::OnContinueBtn));
    manager.dialogueCanvas = dialogue;
    return dialogue;
}

}  // namespace content::scenes::level
