/*
 * Moves a gauge's surface image to match its mask's fill, using the rectangle looked up at the
 * first frame.
 */
#include "game/services/BallMask.h"

#include "engine/support/Log.h"

namespace game {

void BallMask::OnFirstFrame() {
    if (engine::Image* m = mask.Get()) ballFill = m->fillAmount();
    if (engine::GameObject* surface = fillEnding.Get())
        if (surface->GetComponent<engine::Image>() != nullptr)
            ballFillTopTransform = surface->GetComponent<engine::RectTransform>();
}

void BallMask::LateTick() {
    engine::Image* m = mask.Get();
    engine::RectTransform* surface = ballFillTopTransform.Get();
    if (m == nullptr || surface == nullptr) {
        // The flag limits the warning to one, since this runs every frame.
        if (!warned_)
            engine::Log::Warning("BallMask on \"" + gameObject().name + "\": needs a mask and a fillEnding image with a rectangle");
        warned_ = true;
        return;
    }
    ballFillX += 1.0f;
    // The offset runs 1 to 99, then 0, one unit a frame whatever the frame time. A fill of 0.5
    // puts the surface at height 86.
    if (ballFillX >= static_cast<float>(kWaveSteps)) ballFillX = 0.0f;
    ballFill = m->fillAmount();
    ballFillTopPosition = engine::Vec3(ballFillX, ballFill * kFullHeight, 0.0f);
    surface->transform().localPosition = ballFillTopPosition;
}

}  // namespace game
