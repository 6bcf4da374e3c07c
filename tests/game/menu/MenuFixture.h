/*
 * Starts the game managers and global UI, then builds a main menu scene on demand for the tests
 * that derive from MenuFixture. The constructor fills the records, registers controllers and scene
 * builders, and starts the game last; OpenMenu() then switches scene, which runs BuildMenu(). The
 * builders hand the records to the scene's components by pointer and note the components they made
 * in `menu`, where tests find what to press and check. The records belong to the fixture and
 * outlive a scene, while the pointers in `menu` last as long as the loaded menu does. A test that
 * wants different content therefore changes the records before it opens the menu.
 */
#pragma once
// A started GameManager with the real screen layer (pop-up dialog and fade) and a main menu
// scene built the way content builds it: a front page with six character buttons, the
// preview model, the VIP bar and badges, and a level selection of two levels whose area
// panels are made by their own set-up tool.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/animation/AnimatorControllers.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ProgressFixture.h"
#include "game/core/records/BossSo.h"
#include "game/menu/CharSelectButton.h"
#include "game/menu/InventoryManager.h"
#include "game/menu/LevelAreaBtn.h"
#include "game/menu/LevelAreaBtnBoss.h"
#include "game/menu/LevelAreaSelectionUI.h"
#include "game/menu/LevelButtonViewUI.h"
#include "game/menu/LevelSelectionUI.h"
#include "game/ui/CanvasGroupFader.h"
#include "game/ui/GlobalUiBuilder.h"
#include "game/ui/UIManager.h"

namespace menu_testing {

// Shared by RegisterControllers() and BuildAreaPanel(); an area panel's Animator finds its states
// through this name.
inline constexpr const char* kAreaPanelController = "Test Area Panel";
inline constexpr const char* kBossSceneA = "SCENE Boss A";
inline constexpr const char* kBossSceneB = "SCENE Boss B";  // never registered: not built yet

// Must run before BuildGlobalUi() and before a menu is built, so that the controllers are
// registered by the time an Animator is given their name.
inline void RegisterControllers() {
    engine::AnimatorController transition(game::kSceneTransitionController, "Hidden");
    transition.AddState("Hidden", "Hidden", 1.0f, true);
    transition.AddState(game::UIManager::kFadeIn, "FadeIn", 0.5f);
    transition.AddState(game::UIManager::kFadeOut, "FadeOut", 0.5f);
    engine::AnimatorControllers::Register(std::move(transition));
    engine::AnimatorController panel(kAreaPanelController, "Shown");
    panel.AddState("Shown", "Shown", 1.0f, true);
    // The length comes from the game's own constant, so the animation and the panel's closing time
    // stay equal if that constant changes. Despite its name, this is the state a panel shows while
    // it closes.
    panel.AddState(game::LevelAreaSelectionUI::kPopInState, "PopIn", game::LevelAreaSelectionUI::kPopInSeconds);
    engine::AnimatorControllers::Register(std::move(panel));
}

// An area button template as content makes them: "Area<k>" or "Boss", with a walkthrough button.
template <class ButtonType>
engine::Prefab AreaButtonTemplate() {
    engine::Prefab prefab;
    prefab.name = "area button";
    // Runs once for each button made from the template and captures nothing, so the prefab can be
    // copied freely and outlive this function.
    prefab.build = [](engine::GameObject* parent) {
        constexpr bool kBoss = std::is_same_v<ButtonType, game::LevelAreaBtnBoss>;
        // Counts the children before the new one is added: under an empty parent the first button
        // is "Area1", the next "Area2". The conditional binds more loosely than +, so a boss
        // button is plainly "Boss" with no number.
        const std::string name = kBoss ? "Boss" : "Area" + std::to_string(parent->transform().childCount() + 1);
        engine::GameObject* go = engine::CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Button>();
        auto* button = go->AddComponent<ButtonType>();
        button->levelAreaIcon = engine::CreateObject(name + "Icon", go)->AddComponent<engine::Image>();
        button->levelAreaIcon->color = {0.5f, 0.5f, 0.5f, 1.0f};
        button->levelAreaNameText = engine::CreateObject(name + "Name", go)->AddComponent<engine::Text>();
        button->lockedIcon = engine::CreateObject(name + "Lock", go);
        // The walkthrough is a child with a Button of its own, separate from the one on the area
        // button, so each can be clicked alone. Both button types use the handler declared in
        // LevelAreaBtn.
        engine::GameObject* walkthrough = engine::CreateObject(name + "Walkthrough", go);
        walkthrough->AddComponent<engine::Button>()->onClick.AddSceneListener(
            engine::WeakCallback(button, &game::LevelAreaBtn::OnWalkthroughBtn));
        button->buttonWalkthrough = walkthrough;
        return go;
    };
    return prefab;
}

// One area panel under parent, its buttons made by SetupButtonCp; built inside a scene load.
inline game::LevelAreaSelectionUI* BuildAreaPanel(const std::string& name, engine::GameObject* parent,
                                                   const game::LevelSO* level) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Animator>()->SetController(kAreaPanelController);
    auto* panel = go->AddComponent<game::LevelAreaSelectionUI>();
    // The level, parents, templates and pictures are all assigned before the two set-up calls at
    // the end, which work from them. The level must not be null, as its checkpoint list is read
    // here.
    panel->levelSo = level;
    panel->areaParent = engine::CreateObject(name + "Areas", go);
    panel->bossAreaParent = engine::CreateObject(name + "BossArea", go);
    panel->levelAreaBtnTemplate = AreaButtonTemplate<game::LevelAreaBtn>();
    panel->levelAreaBtnBossTemplate = AreaButtonTemplate<game::LevelAreaBtnBoss>();
    // One picture per checkpoint, numbered from 0: level A's four give "LevelPanel1_picture_0" to
    // "LevelPanel1_picture_3".
    for (std::size_t i = 0; i < level->CheckpointSoList.size(); ++i)
        panel->cpImages.push_back(name + "_picture_" + std::to_string(i));
    panel->SetupCheckpoint();
    panel->SetupButtonCp();
    return panel;
}

