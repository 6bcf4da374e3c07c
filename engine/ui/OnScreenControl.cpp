/*
 * Reads the control's widget, testing each axis on its own: an infinite x becomes 0 while y passes
 * unchanged.
 */
#include "engine/ui/OnScreenControl.h"

#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {
float Axis(float v) { return std::isfinite(v) ? v : 0.0f; }
}  // namespace

Vec2 OnScreenControl::Read() const {
    if (!isActiveAndEnabled()) return {0.0f, 0.0f};
    const Vec2 raw = Input::Widget(widgetName);
    return {Axis(raw.x), Axis(raw.y)};
}

}  // namespace engine
