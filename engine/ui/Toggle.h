#pragma once
// An on/off switch. onValueChanged is raised when isOn changes through SetIsOn.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

class Toggle : public Component {
public:
    Event<bool> onValueChanged;
    bool interactable = true;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) {
        if (value == isOn_) return;
        isOn_ = value;
        onValueChanged.Invoke(isOn_);
    }
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
    // What a tap does: flips the switch when it can be pressed.
    bool Click() {
        if (!interactable || !isActiveAndEnabled()) return false;
        SetIsOn(!isOn_);
        return true;
    }

private:
    bool isOn_ = false;
};

}  // namespace engine