// What the menu scene's builder made; valid while the menu is loaded.
struct Menu {
    game::InventoryManager* page = nullptr;
    engine::GameObject* frontPage = nullptr;
    // One entry per character in `row`, in the same order.
    std::vector<game::CharSelectButton*> chars;
    game::PlayerModelController* model = nullptr;
    engine::PointerEvents* turnLeft = nullptr;
    engine::PointerEvents* turnRight = nullptr;
    engine::Text* vipText = nullptr;
    engine::Text* progressText = nullptr;
    engine::Slider* bar = nullptr;
    engine::GameObject* maxBadge = nullptr;
    engine::GameObject* vipBadge = nullptr;
    engine::GameObject* taskBadge = nullptr;
    engine::GameObject* treasureBadge = nullptr;

    game::LevelSelectionUI* screen = nullptr;
    // The scrolled content. Its localPosition shows how far the screen has scrolled, and it is the
    // parent of both the level buttons and the area panels.
    engine::RectTransform* column = nullptr;
    // Filled from what the screen's own finder collected, not from the builder's loop, so a button
    // the finder misses is missing here too.
    std::vector<game::LevelButtonViewUI*> levelButtons;
    std::vector<game::LevelAreaSelectionUI*> panels;
};

// Derive from this to test the menu. The constructor leaves the game started but the menu not yet
// loaded, which gives a test room to change records or `row` before calling OpenMenu().
class MenuFixture : public core_testing::ProgressFixture {
protected:
    // Runs parallel to kCharacters: MakeMenuRecords() pairs name i with character type i, so the
    // two must keep the same order.
    static constexpr std::array<const char*, 6> kWho{"Borvik", "Jev", "Lumea", "Dorek", "Tov", "Selto"};

    MenuFixture() {
        // Comes first so that the managers are made and started with complete records, including
        // the id given to the default level.
        MakeMenuRecords();
        RegisterControllers();
        MakeManagers();
        ui = game::BuildGlobalUi();
        // The progress fixture's currency records are reused; VIP_XP alone gets a sprite code
        // here.
        for (auto& c : currency)
            if (c.currencyType == game::CurrencyType::VIP_XP) c.currencySpriteCode = "<sprite name=vip>";
        // The builder runs on each load of the menu, not now. It captures this fixture, which must
        // therefore outlive any scene load.
        world().registry().Register(core_testing::kMenuScene, 1, [this](engine::Scene&) { BuildMenu(); });
        world().registry().Register(kBossSceneA, 4, [](engine::Scene&) { engine::CreateObject("Boss Root"); });
        // Last, because the scenes, controllers and UI above have to be in place before the game
        // runs its first frames.
        StartAndSettle();
    }

