#pragma once
// The four settings panels. Each wires its controls to the settings service at its first frame,
// shows the current value whenever it is switched on, and unwires when destroyed (the service
// outlives every scene). Every field is designer-set.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace game {

// A tab group's selection marker, moved under one of its buttons. The tab group of the UI layer
// implements it; the panels only move it.
class ButtonSelectionMarker {
public:
    virtual ~ButtonSelectionMarker() = default;
    virtual void SetSelectButtonIcon(engine::Button* button) = 0;
};

// A button wired to one call, unwired again later.
struct WiredButton {
    engine::Ref<engine::Button> button;
    engine::ListenerToken token;
};

class AudioSetting : public engine::Component {
public:
    engine::Ref<engine::Slider> sfxVolSlider;
    engine::Ref<engine::Slider> musixVolSlider;

    void OnFirstFrame() override;
    void OnActivated() override;
    // Volume changes are written when the panel closes.
    void OnDeactivated() override;
    void OnDestroyed() override;

    void OnSfxVolSliderChange(float value);
    void OnMusicVolSliderChange(float value);

private:
    engine::ListenerToken sfxToken_;
    engine::ListenerToken musicToken_;
};

class GraphicSetting : public engine::Component {
public:
    engine::Ref<engine::Button> superLowBtn;
    engine::Ref<engine::Button> lowBtn;
    engine::Ref<engine::Button> normalBtn;
    engine::Ref<engine::Button> highBtn;
    engine::Ref<engine::Component> tabGroupBtn;  // a ButtonSelectionMarker

    void OnFirstFrame() override;
    void OnActivated() override;
    void OnDestroyed() override;

    void ChangeGraphic(int index);

private:
    WiredButton wired_[4];
};

class LanguageSetting : public engine::Component {
public:
    engine::Ref<engine::Button> indButton;
    engine::Ref<engine::Button> engButton;
    engine::Ref<engine::Component> tabGroupBtn;  // a ButtonSelectionMarker

    void OnFirstFrame() override;
    void OnActivated() override;
    void OnDestroyed() override;

    void ChangeLanguage(int index);

private:
    WiredButton wired_[2];
};

class MobileControllerSetting : public engine::Component {
public:
    engine::Ref<engine::Button> dpadControlBtn;
    engine::Ref<engine::Button> joystickControlBtn;
    engine::Ref<engine::Component> tabGroupBtn;  // a ButtonSelectionMarker

    void OnFirstFrame() override;
    void OnActivated() override;
    void OnDestroyed() override;

    void ChangeControl(int index);

private:
    WiredButton wired_[2];
};

}  // namespace game
