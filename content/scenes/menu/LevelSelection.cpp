// The level selection of "SCENE Inventory": a column of level buttons, each followed by the
// level's area panel; the panels' buttons are made by the panels' own set-up tool.
#include <string>
#include <type_traits>
#include <vector>

#include "content/animation/ControllerNames.h"
#include "content/scenes/Records.h"
#include "content/scenes/menu/MenuScreens.h"
#include "content/scenes/menu/MenuWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/records/Records.h"
#include "game/menu/LevelAreaBtn.h"
#include "game/menu/LevelAreaBtnBoss.h"
#include "game/menu/LevelAreaSelectionUI.h"
#include "game/menu/LevelButtonViewUI.h"
#include "game/menu/LevelSelectionUI.h"

namespace content::scenes {
namespace {

using namespace menu;

// The button and the panel of one level stack to a block of 240 + 720 = 960, and the column's
// height and each block's offset are worked out from that sum.
constexpr float kColumnWidth = 1080.0f;
constexpr float kButtonHeight = 240.0f;
constexpr float kPanelHeight = 720.0f;

// The y offset is negative for downward, as the callers use it: the second level's button gets
// -960.
engine::RectTransform* AddRect(engine::GameObject* go, float width, float height, float y) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {width, height};
    rect->SetAnchoredPosition({0.0f, y});
    return rect;
}

// One area button, named after its level and its place under the parent ("ButtonLevel1Area2",
// "ButtonLevel1Boss"), with its walkthrough button ("ButtonLevel1Area2Walkthrough").
template <class ButtonType>
engine::Prefab AreaButtonTemplate(int levelNumber) {
    // Known at compile time, so each button type gets its own prefab name and its own naming of
    // the objects. The test is for exactly LevelAreaBtnBoss; any other type is named as a plain
    // area.
    constexpr bool kBoss = std::is_same_v<ButtonType, game::LevelAreaBtnBoss>;
    engine::Prefab prefab;
    prefab.name = kBoss ? "LevelAreaBtnBoss" : "LevelAreaBtn";
    // The level number is copied into the function, which runs later, each time a panel makes a
    // button.
    prefab.build = [levelNumber](engine::GameObject* parent) -> engine::GameObject* {
        // Counted before the new object is created, since that object would otherwise count
        // itself. With two buttons already under the parent the next is "Area3"; with no parent
        // the place is 1.
        const int place = parent != nullptr ? parent->transform().childCount() + 1 : 1;
        const std::string name = "ButtonLevel" + std::to_string(levelNumber) +
                                 (kBoss ? std::string("Boss") : "Area" + std::to_string(place));
        engine::GameObject* go = engine::CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>()->sizeDelta = {300.0f, 300.0f};
        go->AddComponent<engine::Button>();
        auto* button = go->AddComponent<ButtonType>();
        button->levelAreaIcon = AddImage(name + "Icon", go);
        button->levelAreaNameText = AddText(name + "Name", go);
        button->lockedIcon = engine::CreateObject(name + "Lock", go);
        engine::Button* walkthrough = AddButton(name + "Walkthrough", go);
        AddLabel(name + "WalkthroughLabel", &walkthrough->gameObject(), "menu.walkthrough");
        // The handler is named through LevelAreaBtn for both types, so a button type used with
        // this template must derive from that class.
        walkthrough->onClick.AddSceneListener(engine::WeakCallback(button, &game::LevelAreaBtn::OnWalkthroughBtn));
        button->buttonWalkthrough = &walkthrough->gameObject();
        return go;
    };
    return prefab;
}

void AddLevelButton(engine::GameObject* column, const game::LevelSO* level, int index, float y) {
    // Names and sprites count from 1 while levelIndex counts from 0: index 0 gives "ButtonLevel1"
    // and "level_1_cover" but keeps levelIndex 0.
    const std::string n = std::to_string(index + 1);
    engine::GameObject* go = engine::CreateObject("ButtonLevel" + n, column);
    AddRect(go, kColumnWidth, kButtonHeight, y);
    go->AddComponent<engine::Button>();
    auto* button = go->AddComponent<game::LevelButtonViewUI>();
    button->levelSo = level;
    button->levelIndex = index;
    button->levelIconSprite = "level_" + n + "_cover";
    button->levelIcon = AddImage("Level" + n + "Icon", go);
    button->levelNameText = AddText("Level" + n + "Name", go);
    button->levelDescText = AddText("Level" + n + "Desc", go);
    engine::GameObject* lock = engine::CreateObject("Level" + n + "Lock", go);
    button->lockedView = lock;
}

void AddAreaPanel(engine::GameObject* column, const game::LevelSO* level, int index, float y) {
    const std::string n = std::to_string(index + 1);
    engine::GameObject* go = engine::CreateObject("LevelPanel" + n, column);
    AddRect(go, kColumnWidth, kPanelHeight, y);
    go->AddComponent<engine::Animator>()->SetController(animation::kAreaPanel);
    auto* panel = go->AddComponent<game::LevelAreaSelectionUI>();
    panel->levelSo = level;
    // Area buttons and the boss button get separate parents. The place in an area button's name is
    // taken from its parent's child count, so a boss button under the same parent would shift the
    // numbers.
    panel->areaParent = engine::CreateObject("Level" + n + "Areas", go);
    panel->bossAreaParent = engine::CreateObject("Level" + n + "BossArea", go);
    panel->bossAreaParent->AddComponent<engine::RectTransform>();
    panel->levelAreaBtnTemplate = AreaButtonTemplate<game::LevelAreaBtn>(index + 1);
    panel->levelAreaBtnBossTemplate = AreaButtonTemplate<game::LevelAreaBtnBoss>(index + 1);
    // One image name for each checkpoint, in the record's order: for level 2, "level_2_area_1",
    // "level_2_area_2" and so on. A level without a record gets a panel with no images.
    if (level != nullptr)
        for (std::size_t i = 0; i < level->CheckpointSoList.size(); ++i)
            panel->cpImages.push_back("level_" + n + "_area_" + std::to_string(i + 1));
}

}  // namespace