    // Switches to the menu and runs until it is the active scene.
    void OpenMenu() {
        // The switch spans many frames, hence the wait of at most 5 s of game time. A failed
        // ASSERT returns from this helper but not from the calling test, which carries on with
        // whatever `menu` then holds.
        gm->SwitchScene(core_testing::kMenuScene);
        ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 5.0f));
        ASSERT_EQ(gm->currentActiveScene, core_testing::kMenuScene);
        Frame();
    }

    // Unlike OpenMenu(), this does not check which scene became active and adds no extra frame; a
    // caller that cares must check for itself.
    void SwitchAndSettle(const std::string& scene) {
        gm->SwitchScene(scene);
        ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 5.0f));
    }

    // The dialog's text while it shows, else empty.
    std::string Popup() const {
        // A missing dialog and a hidden one both give an empty string. A hidden dialog may still
        // hold its last message, so the active flag is checked before the text is read.
        game::PopUpMessage* popup = ui->popUpMessageCanvas.Get();
        if (popup == nullptr || !popup->gameObject().activeSelf()) return {};
        return popup->message->text;
    }

    std::string FadeState() const { return ui->sceneTransAnim->currentStateName(); }

    // Both indices count from 0 while the object names count from 1: AreaButton(0, 1) returns the
    // child named "Area2" in level A's panel.
    game::LevelAreaBtn* AreaButton(int level, int area) const {
        auto* panel = menu.panels[static_cast<std::size_t>(level)];
        return panel->areaParent->transform().GetChild(area)->gameObject().GetComponent<game::LevelAreaBtn>();
    }
    // Takes the first child, as a level has a single boss area.
    game::LevelAreaBtnBoss* BossButton(int level) const {
        auto* panel = menu.panels[static_cast<std::size_t>(level)];
        return panel->bossAreaParent->transform().GetChild(0)->gameObject().GetComponent<game::LevelAreaBtnBoss>();
    }
    // Clicks the engine Button instead of calling the handler, so the wiring between them is
    // tested too. The result is Click()'s own, which tests assert to be sure that the press was
    // accepted.
    static bool Press(game::BaseButton* button) { return button->_button->Click(); }

    // The records are plain members and fixed arrays, so their addresses stay put. The checkpoint
    // lists, `row` and the scene's components hold pointers to them.
    std::array<game::PlayableCharacterSo, 6> characters;
    std::array<game::CheckpointSo, 4> checkpointsA;
    std::array<game::CheckpointSo, 2> checkpointsB;
    game::BossSo bossA;
    game::BossSo bossB;
    game::LevelSO levelA;
    game::LevelSO levelB;
    // The characters of the row, in order (all six unless a test changes it before the menu loads).
    std::vector<const game::PlayableCharacterSo*> row;

    game::UIManager* ui = nullptr;
    // Empty until the first menu load and refilled by each later one. Leaving the menu does not
    // clear it, so its pointers must not be used after a switch to another scene.
    Menu menu;

