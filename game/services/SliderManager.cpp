#include "game/services/SliderManager.h"

#include "engine/core/GameObject.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"

namespace game {

void SliderManager::OnFirstFrame() { sliderComp = GetComponent<engine::Slider>(); }

void SliderManager::SliderValueChange(engine::Text* text) {
    // A change raised before the first frame (a panel setting its sliders as it opens) still
    // finds the slider.
    if (sliderComp.Get() == nullptr) sliderComp = GetComponent<engine::Slider>();
    engine::Slider* slider = sliderComp.Get();
    if (slider == nullptr || text == nullptr) {
        engine::Log::Warning("SliderManager on \"" + gameObject().name + "\": needs a slider on its object and a text");
        return;
    }
    text->text = engine::FormatValue(slider->value(), noDecimals ? "N0" : "F1");
}

}  // namespace game
