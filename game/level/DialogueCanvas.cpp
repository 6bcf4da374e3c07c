/*
 * Routes continue requests to the dialogue controller and keeps no dialogue progress of its own.
 * The speaker photos are hidden at activation, so showing one is left to whoever runs the
 * dialogue.
 */
#include "game/level/DialogueCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/support/Log.h"
#include "game/level/DialogueController.h"

namespace game {

namespace {

void Hide(const engine::Ref<engine::Image>& image) {
    // Switches off the photo's whole object, so anything placed below it disappears too.
    if (engine::Image* i = image.Get()) i->gameObject().SetActive(false);
}

}  // namespace

void DialogueCanvas::OnFirstFrame() {
    if (engine::Button* button = continueBtn.Get()) button->onClick.RemoveAllListeners();
}

void DialogueCanvas::OnActivated() {
    Hide(leftSpeaker);
    Hide(rightSpeaker);
}

void DialogueCanvas::Tick() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) OnContinueBtn();
}

void DialogueCanvas::OnContinueBtn() {
    DialogueController* controller = dialogueController.Get();
    // Space can be pressed before a dialogue has set its controller, so a missing one is only a
    // warning.
    if (controller == nullptr) {
        engine::Log::Warning("DialogueCanvas on " + gameObject().name + ": no dialogue to move on");
        return;
    }
    controller->DisplayMessage();
}

}  // namespace game
