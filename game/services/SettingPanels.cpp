/*
 * Connects the four settings panels to the shared SettingManager. Each panel wires its controls at
 * its first frame and, whenever it is switched on, shows the service's current state. A user's
 * choice goes from the control through the panel's handler to the service, which applies it. The
 * panels keep no copy of a setting, so they depend on the service for what they show.
 */
#include "game/services/SettingPanels.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/support/Log.h"
#include "game/services/SettingManager.h"

namespace game {

namespace {

// Used by the handlers, where a missing service loses a choice and is worth a warning. The
// switch-on steps read Instance directly and stay quiet.
SettingManager* Service(const char* panel) {
    SettingManager* service = SettingManager::Instance.Get();
    if (service == nullptr) engine::Log::Warning(std::string(panel) + ": no SettingManager; the choice is lost");
    return service;
}

// A button left unset gives an empty listener, so a panel may offer fewer choices without failing.
engine::ScopedListener Wire(engine::Component* panel, const engine::Ref<engine::Button>& button,
                            std::function<void()> call) {
    engine::Button* b = button.Get();
    if (b == nullptr) return {};
    return engine::ScopedListener(panel, b, b->onClick, std::move(call));
}

void Mark(const engine::InterfaceRef<ButtonSelectionMarker>& tabGroup, const engine::Ref<engine::Button>& button) {
    if (ButtonSelectionMarker* marker = tabGroup.Get()) marker->SetSelectButtonIcon(button.Get());
}

}  // namespace

// --- AudioSetting ---

void AudioSetting::OnFirstFrame() {
    // Each slider is optional and wired on its own; a missing one leaves the other working.
    if (engine::Slider* s = sfxVolSlider.Get())
        sfxListener_ = engine::ScopedListener(this, s, s->onValueChanged, &AudioSetting::OnSfxVolSliderChange);
    if (engine::Slider* s = musixVolSlider.Get())
        musicListener_ = engine::ScopedListener(this, s, s->onValueChanged, &AudioSetting::OnMusicVolSliderChange);
}

void AudioSetting::OnActivated() {
    const SettingManager* service = SettingManager::Instance.Get();
    if (service == nullptr) return;
    // Mirrors the state; a raise here would feed a clamped value back into the service.
    if (engine::Slider* s = sfxVolSlider.Get()) s->SetValueWithoutNotify(service->sfxVolume);
    if (engine::Slider* s = musixVolSlider.Get()) s->SetValueWithoutNotify(service->musicVolume);
}

// Dragging changes only the live volumes; closing the panel writes them once. SaveSetting also
// writes the control type and the preset.
void AudioSetting::OnDeactivated() {
    if (SettingManager* service = SettingManager::Instance.Get()) service->SaveSetting();
}

void AudioSetting::OnSfxVolSliderChange(float value) {
    if (SettingManager* service = Service("AudioSetting")) service->SetSfxVolume(value);
}

void AudioSetting::OnMusicVolSliderChange(float value) {
    if (SettingManager* service = Service("AudioSetting")) service->SetMusicVolume(value);
}

// --- GraphicSetting ---

void GraphicSetting::OnFirstFrame() {
    // The numbers must match GRAPHIC_SETTING_TYPE, since the service casts them: normalBtn sends
    // 2, which is MEDIUM.
    wired_[0] = Wire(this, superLowBtn, [this] { ChangeGraphic(0); });
    wired_[1] = Wire(this, lowBtn, [this] { ChangeGraphic(1); });
    wired_[2] = Wire(this, normalBtn, [this] { ChangeGraphic(2); });
    wired_[3] = Wire(this, highBtn, [this] { ChangeGraphic(3); });
}

void GraphicSetting::OnActivated() {
    const SettingManager* service = SettingManager::Instance.Get();
    if (service == nullptr) return;
    switch (service->GraphicSettingType()) {
        case GRAPHIC_SETTING_TYPE::SUPER_LOW: Mark(tabGroupBtn, superLowBtn); break;
        case GRAPHIC_SETTING_TYPE::LOW: Mark(tabGroupBtn, lowBtn); break;
        case GRAPHIC_SETTING_TYPE::MEDIUM: Mark(tabGroupBtn, normalBtn); break;
        // Takes HIGH and also values outside the enumeration, so a stored 7 marks highBtn.
        default: Mark(tabGroupBtn, highBtn); break;
    }
}

void GraphicSetting::ChangeGraphic(int index) {
    if (SettingManager* service = Service("GraphicSetting")) service->ChangeGraphicQuality(index);
}

// --- LanguageSetting ---

void LanguageSetting::OnFirstFrame() {
    // These are positions in the locale list, so reordering that list means changing them here and
    // in OnActivated.
    wired_[0] = Wire(this, indButton, [this] { ChangeLanguage(1); });
    wired_[1] = Wire(this, engButton, [this] { ChangeLanguage(0); });
}

void LanguageSetting::OnActivated() {
    const SettingManager* service = SettingManager::Instance.Get();
    if (service == nullptr) return;
    // Every index other than 1 marks engButton, including one that the service refused.
    Mark(tabGroupBtn, service->currentLanguageIndex == 1 ? indButton : engButton);
}

void LanguageSetting::ChangeLanguage(int index) {
    if (SettingManager* service = Service("LanguageSetting")) service->ChangeLanguage(index);
}

// --- MobileControllerSetting ---

void MobileControllerSetting::OnFirstFrame() {
    // The enumerators supply the numbers, 2 for the D-pad and 1 for the joystick, so button order
    // does not matter.
    wired_[0] = Wire(this, dpadControlBtn, [this] { ChangeControl(static_cast<int>(INPUT_TYPE::MOBILE_DPAD)); });
    wired_[1] = Wire(this, joystickControlBtn, [this] { ChangeControl(static_cast<int>(INPUT_TYPE::MOBILE_JOYSTICK)); });
}

void MobileControllerSetting::OnActivated() {
    const SettingManager* service = SettingManager::Instance.Get();
    if (service == nullptr) return;
    // KEYBOARD has no button here, so it falls to dpadControlBtn, as do unknown values.
    Mark(tabGroupBtn, service->InputType() == INPUT_TYPE::MOBILE_JOYSTICK ? joystickControlBtn : dpadControlBtn);
}

void MobileControllerSetting::ChangeControl(int index) {
    if (SettingManager* service = Service("MobileControllerSetting")) service->ChangeMobileInputControl(index);
}

}  // namespace game
