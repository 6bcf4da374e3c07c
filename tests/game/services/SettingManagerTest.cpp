/*
 * Runs the settings service and its panels against a real save store, mixer, localization and
 * render settings, with fakes for the pop-up layer and the tab group. The service loads on its
 * first frame, so tests that watch the load add their listeners or stored values before running
 * one. The language is chosen by a routine that waits for the localization tables, which is why
 * several frames are run before the locale is checked. Volumes reach the mixer at once but the
 * save only on request, while graphics, control and language choices are saved as they are made.
 * The panel tests then drive the same service through sliders and buttons.
 */
#include "game/services/SettingManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/RenderSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/localization/Localization.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SaveFlushSystem.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/core/ServiceHooks.h"
#include "game/services/SettingPanels.h"
#include "support/SaveWorldFixture.h"

namespace game {
namespace {

// The pop-up layer; it notes what the preset fields were when a notice came up.
class FakeScreens : public engine::Component, public GlobalScreens {
public:
    struct Popup {
        std::string text;
        // Records useDecor at the moment of the notice, which is how a test can tell whether the
        // notice came before or after the preset changed its fields.
        bool decorWhenShown;
    };
    std::vector<Popup> popups;

    void OnCreate() override { ServiceHook<GlobalScreens>::Set(this); }
    void OnDestroyed() override { ServiceHook<GlobalScreens>::Clear(this); }
    void SetLoadingScreenVisible(bool) override {}
    void SetSavingIndicatorVisible(bool) override {}
    void ShowPopupMessage(const std::string& text) override {
        const SettingManager* s = SettingManager::Instance.Get();
        // With no service alive the flag is recorded as false, so a true value also proves that
        // the service was registered.
        popups.push_back({text, s != nullptr && s->useDecor});
    }
};

// Keeps just the last button marked. Panels that share one group overwrite each other's mark, so a
// test reads it right after opening the panel it is interested in.
class FakeTabGroup : public engine::Component, public ButtonSelectionMarker {
public:
    engine::Button* selected = nullptr;
    void SetSelectButtonIcon(engine::Button* button) override { selected = button; }
};

// A world with a save file in a fresh directory, both locales, the mixer with its two exposed
// parameters and the pop-up layer. Relaunch closes the world and reads the file again.
class SettingTest : public testing_support::SaveWorldFixture {
protected:
    // A virtual call made while the base class is being constructed would not reach this class's
    // override, so the first world is prepared from here.
    SettingTest() : SaveWorldFixture("settings") { PrepareWorld(); }

    // The service as the base scene holds it; it loads at the first frame.
    SettingManager* MakeService() {
        // Returns before any frame has run, so the caller can still add listeners or change the
        // locale before the load happens.
        auto* s = engine::CreateObject("SettingManager")->AddComponent<SettingManager>();
        s->audioMixer = mixer;
        s->superLowGraphicNotifLoc = LocText{"UI", "super_low"};
        return s;
    }

    // Starts the service and lets the language routine finish (the tables are ready after frame 1).
    SettingManager* Launch() {
        SettingManager* s = MakeService();
        Frame(3);
        return s;
    }

    float MixerValue(const char* parameter) const {
        // Starts from a value no test expects, so a parameter that could not be read does not pass
        // for a volume of 0.
        float v = -999.0f;
        mixer->GetFloat(parameter, v);
        return v;
    }

    engine::SaveStore& store() { return *store_; }

