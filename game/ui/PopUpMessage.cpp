#include "game/ui/PopUpMessage.h"

#include <utility>

#include "engine/support/Guard.h"
#include "engine/support/Log.h"

namespace game {

void PopUpMessage::SetAction(Action okay, Action no) {
    if (engine::GameObject* b = noButton.Get()) b->SetActive(true);
    onOkayButton = std::move(okay);
    onNoButton = std::move(no);
}

void PopUpMessage::SetAction(Action okay) { onOkayButton = std::move(okay); }

void PopUpMessage::SetButtonCloseText(const std::string& okayLabel) {
    if (engine::Text* t = okayButtonText.Get()) t->text = okayLabel;
}

void PopUpMessage::SetButtonCloseText(const std::string& okayLabel, const std::string& noLabel) {
    SetButtonCloseText(okayLabel);
    if (engine::Text* t = noButtonText.Get()) t->text = noLabel;
}

void PopUpMessage::OnOkayClose() {
    engine::Log::Info("Okay Close kepanggil");
    // Run from a copy, as the action may store a new one while it runs; whatever it stored is
    // cleared with the close, so a later plain pop-up never runs it.
    Action action = std::move(onOkayButton);
    if (action) engine::Guarded("pop-up Okay action", action);
    onOkayButton = nullptr;
    gameObject().SetActive(false);
}

void PopUpMessage::OnNoClose() {
    engine::Log::Info("No Close kepanggil");
    Action action = std::move(onNoButton);
    if (action) engine::Guarded("pop-up No action", action);
    onNoButton = nullptr;
    gameObject().SetActive(false);
}

}  // namespace game
