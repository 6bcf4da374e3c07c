#include "game/hazards/FlickeringObject.h"

#include <exception>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "game/services/UtilityCode.h"

namespace game {

void FlickeringObject::OnFirstFrame() {
    try {
        if (!objectToFlicker) return;
        ShowIndicator(true);
        EnableObjectToFlicker(false);
        engine::StartDetachedRoutine(FlickerCycle(engine::Ref<FlickeringObject>(this)));
    } catch (const std::exception& e) {
        engine::Log::Error("FlickeringObject on \"" + gameObject().name + "\": " + e.what());
    }
}

void FlickeringObject::EnableObjectToFlicker(bool enable) {
    if (engine::GameObject* hazard = objectToFlicker.Get()) hazard->SetActive(enable);
}

void FlickeringObject::ShowIndicator(bool show) {
    if (!disableIndicatorOnFlicker) return;
    if (engine::GameObject* indicator = flickerIndicator.Get()) indicator->SetActive(show);
}

void FlickeringObject::SwitchOn() {
    if (gameObject().activeInHierarchy()) onFlickerOn.Invoke();
    ShowIndicator(false);
    EnableObjectToFlicker(true);
}

void FlickeringObject::SwitchOff() {
    ShowIndicator(true);
    EnableObjectToFlicker(false);
    if (gameObject().activeInHierarchy()) onFlickerOff.Invoke();
}

engine::Routine FlickeringObject::FlickerCycle(engine::Ref<FlickeringObject> self) {
    const float startDelay = self->delayOnStart;
    co_await engine::WaitSeconds{startDelay};
    while (self && self->objectToFlicker) {
        const engine::GameObject& hazard = *self->objectToFlicker;
        if (hazard.activeSelf()) {
            const float on = UtilityCode::GetRandomNumberVector2(self->timerOn);
            co_await engine::WaitSeconds{on};
            if (!self || !self->objectToFlicker) break;
            self->SwitchOff();
        } else {
            const float off = UtilityCode::GetRandomNumberVector2(self->timerOff);
            co_await engine::WaitSeconds{off};
            if (!self || !self->objectToFlicker) break;
            self->SwitchOn();
        }
    }
}

}  // namespace game