    // These three belong to the world and are set again by PrepareWorld. After a Relaunch the
    // members point into the new world, while a copy a test made earlier does not.
    engine::Localization* loc = nullptr;
    engine::AudioMixer* mixer = nullptr;
    FakeScreens* screens = nullptr;

private:
    void PrepareWorld() override {
        loc = world().AddSystem(std::make_unique<engine::Localization>());
        // The order of the entries gives the locale indices the tests use: "en" is 0 and "id" is
        // 1.
        loc->SetEntry("en", "UI", "super_low", "Super low: no decorations");
        loc->SetEntry("id", "UI", "super_low", "Super burik: tanpa dekorasi");
        mixer = &engine::AudioSystem::Current().Mixer("Main");
        // Both parameters start at 5, which is not a default of the service, so reading 0 after a
        // launch proves that the service wrote it.
        mixer->ExposeParameter(SettingManager::kSfxVolumeParameter, 5.0f);
        mixer->ExposeParameter(SettingManager::kMusicVolumeParameter, 5.0f);
        screens = engine::CreateObject("UIManager")->AddComponent<FakeScreens>();
    }

};

TEST_F(SettingTest, FirstStartAppliesTheDefaultsAndSelectsTheFirstLocale) {
    SettingManager* s = MakeService();
    // The listeners are added before the first frame because the load raises these events. Each is
    // expected once, so a load that applies a setting twice fails here.
    int enabled = 0, disabled = 0, inputChanges = 0;
    s->onEnableDecorSetting.AddListener([&] { ++enabled; });
    s->onDisableDecorSetting.AddListener([&] { ++disabled; });
    s->onChangeInputType.AddListener([&] { ++inputChanges; });
    loc->SelectLocale(1);  // the first load must put the saved (default) language back
    Frame(3);

    EXPECT_EQ(MixerValue("Master Volume"), 0.0f);
    EXPECT_EQ(MixerValue("Music Vol"), 0.0f);
    EXPECT_EQ(s->GraphicSettingType(), GRAPHIC_SETTING_TYPE::MEDIUM);
    const engine::RenderSettings& render = engine::RenderSettings::Current();
    EXPECT_EQ(render.qualityLevel(), 1);
    EXPECT_TRUE(render.fog && render.mainCameraShadows && render.mainCameraPostProcessing);
    EXPECT_TRUE(s->useDecor);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(disabled, 0);
    EXPECT_EQ(s->InputType(), INPUT_TYPE::MOBILE_DPAD);
    EXPECT_EQ(inputChanges, 1);
    EXPECT_EQ(loc->selectedLocaleIndex(), 0);
    EXPECT_EQ(store().Load<int>("LANGUAGE_SETTING", -1), 0);
    EXPECT_TRUE(screens->popups.empty());
    // Only the language is written by a load.
    EXPECT_FALSE(store().KeyExists("GRAPHIC_SETTING"));
    EXPECT_FALSE(store().KeyExists("SFX_VOLUME"));
}

TEST_F(SettingTest, ChosenSettingsAreStoredAndAppliedAgainAtTheNextLaunch) {
    SettingManager* s = Launch();
    s->SetSfxVolume(-12.5f);
    s->SetMusicVolume(-30.0f);
    // The two volume setters leave the save alone, so this call is needed for them to survive. The
    // three choices below are written by their own methods.
    s->SaveSetting();
    s->ChangeGraphicQuality(static_cast<int>(GRAPHIC_SETTING_TYPE::SUPER_LOW));
    s->ChangeMobileInputControl(static_cast<int>(INPUT_TYPE::MOBILE_JOYSTICK));
    s->ChangeLanguage(1);
    // The language is written when its locale is selected, which the routine does in a later
    // frame. Relaunching before that would lose the choice.
    Frame(2);
    ASSERT_EQ(screens->popups.size(), 1u);

    Relaunch();
    // The old service went with its world, so what is checked below can come from the file alone.
    ASSERT_EQ(SettingManager::Instance.Get(), nullptr);
    s = MakeService();
    // Listeners do not survive the relaunch and the old pointer is gone, so the new service gets
    // its own, before its first frame.
    int disabled = 0, inputChanges = 0;
    s->onDisableDecorSetting.AddListener([&] { ++disabled; });
    s->onChangeInputType.AddListener([&] { ++inputChanges; });
    Frame(3);

    EXPECT_FLOAT_EQ(s->sfxVolume, -12.5f);
    EXPECT_FLOAT_EQ(MixerValue("Master Volume"), -12.5f);
    EXPECT_FLOAT_EQ(MixerValue("Music Vol"), -30.0f);
    EXPECT_EQ(s->GraphicSettingType(), GRAPHIC_SETTING_TYPE::SUPER_LOW);
    const engine::RenderSettings& render = engine::RenderSettings::Current();
    EXPECT_EQ(render.qualityLevel(), 0);
    EXPECT_FALSE(render.fog);
    EXPECT_FALSE(render.mainCameraShadows);
    EXPECT_FALSE(render.mainCameraPostProcessing);
    EXPECT_EQ(disabled, 1);
    // A saved SUPER_LOW shows its notice again at every start.
    ASSERT_EQ(screens->popups.size(), 1u);
    EXPECT_EQ(s->InputType(), INPUT_TYPE::MOBILE_JOYSTICK);
    EXPECT_EQ(inputChanges, 1);
    EXPECT_EQ(s->currentLanguageIndex, 1);
    EXPECT_EQ(loc->selectedLocale().code, "id");
}

// NaN and both infinities are refused by the setter itself, so the field, the mixer and a later
// save all still hold the last good value.
TEST_F(SettingTest, AVolumeThatIsNotANumberKeepsTheLastGoodOneInTheFieldTheMixerAndTheSave) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        bool music;
        float volume;
        const char* logged;
    };
    const Case cases[] = {
        {false, std::numeric_limits<float>::quiet_NaN(), "effects volume is not a number; ignored"},
        {false, kInf, "effects volume is not a number; ignored"},
        {false, -kInf, "effects volume is not a number; ignored"},
        {true, std::numeric_limits<float>::quiet_NaN(), "music volume is not a number; ignored"},
        {true, kInf, "music volume is not a number; ignored"},
        {true, -kInf, "music volume is not a number; ignored"},
    };
    SettingManager* s = Launch();
    s->SetSfxVolume(-12.0f);
    s->SetMusicVolume(-24.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.music ? "music " : "sfx ") + std::to_string(c.volume));
        // Cleared for each case, so that the count of 1 belongs to this call and not to an earlier
        // case with the same text.
        log.Clear();
        // A member pointer picks the setter, so both volumes go through the same checks. The
        // volume that was not set is checked too and must not have moved.
        void (SettingManager::*set)(float) = c.music ? &SettingManager::SetMusicVolume : &SettingManager::SetSfxVolume;
        (s->*set)(c.volume);
        // Saved after the refused value: if the setter had let it into the field, it would reach
        // the store here.
        s->SaveSetting();

        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_EQ(s->sfxVolume, -12.0f);
        EXPECT_EQ(s->musicVolume, -24.0f);
        EXPECT_EQ(MixerValue("Master Volume"), -12.0f);
        EXPECT_EQ(MixerValue("Music Vol"), -24.0f);
        EXPECT_EQ(store().Load<float>("SFX_VOLUME", 0.0f), -12.0f);
        EXPECT_EQ(store().Load<float>("MUSIC_VOLUME", 0.0f), -24.0f);
    }
    // A good value afterwards still goes through.
    s->SetSfxVolume(-3.0f);
    EXPECT_EQ(MixerValue("Master Volume"), -3.0f);
}

