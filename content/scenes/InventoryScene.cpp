// "SCENE Inventory": the main menu: a title, the settings panel (opened and closed by its two
// buttons), the front page, the level selection, the balances, the version and the play button
// of level 1.
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/PanelParts.h"
#include "content/scenes/Records.h"
#include "content/scenes/ProgressionPanels.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/menu/MenuScreens.h"
#include "content/scenes/menu/MenuWidgets.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/records/LevelSO.h"
#include "game/menu/AreaStart.h"
#include "game/menu/InventoryManager.h"
#include "game/progression/CurrencyDisplaysBuilder.h"
#include "game/services/SettingManager.h"
#include "game/services/SettingPanels.h"
#include "game/ui/BaseButton.h"
#include "game/ui/TabgroupButton.h"
#include "game/ui/VersionText.h"

namespace content::scenes {
namespace {

// Where the selection marker sits under the chosen tab.
constexpr engine::Vec2 kTabMarkerOffset{0.0f, -24.0f};

// Text and LocalizedText sit on the same object, and the caption is given as a table and key
// instead of a fixed string. The builders below ignore the returned Text.
engine::Text* Label(const char* name, engine::GameObject* parent, const char* table, const char* key) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<engine::LocalizedText>()->SetEntry(table, key);
    return text;
}

// Both volume sliders take their limits from SettingManager, so a change to those constants
// reaches both. The starting value is not set here.
engine::Slider* VolumeSlider(const char* name, engine::GameObject* parent) {
    auto* slider = engine::CreateObject(name, parent)->AddComponent<engine::Slider>();
    slider->SetRange(game::SettingManager::kMinVolume, game::SettingManager::kMaxVolume);
    return slider;
}

// The tabs of one choice and the marker that moves under the chosen one.
game::TabgroupButton* Tabs(const char* name, engine::GameObject* parent, std::vector<engine::Ref<engine::Button>> tabs) {
    // This object holds the marker, not the buttons: those are created under the panel by the
    // caller and passed in as references. "GraphicTabs" gets a marker named "GraphicTabsSelected".
    engine::GameObject* go = engine::CreateObject(name, parent);
    auto* group = go->AddComponent<game::TabgroupButton>();
    // The buttons keep the order in which the caller listed them.
    group->buttons = std::move(tabs);
    group->iconSelected = engine::CreateObject(std::string(name) + "Selected", go)->AddComponent<engine::RectTransform>();
    group->iconOffset = kTabMarkerOffset;
    return group;
}

// Level 1 from its first area, as that area's own button starts it.
void BuildPlayLevelButton(engine::GameObject* canvas) {
    engine::GameObject* go = engine::CreateObject("ButtonPlayLevel1", canvas);
    auto* click = go->AddComponent<engine::Button>();
    go->AddComponent<game::BaseButton>();
    // Looked up once while the scene is built, and the click captures the pointer. Rec logs a
    // missing record and returns null, in which case the button is still created but a click does
    // nothing.
    const game::LevelSO* level = Rec<game::LevelSO>("level_1");
    click->onClick.AddSceneListener([level] {
        // Area 0 is the first area, and the scene to load comes from the level record, not from a
        // constant here.
        if (level != nullptr) game::StartLevelArea(level, 0, level->sceneName, game::LevelType::LEVEL, {});
    });
}

// Each setting group is a component on the panel itself, while its sliders and buttons are
// children of the panel. The controls are created before they are handed to Tabs, which needs them
// to exist.
engine::GameObject* BuildSettingsPanel(engine::GameObject* canvas) {
    engine::GameObject* panel = engine::CreateObject("SettingsPanel", canvas);
    panel->SetActive(false);  // opened from the menu
    Label("SettingsTitle", panel, "UI", "settings.title");

    auto* audio = panel->AddComponent<game::AudioSetting>();
    audio->sfxVolSlider = VolumeSlider("SfxVolume", panel);
    audio->musixVolSlider = VolumeSlider("MusicVolume", panel);

    auto* graphic = panel->AddComponent<game::GraphicSetting>();
    // The four quality buttons are stored one by one and then listed again for the tab group, from
    // lowest to highest. A new level has to be added in both places.
    graphic->superLowBtn = menu::AddButton("ButtonGraphicSuperLow", panel);
    graphic->lowBtn = menu::AddButton("ButtonGraphicLow", panel);
    graphic->normalBtn = menu::AddButton("ButtonGraphicMedium", panel);
    graphic->highBtn = menu::AddButton("ButtonGraphicHigh", panel);
    graphic->tabGroupBtn =
        Tabs("GraphicTabs", panel, {graphic->superLowBtn, graphic->lowBtn, graphic->normalBtn, graphic->highBtn});

    Label("LanguageLabel", panel, "UI", "settings.language");
    auto* language = panel->AddComponent<game::LanguageSetting>();
    // The same two buttons serve as language choices and as tabs, with Indonesian first.
    language->indButton = menu::AddButton("ButtonLanguageIndonesian", panel);
    language->engButton = menu::AddButton("ButtonLanguageEnglish", panel);
    language->tabGroupBtn = Tabs("LanguageTabs", panel, {language->indButton, language->engButton});

    auto* control = panel->AddComponent<game::MobileControllerSetting>();
    control->dpadControlBtn = menu::AddButton("ButtonControlDpad", panel);
    control->joystickControlBtn = menu::AddButton("ButtonControlJoystick", panel);
    // D-pad is the first tab and joystick the second.
    control->tabGroupBtn = Tabs("ControlTabs", panel, {control->dpadControlBtn, control->joystickControlBtn});

    // Closing the panel writes the volumes (the audio panel saves when it is switched off).
    ShowOnClick(menu::AddButton("ButtonCloseSettings", panel), panel, false);
    return panel;
}

}  // namespace

void BuildInventoryScene() {
    engine::GameObject* canvas = engine::CreateObject("Canvas");
    Label("Title", canvas, "UI", "menu.title");
    engine::Button* openSettings = menu::AddButton("ButtonSettings", canvas);
    // The panel is built while the arguments are evaluated, so it exists before the listener that
    // opens it is added.
    ShowOnClick(openSettings, BuildSettingsPanel(canvas), true);
    // Has to come before the progression panels, which are built under this object's
    // frontPageParent.
    game::InventoryManager* frontPage = BuildFrontPage(canvas);
    BuildLevelSelection(canvas);
    game::BuildCurrencyBar(canvas);
    // Of the three panels only the task view is handed to the front page. The VIP and gem chain
    // panels stay in the scene under the same parent and work through their own buttons.
    frontPage->taskViewUI = BuildProgressionPanels(frontPage->frontPageParent.Get()).taskViewUI;
    engine::GameObject* version = engine::CreateObject("Version", canvas);
    // The right side of an assignment is evaluated first, so Text is added to the object before
    // VersionText.
    version->AddComponent<game::VersionText>()->versionText = version->AddComponent<engine::Text>();
    BuildPlayLevelButton(canvas);
}

}  // namespace content::scenes
