#pragma once
// A hazard that blinks: off for delayOnStart, then off and on for random times for as long as
// the hazard exists, with a warning indicator while it is off. The blinking goes on while the
// component's own object is switched off, and after the component is gone; only its events
// wait for that object to be active.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"

namespace game {

class FlickeringObject : public engine::Component {
public:
    float delayOnStart = 3.0f;  // seconds before the first cycle
    engine::Ref<engine::GameObject> objectToFlicker;
    engine::Ref<engine::GameObject> flickerIndicator;
    engine::Vec2 timerOn{0.0f, 0.0f};   // seconds on, drawn between x and y
    engine::Vec2 timerOff{0.0f, 0.0f};  // seconds off, drawn between x and y
    bool disableIndicatorOnFlicker = false;  // drive the indicator
    engine::Event<> onFlickerOn;
    engine::Event<> onFlickerOff;

    void OnFirstFrame() override;
    void EnableObjectToFlicker(bool enable);

private:
    void ShowIndicator(bool show);
    // What the cycle reads of the component, kept so the blinking outlives it.
    struct CycleSettings {
        engine::Ref<engine::GameObject> hazard;
        engine::Ref<engine::GameObject> indicator;
        engine::Vec2 timerOn{0.0f, 0.0f};
        engine::Vec2 timerOff{0.0f, 0.0f};
        bool driveIndicator = false;
    };
    CycleSettings Settings() const;
    static void Switch(const CycleSettings& settings, const engine::Ref<FlickeringObject>& self, bool on);
    // Not tied to the component's object, nor to the component: it runs for as long as the
    // hazard exists, on the component's settings while it lives and its last ones after.
    static engine::Routine FlickerCycle(engine::Ref<FlickeringObject> self, CycleSettings settings);
};

}  // namespace game
