#pragma once
// The on-screen stick: a direction of at most unit length, read from its input widget.
#include "engine/ui/OnScreenControl.h"

namespace engine {

class Joystick : public OnScreenControl {
public:
    // Within the unit circle: a widget pushed past it is cut back to length 1.
    Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
};

}  // namespace engine
