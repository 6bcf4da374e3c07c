#pragma once
// Pointer (touch) notifications of one UI element. The input layer, or a test, raises them
// through the Raise functions; an inactive or disabled element hears nothing.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

class PointerEvents : public Component {
public:
    Event<> onPointerEnter;
    Event<> onPointerDown;
    Event<> onPointerUp;
    Event<> onPointerExit;

    bool RaisePointerEnter() { return Raise(onPointerEnter); }
    bool RaisePointerDown() { return Raise(onPointerDown); }
    bool RaisePointerUp() { return Raise(onPointerUp); }
    bool RaisePointerExit() { return Raise(onPointerExit); }
    // A full tap: down then up.
    bool RaiseTap() { return RaisePointerDown() && RaisePointerUp(); }

private:
    bool Raise(const Event<>& e) {
        if (!isActiveAndEnabled()) return false;
        e.Invoke();
        return true;
    }
};

}  // namespace engine
