#pragma once
// The surface of a round fill gauge: late in every frame it sits at the height of the mask's
// fill (172 UI units from empty to full) and slides sideways in a saw-tooth of 100 steps.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/support/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class BallMask : public engine::Component {
public:
    static constexpr float kFullHeight = 172.0f;
    static constexpr int kWaveSteps = 100;

    engine::Ref<engine::Image> mask;                       // its fill amount is the gauge's level
    engine::Ref<engine::GameObject> fillEnding;            // the surface, an image
    engine::Ref<engine::RectTransform> ballFillTopTransform;  // the surface's rectangle, found at the first frame
    float ballFill = 0.0f;                                 // last fill amount
    engine::Vec3 ballFillTopPosition{0.0f, 0.0f, 0.0f};    // last surface position
    float ballFillX = 0.0f;                                // sideways offset, 0 to 99

    void OnFirstFrame() override;
    void LateTick() override;

private:
    bool warned_ = false;
};

}  // namespace game
