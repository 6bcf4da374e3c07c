#include "game/services/SettingPanels.h"

#include <string>

#include "engine/support/Log.h"
#include "game/services/SettingManager.h"

namespace game {

namespace {

SettingManager* Service(const char* panel) {
    SettingManager* service = SettingManager::Instance.Get();
    if (service == nullptr) engine::Log::Warning(std::string(panel) + ": no SettingManager; the choice is lost");
    return service;
}

WiredButton Wire(const engine::Ref<engine::Button>& button, engine::Event<>::Callback call) {
    WiredButton wired{button, {}};
    if (engine::Button* b = button.Get()) wired.token = b->onClick.AddListener(std::move(call));
    return wired;
}

void Unwire(WiredButton& wired) {
    if (engine::Button* b = wired.button.Get(); b != nullptr && wired.token) b->onClick.RemoveListener(wired.token);
    wired = {};
}

void Mark(const engine::Ref<engine::Component>& tabGroup, const engine::Ref<engine::Button>& button) {
    if (auto* marker = dynamic_cast<ButtonSelectionMarker*>(tabGroup.Get())) marker->SetSelectButtonIcon(button.Get());
}

}  // namespace

// --- AudioSetting ---

void AudioSetting::OnFirstFrame() {
    if (engine::Slider* s = sfxVolSlider.Get())
        sfxToken_ = s->onValueChanged.AddListener([this](float v) { OnSfxVolSliderChange(v); });
    if (engine::Slider* s = musixVolSlider.Get())
        musicToken_ = s->onValueChanged.AddListener([this](float v) { OnMusicVolSliderChange(v); });
}

void AudioSetting::OnActivated() {
    const SettingManager* service = SettingManager::Instance.Get();
    if (service == nullptr) return;
    // Mirrors the state; a raise here would feed a clamped value back into the service.
    if (engine::Slider* s = sfxVolSlider.Get()) s->SetValueWithoutNotify(service->sfxVolume);
    if (engine::Slider* s = musixVolSlider.Get()) s->SetValueWithoutNotify(service->musicVolume);
}

void AudioSetting::OnDeactivated() {
    if (SettingManager* service = SettingManager::Instance.Get()) service->SaveSetting();
}

void AudioSetting::OnDestroyed() {
    if (engine::Slider* s = sfxVolSlider.Get(); s != nullptr && sfxToken_) s->onValueChanged.RemoveListener(sfxToken_);
    if (engine::Slider* s = musixVolSlider.Get(); s != nullptr && musicToken_)
        s->onValueChanged.RemoveListener(musicToken_);
    sfxToken_ = {};
    musicToken_ = {};
}

void AudioSetting::OnSfxVolSliderChange(float value) {
    if (SettingManager* service = Service("AudioSetting")) service->SetSfxVolume(value);
}

void AudioSetting::OnMusicVolSliderChange(float value) {
    if (SettingManager* service = Service("AudioSetting")) service->SetMusicVolume(value);
}

// --- GraphicSetting ---

void GraphicSetting::OnFirstFrame() {
    wired_[0] = Wire(superLowBtn, [this] { ChangeGraphic(0); });
    wired_[1] = Wire(lowBtn, [this] { ChangeGraphic(1); });
    wired_[2] = Wire(normalBtn, [this] { ChangeGraphic(2); });
    wired_[3] = Wire(highBtn, [this] { ChangeGraphic(3); });
}

void GraphicSetting::OnActivated() {
    const SettingManager* service = SettingManager::Instance.Get();
    if (service == nullptr) return;
    switch (service->GraphicSettingType()) {
        case GRAPHIC_SETTING_TYPE::SUPER_LOW: Mark(tabGroupBtn, superLowBtn); break;
        case GRAPHIC_SETTING_TYPE::LOW: Mark(tabGroupBtn, lowBtn); break;
        case GRAPHIC_SETTING_TYPE::MEDIUM: Mark(tabGroupBtn, normalBtn); break;
        default: Mark(tabGroupBtn, highBtn); break;
    }
}

void GraphicSetting::OnDestroyed() {
    for (WiredButton& w : wired_) Unwire(w);
}

void GraphicSetting::ChangeGraphic(int index) {
    if (SettingManager* service = Service("GraphicSetting")) service->ChangeGraphicQuality(index);
}

// --- LanguageSetting ---

void LanguageSetting::OnFirstFrame() {
    wired_[0] = Wire(indButton, [this] { ChangeLanguage(1); });
    wired_[1] = Wire(engButton, [this] { ChangeLanguage(0); });
}

void LanguageSetting::OnActivated() {
    const SettingManager* service = SettingManager::Instance.Get();
    if (service == nullptr) return;
    Mark(tabGroupBtn, service->currentLanguageIndex == 1 ? indButton : engButton);
}

void LanguageSetting::OnDestroyed() {
    for (WiredButton& w : wired_) Unwire(w);
}

void LanguageSetting::ChangeLanguage(int index) {
    if (SettingManager* service = Service("LanguageSetting")) service->ChangeLanguage(index);
}

// --- MobileControllerSetting ---

void MobileControllerSetting::OnFirstFrame() {
    wired_[0] = Wire(dpadControlBtn, [this] { ChangeControl(static_cast<int>(INPUT_TYPE::MOBILE_DPAD)); });
    wired_[1] = Wire(joystickControlBtn, [this] { ChangeControl(static_cast<int>(INPUT_TYPE::MOBILE_JOYSTICK)); });
}

void MobileControllerSetting::OnActivated() {
    const SettingManager* service = SettingManager::Instance.Get();
    if (service == nullptr) return;
    Mark(tabGroupBtn, service->InputType() == INPUT_TYPE::MOBILE_JOYSTICK ? joystickControlBtn : dpadControlBtn);
}

void MobileControllerSetting::OnDestroyed() {
    for (WiredButton& w : wired_) Unwire(w);
}

void MobileControllerSetting::ChangeControl(int index) {
    if (SettingManager* service = Service("MobileControllerSetting")) service->ChangeMobileInputControl(index);
}

}  // namespace game
