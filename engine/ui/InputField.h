#pragma once
// A text entry box. Typing changes text (onValueChanged); finishing the edit raises onEndEdit.
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

class InputField : public Component {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    bool interactable = true;

    const std::string& text() const { return text_; }
    void SetText(std::string value) {
        if (value == text_) return;
        text_ = std::move(value);
        onValueChanged.Invoke(text_);
    }
    // What the player's typing does: replaces the text, then ends the edit.
    void Submit(std::string value) {
        SetText(std::move(value));
        onEndEdit.Invoke(text_);
    }

private:
    std::string text_;
};

}  // namespace engine