// The presets differ in two ways: 0 and 1 both use quality level 0 with every effect off, but only
// 0 turns the decorations off and shows the notice. Preset 3 uses level 2 with everything on.
TEST_F(SettingTest, PresetsSetTheirFieldsAndTheSuperLowNoticeComesFirst) {
    SettingManager* s = Launch();
    int enabled = 0, disabled = 0;
    s->onEnableDecorSetting.AddListener([&] { ++enabled; });
    s->onDisableDecorSetting.AddListener([&] { ++disabled; });
    const engine::RenderSettings& render = engine::RenderSettings::Current();

    s->ChangeGraphicQuality(0);
    ASSERT_EQ(screens->popups.size(), 1u);
    EXPECT_EQ(screens->popups[0].text, "Super low: no decorations");
    EXPECT_TRUE(screens->popups[0].decorWhenShown) << "the notice comes before the fields change";
    EXPECT_FALSE(s->useDecor);
    EXPECT_EQ(disabled, 1);

    s->ChangeGraphicQuality(1);  // decorations back on; every effect stays off
    EXPECT_TRUE(s->useDecor);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(render.qualityLevel(), 0);
    EXPECT_FALSE(render.fog || render.mainCameraShadows || render.mainCameraPostProcessing);
    EXPECT_EQ(store().Load<int>("GRAPHIC_SETTING", -1), 1);

    s->ChangeGraphicQuality(3);
    EXPECT_EQ(render.qualityLevel(), 2);
    EXPECT_TRUE(render.fog && render.mainCameraShadows && render.mainCameraPostProcessing);

    // A value outside the enumeration keeps the fields and raises the event they call for.
    s->ChangeGraphicQuality(1);
    s->SetGraphicSettingType(static_cast<GRAPHIC_SETTING_TYPE>(9));
    EXPECT_TRUE(s->useDecor);
    EXPECT_FALSE(s->useShadow);
    // The enable event has come once for each assignment that left decorations on: presets 1, 3, 1
    // and then the unknown 9. It is raised even if they were on already.
    EXPECT_EQ(enabled, 4);
    EXPECT_EQ(screens->popups.size(), 1u);

    // Chosen through the service, it is applied the same way and written.
    s->ChangeGraphicQuality(7);
    // The unknown number is logged but not refused: the preset fields stay as they were, the event
    // is raised a fifth time and 7 goes into the save.
    EXPECT_TRUE(log.Contains("graphics preset 7"));
    EXPECT_TRUE(s->useDecor);
    EXPECT_FALSE(s->useShadow);
    EXPECT_EQ(enabled, 5);
    EXPECT_EQ(store().Load<int>("GRAPHIC_SETTING", -1), 7);
}

