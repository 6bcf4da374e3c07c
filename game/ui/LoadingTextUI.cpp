/*
 * Saves the label's text when switched on, lets a routine rewrite it with dots, and puts it back
 * when switched off.
 */
#include "game/ui/LoadingTextUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace game {

void LoadingTextUI::OnActivated() {
    if (!loadingText) loadingText = gameObject().GetComponent<engine::Text>();
    engine::Text* label = loadingText.Get();
    if (label == nullptr) return;
    // Must be read before Dots starts to overwrite the label.
    text = label->text;
    engine::StartRoutine(gameObject(), Dots());
}

void LoadingTextUI::OnDeactivated() {
    // The label never stays with dots.
    if (engine::Text* label = loadingText.Get()) label->text = text;
}

engine::Routine LoadingTextUI::Dots() {
    // Four steps of 0.25 s make one second, the first without dots.
    static constexpr const char* kDots[] = {"", ".", "..", "..."};
    while (true) {
        for (const char* dots : kDots) {
            if (engine::Text* label = loadingText.Get()) label->text = text + dots;
            co_await engine::WaitSeconds{0.25f};
        }
    }
}

}  // namespace game
