#pragma once
// The player's settings: the two volumes, the graphics preset, the language and the on-screen
// movement control. One persistent service holds them, applies them to the mixer, the renderer
// and the localization, announces the changes that the player and the level react to, and keeps
// them in the save file. Volumes are written by SaveSetting (when the audio panel closes); the
// other settings at once when chosen.
//
// Values read back from the save file are used as stored: a preset outside the enumeration
// keeps the preset fields as they are, a control type outside it shows no move control, and a
// language index outside the locale list selects no locale (each with a log line).
#include <cstdint>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "game/core/records/LocText.h"

namespace game {

enum class GRAPHIC_SETTING_TYPE : std::int32_t { SUPER_LOW = 0, LOW = 1, MEDIUM = 2, HIGH = 3 };

// No panel offers KEYBOARD.
enum class INPUT_TYPE : std::int32_t { KEYBOARD = 0, MOBILE_JOYSTICK = 1, MOBILE_DPAD = 2 };

class SettingManager : public engine::Component {
public:
    // The mixer's exposed parameters driven by the two volumes.
    static constexpr const char* kSfxVolumeParameter = "Master Volume";
    static constexpr const char* kMusicVolumeParameter = "Music Vol";
    // A mixer group's volume range in decibels, the range of the volume sliders.
    static constexpr float kMinVolume = -80.0f;
    static constexpr float kMaxVolume = 20.0f;
    static constexpr const char* kSuperLowNoticeFallback =
        "Settingan Super Burik ini hanya untuk device Super Kentang yang udah ga ketolong lagi.\n"
        "Nanti pas main gaakan ada Dekorasi, memang jadi aneh tapi yaa mau gimana lagi..";

    static inline engine::Ref<SettingManager> Instance;

    INPUT_TYPE inputType = INPUT_TYPE::MOBILE_DPAD;
    engine::Event<> onChangeInputType;  // raised whenever the control type is assigned

    const std::string LANGUAGE_SETTING = "LANGUAGE_SETTING";
    const std::string SFX_VOLUME = "SFX_VOLUME";
    const std::string MUSIC_VOLUME = "MUSIC_VOLUME";
    const std::string MOBILE_CONTROL_INPUT_SETTING = "MOBILE_CONTROL_INPUT_SETTING";
    const std::string GRAPHIC_SETTING = "GRAPHIC_SETTING";

    int qualitySettingIndex = 1;
    bool usePostProcessing = true;
    bool useDecor = true;
    bool useShadow = true;
    bool useFog = true;
    engine::Event<> onDisableDecorSetting;
    engine::Event<> onEnableDecorSetting;

    LocText superLowGraphicNotifLoc;  // designer-set
    GRAPHIC_SETTING_TYPE graphicSettingType = GRAPHIC_SETTING_TYPE::MEDIUM;
    int currentLanguageIndex = 0;
    float sfxVolume = 0.0f;    // decibels, as the slider gives it
    float musicVolume = 0.0f;  // decibels
    engine::AudioMixer* audioMixer = nullptr;  // designer-set; lives as long as the world

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    INPUT_TYPE InputType() const { return inputType; }
    // Assigns and raises onChangeInputType, even for the same type; nothing is saved.
    void SetInputType(INPUT_TYPE value);

    GRAPHIC_SETTING_TYPE GraphicSettingType() const { return graphicSettingType; }
    // Applies the preset to the fields, the decoration events and the renderer; nothing is saved.
    // A value outside the enumeration keeps the fields as they are and applies them again.
    void SetGraphicSettingType(GRAPHIC_SETTING_TYPE value);

    void LoadSetting();
    // Writes the volumes, the control type and the preset.
    void SaveSetting();
    // Applies and writes the preset.
    void ChangeGraphicQuality(int index);
    // Takes the index at once; selects the locale and writes the key once the localization is ready.
    // The latest choice wins over one still waiting for the tables.
    void ChangeLanguage(int index);
    // Assigns, raises onChangeInputType and writes the control type.
    void ChangeMobileInputControl(int index);
    // The mixer follows at once; the value is written by SaveSetting. A value that is not a
    // number is ignored (logged).
    void SetSfxVolume(float volume);
    void SetMusicVolume(float volume);

private:
    engine::Routine ChangeLanguageRoutine(int index, int request);
    void ShowSuperLowNotice();
    void ApplyToMixer(const char* parameter, float volume);

    int languageRequests_ = 0;  // the latest language choice; an older routine still waiting gives way
};

}  // namespace game