private:
    void MakeMenuRecords() {
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const std::string who = kWho[i];
            auto& c = characters[i];
            c.id = "CHAR_" + std::string(game::EnumName(kCharacters[i]));  // CHAR_BORVIK is unlocked by default
            c.shortName = who;
            c.icon = "icon_" + who;
            c.playableCharacterType = kCharacters[i];
            // The default skins come from the progress fixture and are matched by index, so their
            // order must follow kCharacters as well.
            defaultSkins[i].skinModel = "mesh_" + who;
            defaultSkins[i].skinMat = "mat_" + who;
            row.push_back(&c);
        }

        const char* areaNames[] = {"Gerbang", "Lorong", "Aula", "Sarang"};
        for (std::size_t i = 0; i < checkpointsA.size(); ++i) {
            // Ids count from 1, so index 0 is "CP_A1" and index 3 is "CP_A4".
            checkpointsA[i].id = "CP_A" + std::to_string(i + 1);
            checkpointsA[i].name = areaNames[i];
            levelA.CheckpointSoList.push_back(&checkpointsA[i]);
        }
        // The second area alone gets a walkthrough link, which leaves the others to stand for
        // areas without one.
        checkpointsA[1].linkVideoWalkthrough = "https://walkthrough.example/a2";
        for (std::size_t i = 0; i < checkpointsB.size(); ++i) {
            checkpointsB[i].id = "CP_B" + std::to_string(i + 1);
            checkpointsB[i].name = "B" + std::to_string(i + 1);
            levelB.CheckpointSoList.push_back(&checkpointsB[i]);
        }
        bossA.id = "BOSS_A";
        bossB.id = "BOSS_B";
        level1.id = "LEVEL_A";  // the progress fixture's default level
        levelA.id = "LEVEL_A";
        levelA.name = "Hutan";
        levelA.sceneName = core_testing::kLevelScene;
        levelA.levelBossArea.bossSo = &bossA;
        levelA.levelBossArea.bossSceneName = kBossSceneA;
        levelA.levelBossArea.treasureNeeded = 2;
        levelB.id = "LEVEL_B";
        levelB.name = "Rumah Sakit";
        levelB.sceneName = "SCENE Level B";
        // Level B is the one to buy. The unlock test's amounts of 14 and 20 gems are chosen around
        // this price, so change them together.
        levelB.gemPrice = 15;
        levelB.levelBossArea.bossSo = &bossB;
        levelB.levelBossArea.bossSceneName = kBossSceneB;
    }

    void BuildMenu() {
        // Resets first because the builders append to the vectors. Without it a second load would
        // leave four level buttons, the first two pointing into the unloaded scene.
        menu = Menu{};
        engine::GameObject* canvas = engine::CreateObject("Canvas");
        BuildFrontPage(canvas);
        BuildLevelSelection(canvas);
    }

    void BuildFrontPage(engine::GameObject* canvas) {
        menu.page = engine::CreateObject("InventoryManager", canvas)->AddComponent<game::InventoryManager>();
        menu.frontPage = engine::CreateObject("FrontPage", canvas);
        menu.page->frontPageParent = menu.frontPage;
        menu.page->selectedCharFrame = "frame_selected";
        menu.page->nonSelectedCharFrame = "frame";
        menu.page->rotateSpeed = 90.0f;
        // Follows `row`, so a test that shortens or reorders it before the load gets matching
        // buttons.
        for (const game::PlayableCharacterSo* character : row) {
            engine::GameObject* go = engine::CreateObject("ButtonChar" + character->shortName, menu.frontPage);
            go->AddComponent<engine::Button>();
            auto* button = go->AddComponent<game::CharSelectButton>();
            button->characterSo = character;
            engine::GameObject* frame = engine::CreateObject("Frame", go);
            button->frameBg = frame->AddComponent<engine::Image>();
            button->frameBgRect = frame->AddComponent<engine::RectTransform>();
            button->charIcon = engine::CreateObject("Icon", go)->AddComponent<engine::Image>();
            button->charNameText = engine::CreateObject("Name", go)->AddComponent<engine::Text>();
            button->lockIcon = engine::CreateObject("Lock", go);
            // The page and `menu` each get the button: the page needs it to work, the test to
            // reach it.
            menu.page->charSelectButtons.emplace_back(button);
            menu.chars.push_back(button);
        }
        engine::GameObject* preview = engine::CreateObject("CharacterPreview", menu.frontPage);
        menu.model = preview->AddComponent<game::PlayerModelController>();
        menu.model->fullBodySkinMR = preview->AddComponent<engine::SkinnedMeshRenderer>();
        menu.page->char3DModelPreview = menu.model;
        // Wires one turn button: `down` runs on the page when the pointer is pressed and `up` when
        // it is released, so a turn lasts as long as the hold.
        auto turn = [this](const char* name, void (game::InventoryManager::*down)(),
                           void (game::InventoryManager::*up)()) {
            auto* pointer = engine::CreateObject(name, menu.frontPage)->AddComponent<engine::PointerEvents>();
            pointer->onPointerDown.AddSceneListener(engine::WeakCallback(menu.page, down));
            pointer->onPointerUp.AddSceneListener(engine::WeakCallback(menu.page, up));
            return pointer;
        };
        menu.turnLeft = turn("ButtonTurnLeft", &game::InventoryManager::IsPressingLeft,
                             &game::InventoryManager::IsUnpressingLeft);
        menu.turnRight = turn("ButtonTurnRight", &game::InventoryManager::IsPressingRight,
                              &game::InventoryManager::IsUnpressingRight);
        // The chained assignments from here on run right to left: the new object is stored in
        // `menu` first, then the same pointer goes to the page, so both name one object.
        menu.page->vipLvText = menu.vipText = engine::CreateObject("VipLevelText", menu.frontPage)->AddComponent<engine::Text>();
        menu.page->vipLvProgressText = menu.progressText =
            engine::CreateObject("VipProgressText", menu.frontPage)->AddComponent<engine::Text>();
        menu.page->vipLvProgressSlider = menu.bar =
            engine::CreateObject("VipProgressBar", menu.frontPage)->AddComponent<engine::Slider>();
        menu.page->maxLvVipGo = menu.maxBadge = engine::CreateObject("VipMaxBadge", menu.frontPage);
        menu.page->vipExcIcon = menu.vipBadge = engine::CreateObject("VipBadge", menu.frontPage);
        menu.page->taskExcIcon = menu.taskBadge = engine::CreateObject("TaskBadge", menu.frontPage);
        menu.page->treasureExcIcon = menu.treasureBadge = engine::CreateObject("TreasureBadge", menu.frontPage);
    }

    void BuildLevelSelection(engine::GameObject* canvas) {
        engine::GameObject* go = engine::CreateObject("LevelSelection", canvas);
        menu.screen = go->AddComponent<game::LevelSelectionUI>();
        go->AddComponent<engine::RectTransform>();
        auto* scroll = go->AddComponent<engine::ScrollRect>();
        engine::GameObject* column = engine::CreateObject("LevelColumn", go);
        menu.column = column->AddComponent<engine::RectTransform>();
        scroll->content = menu.column;
        menu.screen->scrollRectLevel = scroll;
        menu.screen->contentLevelpanel = menu.column;
        // The order sets each level's index, and with it the object numbers and positions below.
        menu.screen->allLevelSo = {&levelA, &levelB};
        float y = 0.0f;
        int index = 0;
        for (const game::LevelSO* level : menu.screen->allLevelSo) {
            engine::GameObject* b = engine::CreateObject("ButtonLevel" + std::to_string(index + 1), column);
            // Buttons are placed 1000 apart going down: level A's at y = 0, level B's at -1000.
            b->AddComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, y});
            b->AddComponent<engine::Button>();
            auto* button = b->AddComponent<game::LevelButtonViewUI>();
            button->levelSo = level;
            // Must match the position of this level's panel among the panels, since selecting by
            // index opens the panel with that number.
            button->levelIndex = index;
            button->levelNameText = engine::CreateObject("Name", b)->AddComponent<engine::Text>();
            button->levelDescText = engine::CreateObject("Desc", b)->AddComponent<engine::Text>();
            button->lockedView = engine::CreateObject("Lock", b);
            game::LevelAreaSelectionUI* panel =
                BuildAreaPanel("LevelPanel" + std::to_string(index + 1), column, level);
            // Each panel sits 200 below its button, at -200 and -1200. The scroll tests expect 200
            // and 1200 from these numbers, so moving a panel means changing them too.
            panel->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, y - 200.0f});
            y -= 1000.0f;
            ++index;
        }
        // Runs after the loop, when all buttons and panels exist under the column; an earlier call
        // would miss the later ones.
        menu.screen->FindAllLevelButtons();
        menu.screen->FindAllAreaSelections();
        // Get() turns the screen's references into plain pointers for the tests. The order is the
        // finder's, and tests count on index 0 being level A in both lists.
        for (const auto& b : menu.screen->levelButtonsViewUI) menu.levelButtons.push_back(b.Get());
        for (const auto& p : menu.screen->levelAreaSelections) menu.panels.push_back(p.Get());
    }
};

}  // namespace menu_testing