TEST_F(SettingTest, StoredValuesOfAnotherKindAreReadAsTheirDefaults) {
    struct Case {
        const char* key;
        nlohmann::json stored;
    };
    // Wrong kinds for each setting: text where a number belongs, a fraction where a whole number
    // does, a number too large for a float, and a boolean as a volume.
    const std::vector<Case> cases{
        {"GRAPHIC_SETTING", "HIGH"},
        {"GRAPHIC_SETTING", 1.5},
        {"MOBILE_CONTROL_INPUT_SETTING", "joystick"},
        {"LANGUAGE_SETTING", "id"},
        {"SFX_VOLUME", "loud"},
        {"SFX_VOLUME", 1.0e300},
        {"MUSIC_VOLUME", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored.dump());
        // Each case gets a new world and service. Bad values left in the save by earlier cases do
        // no harm, because each of them is read as its default too.
        Relaunch();
        // Saved as raw JSON, since the typed saves the service uses could not put a value of the
        // wrong kind under its key.
        store().Save<nlohmann::json>(c.key, c.stored);
        log.Clear();
        SettingManager* s = Launch();

        EXPECT_TRUE(log.Contains(c.key)) << "a line names the key";
        EXPECT_EQ(s->sfxVolume, 0.0f);
        EXPECT_EQ(s->musicVolume, 0.0f);
        EXPECT_EQ(MixerValue("Master Volume"), 0.0f);
        EXPECT_EQ(MixerValue("Music Vol"), 0.0f);
        EXPECT_EQ(s->GraphicSettingType(), GRAPHIC_SETTING_TYPE::MEDIUM);
        EXPECT_EQ(engine::RenderSettings::Current().qualityLevel(), 1);
        EXPECT_EQ(s->InputType(), INPUT_TYPE::MOBILE_DPAD);
        EXPECT_EQ(s->currentLanguageIndex, 0);
        EXPECT_EQ(loc->selectedLocaleIndex(), 0);
        // Selecting the default locale writes its index, so in the language case the stored text
        // "id" has been replaced by 0.
        EXPECT_EQ(store().Load<int>("LANGUAGE_SETTING", -1), 0);
    }
}

