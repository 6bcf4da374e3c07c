#pragma once
// An on-screen stick: a direction of at most unit length, read from its input widget. The
// stick is held while its widget is in the frame's input and let go when the widget leaves it:
// letting go puts the direction back to (0, 0) and raises onPointerUp, so an aiming stick can
// act on its release (the last aim is whatever the stick's reader kept from the held frames).
// A stick switched off while held lets go quietly, and one switched on while its widget is
// held is taken hold of at its next frame.
#include "engine/events/Event.h"
#include "engine/ui/OnScreenControl.h"

namespace engine {

class Joystick : public OnScreenControl {
public:
    Event<> onPointerDown;
    Event<> onPointerUp;

    // Within the unit circle: a widget pushed past it is cut back to length 1.
    Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    // Held as of this frame's step (between its pointer-down and pointer-up).
    bool isHeld() const { return held_; }

    // Turns the widget's presence into pointer-down and pointer-up.
    void Tick() override;
    void OnDeactivated() override;

private:
    bool held_ = false;
};

}  // namespace engine
