#pragma once
// A pressable control. Click() is what a tap on it does.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

class Button : public Component {
public:
    Event<> onClick;
    bool interactable = true;

    // Raises onClick when the button can be pressed; returns whether it was.
    bool Click();
    bool CanBePressed() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace engine
