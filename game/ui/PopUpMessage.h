#pragma once
// The global dialog: one message, an Okay button and an optional No button.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class PopUpMessage : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Text> message;
    Action onOkayButton;  // may be empty
    Action onNoButton;    // may be empty
    engine::Ref<engine::GameObject> noButton;
    engine::Ref<engine::Text> okayButtonText;
    engine::Ref<engine::Text> noButtonText;

    // Shows the No button and stores both actions.
    void SetAction(Action okay, Action no);
    // Stores the Okay action only.
    void SetAction(Action okay);
    void SetButtonCloseText(const std::string& okayLabel);
    void SetButtonCloseText(const std::string& okayLabel, const std::string& noLabel);

    // Bound to the buttons: run that button's action once, then hide the dialog.
    void OnOkayClose();
    void OnNoClose();
};

}  // namespace game
