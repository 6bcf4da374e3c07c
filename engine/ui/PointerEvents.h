#pragma once
// Pointer (touch) notifications of one UI element. The input layer, or a test, raises them
// through the Raise functions; an inactive or disabled element hears nothing. The element
// remembers whether it is held (between down and up: a run or jump button) and hovered
// (between enter and exit: a cancel area under a dragged stick); switching it off clears both
// without raising anything. An up that ends a press on the element is a click, raised after it.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

class PointerEvents : public Component {
public:
    Event<> onPointerEnter;
    Event<> onPointerDown;
    Event<> onPointerUp;
    Event<> onPointerExit;
    Event<> onPointerClick;

    bool RaisePointerEnter() { return Raise(onPointerEnter, hovered_, true); }
    bool RaisePointerDown() { return Raise(onPointerDown, pressed_, true); }
    bool RaisePointerUp() {
        const bool endsPress = pressed_;
        if (!Raise(onPointerUp, pressed_, false)) return false;
        // An up listener may have switched the element off: then there is no click.
        if (endsPress && isActiveAndEnabled()) onPointerClick.Invoke();
        return true;
    }
    bool RaisePointerExit() { return Raise(onPointerExit, hovered_, false); }
    // A full tap: down then up.
    bool RaiseTap() { return RaisePointerDown() && RaisePointerUp(); }

    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }

    void OnDeactivated() override { pressed_ = hovered_ = false; }

private:
    bool Raise(const Event<>& e, bool& state, bool value) {
        if (!isActiveAndEnabled()) return false;
        state = value;
        e.Invoke();
        return true;
    }
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
