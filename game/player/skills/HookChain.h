#pragma once
// Draws a chain as a two-point line between two transforms.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

namespace game {

class HookChain : public engine::Component {
public:
    engine::Ref<engine::GameObject> point1;
    engine::Ref<engine::GameObject> point2;
    engine::Ref<engine::LineRenderer> lineRenderer;  // found at creation

    void OnCreate() override;
    void LateTick() override;
};

}  // namespace game
