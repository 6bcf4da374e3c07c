#pragma once
// The four settings panels. Each wires its controls to the settings service at its first frame
// (the wiring ends with the panel) and shows the current value whenever it is switched on.
// Every field is designer-set.
#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/services/ButtonSelectionMarker.h"

namespace game {

class AudioSetting : public engine::Component {
public:
    engine::Ref<engine::Slider> sfxVolSlider;
    engine::Ref<engine::Slider> musixVolSlider;

    void OnFirstFrame() override;
    void OnActivated() override;
    // Volume changes are written when the panel closes.
    void OnDeactivated() override;

    void OnSfxVolSliderChange(float value);
    void OnMusicVolSliderChange(float value);

private:
    engine::ScopedListener sfxListener_;
    engine::ScopedListener musicListener_;
};

class GraphicSetting : public engine::Component {
public:
    engine::Ref<engine::Button> superLowBtn;
    engine::Ref<engine::Button> lowBtn;
    engine::Ref<engine::Button> normalBtn;
    engine::Ref<engine::Button> highBtn;
    engine::InterfaceRef<ButtonSelectionMarker> tabGroupBtn;

    void OnFirstFrame() override;
    void OnActivated() override;

    void ChangeGraphic(int index);

private:
    engine::ScopedListener wired_[4];
};

class LanguageSetting : public engine::Component {
public:
    engine::Ref<engine::Button> indButton;
    engine::Ref<engine::Button> engButton;
    engine::InterfaceRef<ButtonSelectionMarker> tabGroupBtn;

    void OnFirstFrame() override;
    void OnActivated() override;

    void ChangeLanguage(int index);

private:
    engine::ScopedListener wired_[2];
};

class MobileControllerSetting : public engine::Component {
public:
    engine::Ref<engine::Button> dpadControlBtn;
    engine::Ref<engine::Button> joystickControlBtn;
    engine::InterfaceRef<ButtonSelectionMarker> tabGroupBtn;

    void OnFirstFrame() override;
    void OnActivated() override;

    void ChangeControl(int index);

private:
    engine::ScopedListener wired_[2];
};

}  // namespace game
