#include "engine/ui/Joystick.h"

#include <cmath>

namespace engine {

Vec2 Joystick::Direction() const {
    Vec2 v = Read();
    float length = glm::length(v);
    if (!std::isfinite(length)) {  // pushed absurdly far: keep its quadrant
        v = glm::clamp(v, Vec2(-1.0f), Vec2(1.0f));
        length = glm::length(v);
    }
    return length > 1.0f ? v / length : v;
}

}  // namespace engine
