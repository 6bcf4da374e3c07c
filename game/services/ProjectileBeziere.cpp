/*
 * Flies an object to a random point near the player and ends it there. The first frame does all
 * the setup and starts one tween, whose completion calls OnHit. A missing player or box stops the
 * setup before anything has been moved.
 */
#include "game/services/ProjectileBeziere.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "engine/tween/Tween.h"
#include "game/services/CameraShaker.h"
#include "game/services/PlayerLocator.h"
#include "game/services/UtilityCode.h"

namespace game {

void ProjectileBeziere::OnFirstFrame() {
    engine::GameObject* player = FindPlayerObject();
    if (player == nullptr) {
        engine::Log::Warning("ProjectileBeziere on \"" + gameObject().name + "\": no player in the scene; it stays where it is");
        return;
    }
    engine::GameObject* box = boxAreaTarget.Get();
    if (box == nullptr) {
        engine::Log::Warning("ProjectileBeziere on \"" + gameObject().name + "\": no boxAreaTarget; it stays where it is");
        return;
    }
    // Detached so that the box does not travel with the projectile; OnHit therefore has to destroy
    // it separately.
    box->transform().SetParent(nullptr, true);
    playerTarget = player;
    box->transform().SetPosition(player->transform().position());
    // Drawn only after the box has moved, because the point comes from the box's current
    // transform.
    targetPoint = UtilityCode::RandomPointInBox(box->transform());

    engine::TweenHandle flight;
    if (std::isfinite(speed) && speed > 0.0f) {
        // Speed-based, so the third argument is a rate: 20 units at speed 10 take 2 seconds.
        flight = engine::Tween::Move(transform(), targetPoint, speed).SetSpeedBased();
    } else {
        // The tween engine refuses a speed-based tween without a speed; this one lands at once.
        engine::Log::Warning("ProjectileBeziere on \"" + gameObject().name + "\": speed must be above 0; it lands at once");
        flight = engine::Tween::Move(transform(), targetPoint, 0.0f);
    }
    flight.SetEase(engine::Ease::Linear).OnComplete(engine::WeakCallback(this, &ProjectileBeziere::OnHit));
}

void ProjectileBeziere::OnHit() {
    if (engine::GameObject* vfx = hitVfx.Get()) {
        // The effect leaves the projectile first, so that it can outlive the Destroy below.
        vfx->transform().SetParent(nullptr, true);
        vfx->SetActive(true);
    }
    ShakeCamera(1.0f, 1.0f, 1.0f);
    if (engine::GameObject* box = boxAreaTarget.Get()) engine::Destroy(box);
    engine::Destroy(&gameObject());
}

}  // namespace game
