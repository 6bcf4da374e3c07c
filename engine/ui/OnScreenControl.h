#pragma once
// An on-screen control that reads one input widget by name. While the control is switched off
// it reads (0, 0), so a hidden control never moves anything.
#include <string>

#include "engine/core/Component.h"
#include "engine/support/Math.h"

namespace engine {

class OnScreenControl : public Component {
public:
    std::string widgetName = "move";

protected:
    // The widget's value this frame as fed (an axis that is no number reads 0); (0, 0) while off.
    Vec2 Read() const;
};

}  // namespace engine