TEST_F(SettingTest, StoredNumbersOutsideTheChoicesAreUsedAsStored) {
    // One stored number, then what every setting should be after the load. The columns the number
    // does not concern hold the defaults, so a bad value that spills over into another setting is
    // caught. A null text means that no log line is expected.
    struct Case {
        const char* key;
        int stored;
        int preset, input, language;
        float sfx, music;
        const char* logged;
    };
    constexpr int kMedium = static_cast<int>(GRAPHIC_SETTING_TYPE::MEDIUM);
    constexpr int kDpad = static_cast<int>(INPUT_TYPE::MOBILE_DPAD);
    const Case cases[] = {
        {"GRAPHIC_SETTING", 7, 7, kDpad, 0, 0, 0, "graphics preset 7"},
        {"GRAPHIC_SETTING", -1, -1, kDpad, 0, 0, 0, "graphics preset -1"},
        {"MOBILE_CONTROL_INPUT_SETTING", 3, kMedium, 3, 0, 0, 0, "control type 3"},
        {"MOBILE_CONTROL_INPUT_SETTING", -2, kMedium, -2, 0, 0, 0, "control type -2"},
        {"LANGUAGE_SETTING", 2, kMedium, kDpad, 2, 0, 0, "no locale at index 2"},
        {"LANGUAGE_SETTING", -1, kMedium, kDpad, -1, 0, 0, "no locale at index -1"},
        {"SFX_VOLUME", 500, kMedium, kDpad, 0, 500, 0, nullptr},
        {"MUSIC_VOLUME", -1000, kMedium, kDpad, 0, 0, -1000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        Relaunch();
        // All five keys are removed because these numbers are used as stored: one left from an
        // earlier case would change the defaults this case expects.
        for (const char* key : {"GRAPHIC_SETTING", "MOBILE_CONTROL_INPUT_SETTING", "LANGUAGE_SETTING", "SFX_VOLUME",
                                "MUSIC_VOLUME"})
            store().DeleteKey(key);
        // The volumes are stored as whole numbers as well, so the last two cases also show that an
        // integer is accepted where a float is read.
        store().Save<std::int32_t>(c.key, c.stored);
        log.Clear();
        SettingManager* s = MakeService();
        int enabled = 0, announced = 0;
        s->onEnableDecorSetting.AddListener([&] { ++enabled; });
        s->onChangeInputType.AddListener([&] { ++announced; });
        Frame(3);

        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_EQ(static_cast<int>(s->GraphicSettingType()), c.preset);
        // A preset outside the four applies the fields as they were: the service's own, MEDIUM's.
        EXPECT_EQ(engine::RenderSettings::Current().qualityLevel(), 1);
        EXPECT_TRUE(s->useDecor);
        // Announced once even for presets 7 and -1, since the fields they leave in place have
        // decorations on.
        EXPECT_EQ(enabled, 1);
        EXPECT_EQ(static_cast<int>(s->InputType()), c.input);
        EXPECT_EQ(announced, 1);
        // A language the locale list lacks selects no locale and writes nothing.
        EXPECT_EQ(s->currentLanguageIndex, c.language);
        EXPECT_EQ(loc->selectedLocaleIndex(), 0);
        // Holds for two reasons: a valid index is written back by the load, while 2 and -1 select
        // no locale and so leave the stored number as it was.
        EXPECT_EQ(store().Load<int>("LANGUAGE_SETTING", -9), c.language);
        EXPECT_EQ(s->sfxVolume, c.sfx);
        EXPECT_EQ(s->musicVolume, c.music);
        EXPECT_EQ(MixerValue("Master Volume"), c.sfx);
        EXPECT_EQ(MixerValue("Music Vol"), c.music);

        s->SaveSetting();
        // Saving writes the numbers as they are held, without bringing them into range, so the
        // next launch would read the same ones.
        EXPECT_EQ(store().Load<int>("GRAPHIC_SETTING", -9), c.preset);
        EXPECT_EQ(store().Load<int>("MOBILE_CONTROL_INPUT_SETTING", -9), c.input);
        EXPECT_EQ(store().Load<float>("SFX_VOLUME", -9.0f), c.sfx);
    }
}

TEST_F(SettingTest, EveryAssignmentOfTheControlTypeIsAnnounced) {
    SettingManager* s = Launch();
    std::vector<INPUT_TYPE> seen;
    // The listener reads the type back from the service, so the list also proves that the new
    // value is in place before the event is raised.
    s->onChangeInputType.AddListener([&] { seen.push_back(s->InputType()); });

    s->ChangeMobileInputControl(2);  // the type it already has
    EXPECT_EQ(store().Load<int>("MOBILE_CONTROL_INPUT_SETTING", -1), 2);
    s->SetInputType(INPUT_TYPE::MOBILE_JOYSTICK);  // announced, not saved
    EXPECT_EQ(store().Load<int>("MOBILE_CONTROL_INPUT_SETTING", -1), 2);
    s->ChangeMobileInputControl(1);
    EXPECT_EQ(store().Load<int>("MOBILE_CONTROL_INPUT_SETTING", -1), 1);
    s->ChangeMobileInputControl(5);  // none of the three: assigned, announced and written all the same
    EXPECT_TRUE(log.Contains("control type 5"));

    // One entry for each of the four assignments, including the one that changed nothing and the
    // repeated joystick, which differed from the previous call just in being saved.
    EXPECT_EQ(seen, (std::vector<INPUT_TYPE>{INPUT_TYPE::MOBILE_DPAD, INPUT_TYPE::MOBILE_JOYSTICK,
                                             INPUT_TYPE::MOBILE_JOYSTICK, static_cast<INPUT_TYPE>(5)}));
    EXPECT_EQ(store().Load<int>("MOBILE_CONTROL_INPUT_SETTING", -1), 5);
}

TEST_F(SettingTest, TheLatestLanguageChoiceWinsAndABadIndexSelectsNothing) {
    SettingManager* s = MakeService();
    // Exactly one frame: the load has started its language routine, but the routine has not yet
    // selected anything, which the missing key below confirms.
    Frame();  // the load's routine for the saved index 0 waits; the tables are ready from now on
    ASSERT_FALSE(store().KeyExists("LANGUAGE_SETTING"));
    s->ChangeLanguage(1);
    // The index changes with the call, before the locale does. The waiting routine can see from it
    // that its own index 0 is out of date.
    EXPECT_EQ(s->currentLanguageIndex, 1);
    Frame(2);  // the load's routine resumes and gives way
    EXPECT_EQ(loc->selectedLocale().code, "id");
    EXPECT_EQ(store().Load<int>("LANGUAGE_SETTING", -1), 1);

    // An index past the locale list selects and writes nothing; the index is kept.
    s->ChangeLanguage(4);
    Frame();
    EXPECT_EQ(s->currentLanguageIndex, 4);
    EXPECT_EQ(loc->selectedLocale().code, "id");
    EXPECT_EQ(store().Load<int>("LANGUAGE_SETTING", -1), 1);
    EXPECT_TRUE(log.Contains("no locale at index 4"));
}

TEST_F(SettingTest, OnlyTheFirstServiceLivesAndItOutlivesSceneLoads) {
    SettingManager* first = Launch();
    engine::GameObject* second = engine::CreateObject("SettingManager (2)");
    second->AddComponent<SettingManager>();
    // The duplicate gives way within this frame; both the static instance and a search of the
    // scene then yield the first service.
    Frame();
    EXPECT_EQ(SettingManager::Instance.Get(), first);
    EXPECT_EQ(engine::FindObjectOfType<SettingManager>(), first);
}

// --- panels ---

class SettingPanelTest : public SettingTest {
protected:
    engine::Button* MakeButton(const char* name) {
        return engine::CreateObject(name)->AddComponent<engine::Button>();
    }
    // The buttons are assigned after the panel is added, and the panel attaches to them in its
    // first-frame step. A frame has to run before a click has any effect.
    LanguageSetting* MakeLanguagePanel(FakeTabGroup* tabs) {
        auto* language = engine::CreateObject("Language Panel")->AddComponent<LanguageSetting>();
        language->indButton = MakeButton("Indonesia");
        language->engButton = MakeButton("English");
        language->tabGroupBtn = tabs;
        return language;
    }
};

TEST_F(SettingPanelTest, VolumeSlidersDriveTheMixerAtOnceAndAreWrittenWhenThePanelCloses) {
    SettingManager* s = Launch();
    s->SetSfxVolume(-6.0f);
    engine::GameObject* panelObject = engine::CreateObject("Audio Panel");
    auto* sfx = engine::CreateObject("Sfx Slider", panelObject)->AddComponent<engine::Slider>();
    auto* music = engine::CreateObject("Music Slider", panelObject)->AddComponent<engine::Slider>();
    // The range has to hold every value used below, from -35 to -6, for the sliders to show and
    // pass them on unchanged.
    sfx->SetRange(-40.0f, 0.0f);
    music->SetRange(-40.0f, 0.0f);
    auto* panel = panelObject->AddComponent<AudioSetting>();
    panel->sfxVolSlider = sfx;
    panel->musixVolSlider = music;
    Frame();
    // The panel fills its sliders when it is switched on, so it is closed and opened again once
    // its first frame has run.
    panelObject->SetActive(false);
    panelObject->SetActive(true);
    EXPECT_FLOAT_EQ(sfx->value(), -6.0f) << "the panel shows the current volume";
    // Putting the current volume into the slider must not send a different one back to the mixer.
    EXPECT_FLOAT_EQ(MixerValue("Master Volume"), -6.0f);

    // Closing a panel writes both volumes, and it was closed once already. With the keys removed,
    // their absence after the slider moves and their return after the next close show when the
    // write happens.
    store().DeleteKey("SFX_VOLUME");
    store().DeleteKey("MUSIC_VOLUME");
    sfx->SetValue(-20.0f);
    music->SetValue(-35.0f);
    EXPECT_FLOAT_EQ(MixerValue("Master Volume"), -20.0f);
    EXPECT_FLOAT_EQ(MixerValue("Music Vol"), -35.0f);
    EXPECT_FALSE(store().KeyExists("SFX_VOLUME"));

    panelObject->SetActive(false);
    EXPECT_FLOAT_EQ(store().Load<float>("SFX_VOLUME", 0.0f), -20.0f);
    EXPECT_FLOAT_EQ(store().Load<float>("MUSIC_VOLUME", 0.0f), -35.0f);
}

TEST_F(SettingPanelTest, ChoiceButtonsReachTheServiceAndTheMarkFollowsTheCurrentValue) {
    SettingManager* s = Launch();
    auto* tabs = engine::CreateObject("Tabs")->AddComponent<FakeTabGroup>();

    engine::GameObject* graphicObject = engine::CreateObject("Graphic Panel");
    auto* graphic = graphicObject->AddComponent<GraphicSetting>();
    graphic->superLowBtn = MakeButton("Super Low");
    graphic->lowBtn = MakeButton("Low");
    graphic->normalBtn = MakeButton("Normal");
    graphic->highBtn = MakeButton("High");
    graphic->tabGroupBtn = tabs;

    LanguageSetting* language = MakeLanguagePanel(tabs);
    engine::GameObject* languageObject = &language->gameObject();

    engine::GameObject* controlObject = engine::CreateObject("Control Panel");
    auto* control = controlObject->AddComponent<MobileControllerSetting>();
    control->dpadControlBtn = MakeButton("Dpad");
    control->joystickControlBtn = MakeButton("Joystick");
    control->tabGroupBtn = tabs;
    Frame();

    // A panel sets its mark when it is switched on, not at the click, so every check of the mark
    // needs a reopening first.
    const auto reopen = [](engine::GameObject* panel) {
        panel->SetActive(false);
        panel->SetActive(true);
    };
    reopen(graphicObject);
    // The service has loaded no saved preset and stands at MEDIUM, which is the button named
    // normalBtn.
    EXPECT_EQ(tabs->selected, graphic->normalBtn.Get());
    graphic->highBtn->Click();
    EXPECT_EQ(s->GraphicSettingType(), GRAPHIC_SETTING_TYPE::HIGH);
    reopen(graphicObject);
    EXPECT_EQ(tabs->selected, graphic->highBtn.Get());

    language->indButton->Click();
    // Reopened before a frame runs: the mark goes by the service's index, which changes at the
    // click, while the locale follows in the frame after.
    reopen(languageObject);
    EXPECT_EQ(tabs->selected, language->indButton.Get());
    Frame();
    EXPECT_EQ(loc->selectedLocale().code, "id");

    reopen(controlObject);
    EXPECT_EQ(tabs->selected, control->dpadControlBtn.Get());
    control->joystickControlBtn->Click();
    EXPECT_EQ(s->InputType(), INPUT_TYPE::MOBILE_JOYSTICK);
    reopen(controlObject);
    EXPECT_EQ(tabs->selected, control->joystickControlBtn.Get());

    // A destroyed panel leaves its buttons unwired.
    engine::Button* low = graphic->lowBtn.Get();
    engine::Destroy(graphicObject);
    Frame();
    low->Click();
    EXPECT_EQ(s->GraphicSettingType(), GRAPHIC_SETTING_TYPE::HIGH);
    // The unchanged preset shows that the click reached nobody; the count shows that the panel
    // removed its listener and did not leave an idle one behind.
    EXPECT_EQ(low->onClick.ListenerCount(), 0u);
}

// Runs a step of the test inside the first frame, after the first-frame steps of the others.
class OnFirstTick : public engine::Component {
public:
    std::function<void()> step;
    void Tick() override {
        // The step is taken out of the field before it runs, so it runs once however many frames
        // follow, and a step that assigned a new one would not be overwritten.
        if (step) std::exchange(step, nullptr)();
    }
};

TEST_F(SettingPanelTest, TheLanguageMarkFollowsAChoiceMadeWhileTheTablesStillLoad) {
    // The tables finish loading only at the end of the first frame, so a choice made in that
    // frame waits for them: the panel opened meanwhile must already mark the choice.
    SettingManager* s = MakeService();
    auto* tabs = engine::CreateObject("Tabs")->AddComponent<FakeTabGroup>();
    LanguageSetting* language = MakeLanguagePanel(tabs);
    engine::GameObject* languageObject = &language->gameObject();

    // The step below captures these locals by reference. It runs inside the Frame call further
    // down, while they still exist.
    std::string localeWhenMarked;
    engine::Button* markedWhileLoading = nullptr;
    engine::CreateObject("Player")->AddComponent<OnFirstTick>()->step = [&] {
        language->indButton->Click();
        languageObject->SetActive(false);
        // Opening the panel again while the locale is still "en" is the point of the test: a mark
        // taken from the selected locale would land on the English button.
        languageObject->SetActive(true);
        markedWhileLoading = tabs->selected;
        localeWhenMarked = loc->selectedLocale().code;
    };
    Frame();
    ASSERT_EQ(localeWhenMarked, "en") << "the choice was made before the locale switched";
    EXPECT_EQ(markedWhileLoading, language->indButton.Get());
    EXPECT_EQ(s->currentLanguageIndex, 1);
    EXPECT_FALSE(store().KeyExists("LANGUAGE_SETTING")) << "written only once the locale is selected";

    // Two routines are waiting, the load's for index 0 and the click's for index 1. Whichever
    // resumes first, the one for 0 no longer matches the current index and must select nothing.
    Frame(2);
    EXPECT_EQ(loc->selectedLocale().code, "id") << "the saved language's own load does not undo the choice";
    EXPECT_EQ(store().Load<int>("LANGUAGE_SETTING", -1), 1);
}

}  // namespace
}  // namespace game
