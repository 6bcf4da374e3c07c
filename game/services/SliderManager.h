#pragma once
// Prints its slider's value into a text element; scenes bind SliderValueChange to the
// slider's value change. A whole number with digit grouping ("N0") when noDecimals, else one
// decimal place ("F1").
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class SliderManager : public engine::Component {
public:
    engine::Ref<engine::Slider> sliderComp;  // on its own object, found at the first frame
    bool noDecimals = false;

    void OnFirstFrame() override;
    void SliderValueChange(engine::Text* text);
};

}  // namespace game
