#pragma once
// The colour of the text element beside it (r, g, b, a).
#include "engine/core/Component.h"
#include "engine/support/Math.h"

namespace engine {

class TextColor : public Component {
public:
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
