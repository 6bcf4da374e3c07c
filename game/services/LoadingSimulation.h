#pragma once
// A pretend loading bar: from each switch-on it fills its slider by loadingSpeed every physics
// step, and once the value is 100 or more it shows one window and hides another (again on
// every later step). A slider whose maximum is below 100 never gets there.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

namespace game {

class LoadingSimulation : public engine::Component {
public:
    static constexpr float kLoaded = 100.0f;

    engine::Ref<engine::GameObject> openWindowAfterLoading;
    engine::Ref<engine::GameObject> closeWindowAfterLoading;
    float loadingSpeed = 1.0f;             // slider units per physics step
    engine::Ref<engine::Slider> sliderComp;  // on its own object, found when switched on

    void OnActivated() override;
    void FixedTick() override;

private:
    bool warned_ = false;
};

}  // namespace game
