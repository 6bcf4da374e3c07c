#pragma once
// A text element. The text is kept as written, rich-text and inline sprite tags included.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Text : public Component {
public:
    std::string text;
    float fontSize = 14.0f;
};

}  // namespace engine
