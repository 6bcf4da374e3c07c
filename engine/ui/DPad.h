#pragma once
// The on-screen direction pad: a horizontal and a vertical axis, each within [-1, 1], read
// from its input widget.
#include <algorithm>

#include "engine/ui/OnScreenControl.h"

namespace engine {

class DPad : public OnScreenControl {
public:
    float Horizontal() const { return std::clamp(Read().x, -1.0f, 1.0f); }
    float Vertical() const { return std::clamp(Read().y, -1.0f, 1.0f); }
};

}  // namespace engine
