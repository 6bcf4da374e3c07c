/*
 * Holds the settings in one instance and pushes each change to the mixer, the renderer, the
 * localization or the listeners. LoadSetting runs at the first frame and sends the stored values
 * through the same setters that the panels reach later, so loading also raises the events.
 * Language is the one setting applied by a routine, since the tables may not be ready; a request
 * counter lets the newest choice win. Setters change the live state, and the Change methods also
 * write to the save file.
 */
#include "game/services/SettingManager.h"

#include <cmath>

#include "engine/app/RenderSettings.h"
#include "engine/core/Objects.h"
#include "engine/localization/Localization.h"
#include "engine/save/SaveFile.h"
#include "engine/support/Log.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/ServiceHooks.h"
#include "game/services/LocalizationManager.h"

namespace game {

namespace {

// One row of preset values. The cases below fill it by position, so the field order must match
// theirs: {0, false, true, false, false} is quality level 0 with decorations only.
struct PresetFields {
    int qualitySettingIndex;
    bool usePostProcessing;
    bool useDecor;
    bool useShadow;
    bool useFog;
};

// The range test relies on the enumerators being consecutive: 0 to 3 pass, -1 and 4 do not.
bool IsKnownGraphicSetting(int value) {
    return value >= static_cast<int>(GRAPHIC_SETTING_TYPE::SUPER_LOW) &&
           value <= static_cast<int>(GRAPHIC_SETTING_TYPE::HIGH);
}

bool IsKnownInputType(int value) {
    return value >= static_cast<int>(INPUT_TYPE::KEYBOARD) && value <= static_cast<int>(INPUT_TYPE::MOBILE_DPAD);
}

// Values outside the enumerations are used as given; the line says what the player will see.
void WarnIfNoPreset(int value) {
    if (IsKnownGraphicSetting(value)) return;
    engine::Log::Warning("SettingManager: graphics preset " + std::to_string(value) +
                         " is none of the four; the current preset fields are applied again");
}

void WarnIfNoControlType(int value) {
    if (IsKnownInputType(value)) return;
    engine::Log::Warning("SettingManager: control type " + std::to_string(value) +
                         " is none of the three; no move control is shown");
}

}  // namespace

void SettingManager::OnCreate() { ClaimPersistentInstance(Instance, *this); }

void SettingManager::OnFirstFrame() {
    if (Instance.Get() != this) return;  // a duplicate on its way out
    LoadSetting();
}

void SettingManager::OnDestroyed() {
    // Only the registered instance clears the reference; a duplicate being destroyed must leave
    // the live service reachable.
    if (Instance.Get() == this) Instance.Reset();
}

void SettingManager::SetInputType(INPUT_TYPE value) {
    // Stored before the event is raised, so a listener that reads InputType gets the new value.
    inputType = value;
    onChangeInputType.Invoke();
}

void SettingManager::SetGraphicSettingType(GRAPHIC_SETTING_TYPE value) {
    graphicSettingType = value;
    // Starts as a copy of the current fields, so the default case can leave it alone and still run
    // the shared steps below.
    PresetFields fields{qualitySettingIndex, usePostProcessing, useDecor, useShadow, useFog};
    switch (value) {
        case GRAPHIC_SETTING_TYPE::SUPER_LOW:
            // This runs on every assignment of SUPER_LOW, so a stored SUPER_LOW brings up the
            // notice during loading too.
            ShowSuperLowNotice();  // before the fields change
            fields = {0, false, false, false, false};
            break;
        case GRAPHIC_SETTING_TYPE::LOW: fields = {0, false, true, false, false}; break;
        case GRAPHIC_SETTING_TYPE::MEDIUM: fields = {1, true, true, true, true}; break;
        case GRAPHIC_SETTING_TYPE::HIGH: fields = {2, true, true, true, true}; break;
        default: break;  // unknown preset: the current fields are applied again
    }
    // All five fields are stored before the decoration event, so its listeners see the whole new
    // preset. The renderer is updated only after they have run.
    qualitySettingIndex = fields.qualitySettingIndex;
    usePostProcessing = fields.usePostProcessing;
    useDecor = fields.useDecor;
    useShadow = fields.useShadow;
    useFog = fields.useFog;

    (useDecor ? onEnableDecorSetting : onDisableDecorSetting).Invoke();

    engine::RenderSettings& render = engine::RenderSettings::Current();
    render.SetQualityLevel(qualitySettingIndex);
    render.fog = useFog;
    render.mainCameraShadows = useShadow;
    render.mainCameraPostProcessing = usePostProcessing;
}

// With nothing saved, the result is both volumes at 0 decibels, locale index 0, MEDIUM and
// MOBILE_DPAD.
void SettingManager::LoadSetting() {
    sfxVolume = engine::SaveFile::Load<float>(SFX_VOLUME, 0.0f);
    musicVolume = engine::SaveFile::Load<float>(MUSIC_VOLUME, 0.0f);
    if (audioMixer == nullptr) engine::Log::Warning("SettingManager: no audio mixer; the volumes drive nothing");
    ApplyToMixer(kSfxVolumeParameter, sfxVolume);
    ApplyToMixer(kMusicVolumeParameter, musicVolume);

    // An index outside the locale list is kept; the language routine selects nothing for it.
    currentLanguageIndex = engine::SaveFile::Load<std::int32_t>(LANGUAGE_SETTING, 0);

    const int preset = engine::SaveFile::Load<std::int32_t>(GRAPHIC_SETTING,
                                                            static_cast<std::int32_t>(GRAPHIC_SETTING_TYPE::MEDIUM));
    WarnIfNoPreset(preset);
    SetGraphicSettingType(static_cast<GRAPHIC_SETTING_TYPE>(preset));

    const int input = engine::SaveFile::Load<std::int32_t>(MOBILE_CONTROL_INPUT_SETTING,
                                                           static_cast<std::int32_t>(INPUT_TYPE::MOBILE_DPAD));
    WarnIfNoControlType(input);
    SetInputType(static_cast<INPUT_TYPE>(input));

    // Goes through the routine like a player's choice, so a valid index is selected and written
    // back once the tables are ready.
    ChangeLanguage(currentLanguageIndex);
}

// The language is left out because its routine writes it after a successful selection.
void SettingManager::SaveSetting() {
    engine::SaveFile::Save(SFX_VOLUME, sfxVolume);
    engine::SaveFile::Save(MUSIC_VOLUME, musicVolume);
    engine::SaveFile::Save(MOBILE_CONTROL_INPUT_SETTING, static_cast<std::int32_t>(inputType));
    engine::SaveFile::Save(GRAPHIC_SETTING, static_cast<std::int32_t>(graphicSettingType));
}

// An unknown index is still stored and written: 7 logs a warning, keeps the preset fields and
// saves 7.
void SettingManager::ChangeGraphicQuality(int index) {
    WarnIfNoPreset(index);
    SetGraphicSettingType(static_cast<GRAPHIC_SETTING_TYPE>(index));
    engine::SaveFile::Save(GRAPHIC_SETTING, static_cast<std::int32_t>(graphicSettingType));
}

void SettingManager::ChangeLanguage(int index) {
    // The counter goes up before the routine gets its number, so each new choice outdates the
    // earlier ones. If request 1 is still waiting when request 2 starts, request 1 finds 1 != 2 on
    // waking and ends without selecting or saving.
    engine::StartRoutine(*this, ChangeLanguageRoutine(index, ++languageRequests_));
}

engine::Routine SettingManager::ChangeLanguageRoutine(int index, int request) {
    currentLanguageIndex = index;
    const engine::Localization* localization = engine::Localization::Current();
    if (localization == nullptr) {
        engine::Log::Warning("SettingManager: no localization tables; language " + std::to_string(index) +
                             " not selected");
        co_return;
    }
    engine::LocalizationOp initialization = localization->initialization();
    // Waits only for an initialization that exists and is unfinished; otherwise the selection goes
    // on without a pause.
    if (initialization && !initialization->isDone) co_await initialization;

    // The load's routine may still wait when the player picks a language; it must not undo the pick.
    if (request != languageRequests_) co_return;
    // Fetched again because the wait may span frames, and the earlier pointer may no longer be the
    // current one.
    engine::Localization* ready = engine::Localization::Current();
    if (ready == nullptr) co_return;
    const int count = static_cast<int>(ready->availableLocales().size());
    // With two locales, 0 and 1 pass, while -1 and 2 are refused. A refused index stays in
    // currentLanguageIndex but is not saved.
    if (index < 0 || index >= count) {
        engine::Log::Warning("SettingManager: no locale at index " + std::to_string(index) + "; language unchanged");
        co_return;
    }
    ready->SelectLocale(index);
    engine::SaveFile::Save(LANGUAGE_SETTING, static_cast<std::int32_t>(index));
}

void SettingManager::ChangeMobileInputControl(int index) {
    WarnIfNoControlType(index);
    SetInputType(static_cast<INPUT_TYPE>(index));
    engine::SaveFile::Save(MOBILE_CONTROL_INPUT_SETTING, static_cast<std::int32_t>(inputType));
}

void SettingManager::SetSfxVolume(float volume) {
    // NaN and infinities are refused before the field changes, so SaveSetting keeps writing the
    // last accepted value. Finite values pass without being clamped to kMinVolume and kMaxVolume.
    if (!std::isfinite(volume)) {
        engine::Log::Warning("SettingManager: effects volume is not a number; ignored");
        return;
    }
    sfxVolume = volume;
    ApplyToMixer(kSfxVolumeParameter, sfxVolume);
}

void SettingManager::SetMusicVolume(float volume) {
    if (!std::isfinite(volume)) {
        engine::Log::Warning("SettingManager: music volume is not a number; ignored");
        return;
    }
    musicVolume = volume;
    ApplyToMixer(kMusicVolumeParameter, musicVolume);
}

void SettingManager::ShowSuperLowNotice() {
    // The fallback goes along with the table entry, for a lookup that yields no text.
    const std::string notice = LocalizationManager::GetLocString(superLowGraphicNotifLoc, kSuperLowNoticeFallback);
    if (GlobalScreens* screens = ServiceHook<GlobalScreens>::Get()) {
        screens->ShowPopupMessage(notice);
    } else {
        engine::Log::Warning("SettingManager: no global screens; the SUPER_LOW notice is not shown");
    }
}

void SettingManager::ApplyToMixer(const char* parameter, float volume) {
    // A mixer without the parameter ignores it.
    if (audioMixer != nullptr) audioMixer->SetFloat(parameter, volume);
}

}  // namespace game
