#pragma once
// Alpha and interactivity shared by a UI element and everything under it.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
};

}  // namespace engine
