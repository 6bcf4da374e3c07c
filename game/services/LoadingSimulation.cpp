/*
 * Restarts the slider from zero at each switch-on, then advances it in physics steps until the
 * windows are swapped.
 */
#include "game/services/LoadingSimulation.h"

#include "engine/support/Log.h"

namespace game {

void LoadingSimulation::OnActivated() {
    sliderComp = GetComponent<engine::Slider>();
    if (engine::Slider* slider = sliderComp.Get()) slider->SetValue(0.0f);
}

void LoadingSimulation::FixedTick() {
    engine::Slider* slider = sliderComp.Get();
    if (slider == nullptr) {
        if (!warned_) engine::Log::Warning("LoadingSimulation on \"" + gameObject().name + "\" has no slider");
        warned_ = true;
        return;
    }
    // The value is read back from the slider, so its own limits count. From 0, a speed of 1
    // reaches 100 on the 100th step.
    slider->SetValue(slider->value() + loadingSpeed);
    if (slider->value() < kLoaded) return;
    if (engine::GameObject* open = openWindowAfterLoading.Get()) open->SetActive(true);
    if (engine::GameObject* close = closeWindowAfterLoading.Get()) close->SetActive(false);
}

}  // namespace game
