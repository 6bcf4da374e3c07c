// "SCENE Inventory": the main menu, for now a title, the settings panel, the balances, the version
// and the play button of level 1.
#include <vector>

#include "content/scenes/SceneNames.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progression/CurrencyDisplaysBuilder.h"
#include "game/services/SettingManager.h"
#include "game/services/SettingPanels.h"
#include "game/ui/BaseButton.h"
#include "game/ui/TabgroupButton.h"
#include "game/ui/VersionText.h"

namespace content::scenes {
namespace {

engine::Text* Label(const char* name, engine::GameObject* parent, const char* table, const char* key) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<engine::LocalizedText>()->SetEntry(table, key);
    return text;
}

engine::Button* NewButton(const char* name, engine::GameObject* parent) {
    return engine::CreateObject(name, parent)->AddComponent<engine::Button>();
}

engine::Slider* VolumeSlider(const char* name, engine::GameObject* parent) {
    auto* slider = engine::CreateObject(name, parent)->AddComponent<engine::Slider>();
    slider->SetRange(game::SettingManager::kMinVolume, game::SettingManager::kMaxVolume);
    return slider;
}

// A tab group over `tabs`, with the marker that shows the chosen one.
game::TabgroupButton* Tabs(const char* name, engine::GameObject* parent, std::vector<engine::Button*> tabs) {
    auto* group = engine::CreateObject(name, parent)->AddComponent<game::TabgroupButton>();
    for (engine::Button* tab : tabs) group->buttons.emplace_back(tab);
    group->iconSelected = engine::CreateObject("Selected", &group->gameObject())->AddComponent<engine::RectTransform>();
    return group;
}

void BuildPlayLevelButton(engine::GameObject* canvas) {
    engine::GameObject* go = engine::CreateObject("ButtonPlayLevel1", canvas);
    auto* click = go->AddComponent<engine::Button>();
    auto* button = go->AddComponent<game::BaseButton>();
    click->onClick.AddSceneListener(engine::WeakCallback(button, [button] { button->SwitchScene(kLevel1Scene); }));
}

void BuildSettingsPanel(engine::GameObject* canvas) {
    engine::GameObject* panel = engine::CreateObject("SettingsPanel", canvas);
    Label("SettingsTitle", panel, "UI", "settings.title");

    auto* audio = panel->AddComponent<game::AudioSetting>();
    audio->sfxVolSlider = VolumeSlider("SfxVolume", panel);
    audio->musixVolSlider = VolumeSlider("MusicVolume", panel);

    auto* graphic = panel->AddComponent<game::GraphicSetting>();
    graphic->superLowBtn = NewButton("ButtonGraphicSuperLow", panel);
    graphic->lowBtn = NewButton("ButtonGraphicLow", panel);
    graphic->normalBtn = NewButton("ButtonGraphicMedium", panel);
    graphic->highBtn = NewButton("ButtonGraphicHigh", panel);
    graphic->tabGroupBtn =
        Tabs("GraphicTabs", panel,
             {graphic->superLowBtn.Get(), graphic->lowBtn.Get(), graphic->normalBtn.Get(), graphic->highBtn.Get()});

    Label("LanguageLabel", panel, "UI", "settings.language");
    auto* language = panel->AddComponent<game::LanguageSetting>();
    language->indButton = NewButton("ButtonLanguageIndonesian", panel);
    language->engButton = NewButton("ButtonLanguageEnglish", panel);
    language->tabGroupBtn = Tabs("LanguageTabs", panel, {language->indButton.Get(), language->engButton.Get()});

    auto* control = panel->AddComponent<game::MobileControllerSetting>();
    control->dpadControlBtn = NewButton("ButtonControlDpad", panel);
    control->joystickControlBtn = NewButton("ButtonControlJoystick", panel);
    control->tabGroupBtn = Tabs("ControlTabs", panel, {control->dpadControlBtn.Get(), control->joystickControlBtn.Get()});
}

}  // namespace

void BuildInventoryScene() {
    engine::GameObject* canvas = engine::CreateObject("Canvas");
    Label("Title", canvas, "UI", "menu.title");
    BuildSettingsPanel(canvas);
    game::BuildCurrencyBar(canvas);
    engine::GameObject* version = engine::CreateObject("Version", canvas);
    version->AddComponent<game::VersionText>()->versionText = version->AddComponent<engine::Text>();
    BuildPlayLevelButton(canvas);
}

}  // namespace content::scenes
