#pragma once
// A light as named data (flashes, lanterns, warning lamps): its colour and intensity, and the
// component's own `enabled` switch, so a headless run can check what a scene lights.
#include "engine/core/Component.h"
#include "engine/support/Math.h"

namespace engine {

class Light : public Component {
public:
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // r, g, b, a
    float intensity = 1.0f;
    float range = 10.0f;  // units, for point and spot lights

    // On when switched on with an intensity above 0.
    bool IsLit() const { return isActiveAndEnabled() && intensity > 0.0f; }
};

}  // namespace engine