// Builds the screen from the outside in: viewport, column, then a button and a panel for each
// level. The level list has to be filled before the column is sized, because its length sets the
// height.
void BuildLevelSelection(engine::GameObject* canvas) {
    engine::GameObject* go = engine::CreateObject("LevelSelection", canvas);
    auto* screen = go->AddComponent<game::LevelSelectionUI>();
    AddLabel("LevelSelectionTitle", go, "menu.level_selection");
    auto* scroll = go->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::GameObject* viewport = engine::CreateObject("LevelViewport", go);
    scroll->viewport = AddRect(viewport, kColumnWidth, 1920.0f, 0.0f);
    engine::GameObject* column = engine::CreateObject("LevelColumn", viewport);
    screen->allLevelSo = Recs<game::LevelSO>({"level_1", "level_2", "level_3", "level_4"});
    const float blockHeight = kButtonHeight + kPanelHeight;
    // Four levels give 4 * 960 = 3840, twice the viewport's 1920, so the column scrolls. Adding a
    // level to the list makes the column grow by itself.
    scroll->content = AddRect(column, kColumnWidth, blockHeight * static_cast<float>(screen->allLevelSo.size()), 0.0f);
    screen->scrollRectLevel = scroll;
    screen->contentLevelpanel = scroll->content;

    for (std::size_t i = 0; i < screen->allLevelSo.size(); ++i) {
        // Each block starts where the last one ends, with its panel right below its button: for i
        // = 1 the button is at -960 and the panel at -960 - 240 = -1200.
        const float top = -blockHeight * static_cast<float>(i);
        AddLevelButton(column, screen->allLevelSo[i], static_cast<int>(i), top);
        AddAreaPanel(column, screen->allLevelSo[i], static_cast<int>(i), top - kButtonHeight);
    }
    // The two searches come after the loop because they can find only buttons and panels that
    // already exist. The second one fills levelAreaSelections, which the next loop walks; run
    // earlier, it would leave that loop without panels to set up.
    screen->FindAllLevelButtons();
    screen->FindAllAreaSelections();
    for (const auto& panel : screen->levelAreaSelections) {
        // Needs the panel's templates, parents and image names, all of which AddAreaPanel() has
        // set by now.
        panel->SetupCheckpoint();
        panel->SetupButtonCp();
    }

    engine::Button* unlock = AddButton("ButtonUnlockLevel", go);
    AddLabel("UnlockLevelLabel", &unlock->gameObject(), "menu.unlock_level");
    // The button hangs on the screen, outside the scrolled column, so it stays in place while the
    // levels move.
    unlock->onClick.AddSceneListener(engine::WeakCallback(screen, [screen] { screen->UnlockLevel(true); }));
}

}  // namespace content::scenes
