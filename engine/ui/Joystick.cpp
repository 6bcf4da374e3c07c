/*
 * Turns an input widget's reading into a direction and its presence into press and release events.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/input/Input.h"

namespace engine {

Vec2 Joystick::Direction() const {
    Vec2 v = Read();
    // Squaring an axis near 1e30 overflows a float, so this can be infinite though both axes are
    // finite.
    float length = glm::length(v);
    if (!std::isfinite(length)) {  // pushed absurdly far: keep its quadrant
        v = glm::clamp(v, Vec2(-1.0f), Vec2(1.0f));
        length = glm::length(v);
    }
    return length > 1.0f ? v / length : v;
}

void Joystick::Tick() {
    const bool now = Input::WidgetHeld(widgetName);
    if (now == held_) return;
    // Stored before the raise, so a listener asking isHeld gets the new state.
    held_ = now;
    if (now) {
        onPointerDown.Invoke();
    } else {
        onPointerUp.Invoke();
    }
}

void Joystick::OnDeactivated() { held_ = false; }

}  // namespace engine
