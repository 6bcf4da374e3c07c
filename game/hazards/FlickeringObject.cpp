/*
 * Blinks a hazard from one detached routine that waits, flips the hazard and starts over until the
 * hazard is gone. FlickerCycle refreshes its copy of the settings from the component before and
 * after each wait, and falls back on the last copy once the component no longer exists. Switch
 * applies each flip to hazard, indicator and events.
 */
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
        // The hazard was just switched off, so the cycle begins with an off time. With
        // delayOnStart at 3 and a draw of 2 from timerOff, it first comes on after 5 seconds.
        engine::StartDetachedRoutine(FlickerCycle(engine::Ref<FlickeringObject>(this), Settings()));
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

FlickeringObject::CycleSettings FlickeringObject::Settings() const {
    return {objectToFlicker, flickerIndicator, timerOn, timerOff, disableIndicatorOnFlicker};
}

namespace {

// Only a component that is still there, on an object active in the scene, raises its events.
void Raise(const engine::Ref<FlickeringObject>& self, engine::Event<> FlickeringObject::*which) {
    if (FlickeringObject* owner = self.Get(); owner != nullptr && owner->gameObject().activeInHierarchy())
        (owner->*which).Invoke();
}

}  // namespace

// onFlickerOn is raised before the hazard appears and onFlickerOff after it has gone, so Switch
// itself has the hazard off during both events.
void FlickeringObject::Switch(const CycleSettings& settings, const engine::Ref<FlickeringObject>& self, bool on) {
    if (on) Raise(self, &FlickeringObject::onFlickerOn);
    if (settings.driveIndicator)
        if (engine::GameObject* indicator = settings.indicator.Get()) indicator->SetActive(!on);
    if (engine::GameObject* hazard = settings.hazard.Get()) hazard->SetActive(on);
    if (!on) Raise(self, &FlickeringObject::onFlickerOff);
}

engine::Routine FlickeringObject::FlickerCycle(engine::Ref<FlickeringObject> self, CycleSettings settings) {
    const float startDelay = self->delayOnStart;
    co_await engine::WaitSeconds{startDelay};
    for (;;) {
        if (self) settings = self->Settings();
        const engine::GameObject* hazard = settings.hazard.Get();
        if (hazard == nullptr) break;
        // Read from the hazard itself and not from a flag of the routine, so a change made through
        // EnableObjectToFlicker is picked up in the next round.
        const bool on = hazard->activeSelf();
        const float wait = UtilityCode::GetRandomNumberVector2(on ? settings.timerOn : settings.timerOff);
        co_await engine::WaitSeconds{wait};
        // Component and hazard may both have gone during the wait, so both are looked up again
        // before the flip.
        if (self) settings = self->Settings();
        if (!settings.hazard) break;
        Switch(settings, self, !on);
    }
}

}  // namespace game
