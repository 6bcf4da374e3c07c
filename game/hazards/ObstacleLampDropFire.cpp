/*
 * Drops a lamp by tween and lights a fire when it lands. SetObstacle resets the visible parts,
 * moves the piece and starts the fall; the tween's completion calls OnLampLanded, which swaps lamp
 * and indicator for the break effect and the fire. The handle fall_ ties the two together, so at
 * most one fall is under way.
 */
#include "game/hazards/ObstacleLampDropFire.h"

#include "engine/core/Transform.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/services/UtilityCode.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* go = object.Get()) go->SetActive(show);
}

}  // namespace

void ObstacleLampDropFire::SetObstacle() {
    // Otherwise the old fall would land early and light the fire under the new one.
    fall_.Kill();
    fall_ = {};
    // The piece moves before the start and landing points are read below, so points attached to it
    // are read at the new place.
    if (const engine::GameObject* area = randomArea.Get())
        transform().SetPosition(UtilityCode::RandomPointInBox(area->transform()));

    Show(lampBreakVfx, false);
    isFireActivate = false;
    Show(lampLandIndicator, true);
    Show(fireObj, false);
    engine::GameObject* lamp = lampObj.Get();
    const engine::GameObject* landing = lampLandingPoint.Get();
    if (lamp == nullptr || landing == nullptr) {
        engine::Log::Warning("ObstacleLampDropFire on \"" + gameObject().name + "\": no lampObj or lampLandingPoint; nothing falls");
        return;
    }
    lamp->SetActive(true);
    // Without a spawn point the lamp falls from wherever it stands.
    if (const engine::GameObject* start = lampSpawnPoint.Get()) lamp->transform().SetPosition(start->transform().position());
    // The weak callback keeps the tween from calling into a piece that has been destroyed.
    fall_ = engine::Tween::Move(lamp->transform(), landing->transform().position(), landingLampSpeed)
                .SetEase(engine::Ease::Linear)
                .OnComplete(engine::WeakCallback(this, &ObstacleLampDropFire::OnLampLanded));
}

void ObstacleLampDropFire::OnLampLanded() {
    fall_ = {};
    Show(lampObj, false);
    Show(lampLandIndicator, false);
    if (engine::GameObject* vfx = lampBreakVfx.Get()) {
        // The effect is placed before it is switched on, so it does not start at its old position.
        if (const engine::GameObject* landing = lampLandingPoint.Get())
            vfx->transform().SetPosition(landing->transform().position());
        vfx->SetActive(true);
    }
    Show(fireObj, true);
    isFireActivate = true;
}

}  // namespace game
