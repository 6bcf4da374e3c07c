#pragma once
// The in-level dialogue panel: the two speaker photos, the line, the speaker's name and the
// continue button. The continue button and the space key both move the dialogue on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DialogueController;

class DialogueCanvas : public engine::Component {
public:
    engine::Ref<DialogueController> dialogueController;  // set when a dialogue starts
    engine::Ref<engine::Image> leftSpeaker;
    engine::Ref<engine::Image> rightSpeaker;
    engine::Ref<engine::Text> dialogueText;
    engine::Ref<engine::Text> activeSpeakerText;
    engine::Ref<engine::Button> continueBtn;

    // Drops the listeners code added to the continue button; the scene's own stay.
    void OnFirstFrame() override;
    // Both photos start hidden.
    void OnActivated() override;
    // The space key is a press of continue.
    void Tick() override;

    // Bound in the scene to the continue button.
    void OnContinueBtn();
};

}  // namespace game
