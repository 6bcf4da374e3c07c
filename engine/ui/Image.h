#pragma once
// A picture element: a named sprite tinted by a colour, optionally filled only in part.
#include <string>

#include "engine/core/Component.h"
#include "engine/support/Math.h"

namespace engine {

class Image : public Component {
public:
    std::string sprite;
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // r, g, b, a

    float fillAmount() const { return fillAmount_; }
    // Kept in 0..1 (a bar cannot be filled past either end).
    void SetFillAmount(float value);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
