// The level selection: opening and closing the area panels, the scroll to the opened one,
// and buying a level with gems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ServiceHooks.h"
#include "game/menu/MenuFixture.h"

namespace {

using game::LevelSelectionUI;
using menu_testing::MenuFixture;

// Tests drive the screen through the fixture's Press() and read the results from `menu`, so the
// helpers below index panels in the order the screen's finder collected them: 0 is level A, 1 is
// level B.
class LevelSelectionTest : public MenuFixture {
protected:
    void OpenMenuAndSettle() {
        OpenMenu();
        RunFor(0.5f);  // the panels close at the screen's first frame
    }
    // Reads the panel's own active flag, not its parents'. The index is unchecked, so the menu
    // must have been built first.
    bool PanelOn(int i) const { return menu.panels[static_cast<std::size_t>(i)]->gameObject().activeSelf(); }
    std::string PanelState(int i) const {
        return menu.panels[static_cast<std::size_t>(i)]->animator->currentStateName();
    }
};

TEST_F(LevelSelectionTest, LevelButtonsShowTheirLevelAndEveryPanelStartsClosed) {
    // Set before the menu is built, because the button fills its own text; the builder leaves
    // levelDescText empty.
    levelA.levelDesc = "Kabut tebal";
    OpenMenu();  // the switch holds the new scene a second before it ends
    EXPECT_FALSE(PanelOn(0));
    EXPECT_FALSE(PanelOn(1));
    EXPECT_EQ(menu.levelButtons[0]->levelNameText->text, "Hutan");
    EXPECT_EQ(menu.levelButtons[0]->levelDescText->text, "Kabut tebal");
    // Level A is open without buying, since it shares its id with the progress fixture's default
    // level.
    EXPECT_FALSE(menu.levelButtons[0]->lockedView->activeSelf());
    EXPECT_EQ(menu.levelButtons.size(), 2u) << "the designer tool found both buttons";
}

TEST_F(LevelSelectionTest, SelectingAnotherLevelClosesTheOpenPanelAndScrollsToTheNewOne) {
    OpenMenuAndSettle();
    log.Clear();
    ASSERT_TRUE(Press(menu.levelButtons[0]));
    EXPECT_TRUE(PanelOn(0));
    EXPECT_EQ(menu.screen->currentLevelSo, &levelA);
    EXPECT_EQ(menu.screen->currentLevelSelected, 0);
    // The column moves by the opposite of the panel's own offset: panel 0 sits at y = -200, so the
    // column goes to 200; panel 1 sits at -1200, which gives 1200 below.
    EXPECT_EQ(menu.column->transform().localPosition, engine::Vec3(0.0f, 200.0f, 0.0f));
    EXPECT_TRUE(log.Contains("Select Level"));

    ASSERT_TRUE(Press(menu.levelButtons[1]));
    EXPECT_TRUE(PanelOn(1)) << "the new panel opens at once";
    EXPECT_EQ(menu.screen->currentLevelSo, &levelB);
    EXPECT_EQ(menu.screen->currentLevelSelected, 1);
    EXPECT_EQ(menu.column->transform().localPosition, engine::Vec3(0.0f, 1200.0f, 0.0f));
    EXPECT_EQ(PanelState(0), game::LevelAreaSelectionUI::kPopInState);
    // The two runs bracket the 0.3 s close: at 0.25 s the old panel must still show, at 0.35 s it
    // must be gone.
    RunFor(0.25f);
    EXPECT_TRUE(PanelOn(0));
    RunFor(0.1f);
    EXPECT_FALSE(PanelOn(0));
    EXPECT_TRUE(PanelOn(1));
}

TEST_F(LevelSelectionTest, SelectingTheOpenLevelAgainClosesItsPanel) {
    OpenMenuAndSettle();
    ASSERT_TRUE(Press(menu.levelButtons[0]));
    RunFor(0.5f);
    ASSERT_TRUE(PanelOn(0));
    ASSERT_TRUE(Press(menu.levelButtons[0]));
    EXPECT_EQ(PanelState(0), game::LevelAreaSelectionUI::kPopInState);
    EXPECT_TRUE(menu.panels[0]->IsClosing());
    RunFor(0.35f);
    EXPECT_FALSE(PanelOn(0));
    EXPECT_EQ(menu.screen->currentLevelSo, &levelA) << "the selection itself stays";
}

TEST_F(LevelSelectionTest, AClosingPanelClosedAgainStillGoesAtTheFirstClosesTime) {
    OpenMenuAndSettle();
    ASSERT_TRUE(Press(menu.levelButtons[0]));
    RunFor(0.5f);
    ASSERT_TRUE(Press(menu.levelButtons[0]));  // closes level A's panel
    // Still inside the 0.3 s close, so the next press reaches a panel that is on its way out. The
    // check comes at 0.35 s after the first close; a timer restarted by the second one would keep
    // the panel until 0.5 s.
    RunFor(0.2f);
    ASSERT_TRUE(Press(menu.levelButtons[1]));  // closes it again while B opens
    EXPECT_EQ(PanelState(0), game::LevelAreaSelectionUI::kPopInState);
    EXPECT_TRUE(menu.panels[0]->IsClosing());
    RunFor(0.15f);
    EXPECT_FALSE(PanelOn(0)) << "0.3 s after the first close";
    EXPECT_FALSE(menu.panels[0]->IsClosing());
    EXPECT_TRUE(PanelOn(1));
    // Runs well past both closes, to show that neither of them takes the newly opened panel down.
    RunFor(0.5f);
    EXPECT_TRUE(PanelOn(1));
}

TEST_F(LevelSelectionTest, SelectingByIndexOpensThePanelWithoutScrollingOrLogging) {
    OpenMenuAndSettle();
    log.Clear();
    menu.screen->OnSelectLevelIndex(1);
    EXPECT_TRUE(PanelOn(1));
    EXPECT_EQ(menu.screen->currentLevelSo, &levelB);
    EXPECT_EQ(menu.column->transform().localPosition, engine::Vec3(0.0f));
    EXPECT_FALSE(log.Contains("Select Level"));
    // There are two panels, so index 7 must be logged and must leave level B selected.
    menu.screen->OnSelectLevelIndex(7);  // designer data past the levels
    EXPECT_TRUE(log.Contains("no area panel 7"));
    EXPECT_EQ(menu.screen->currentLevelSo, &levelB);
}

struct UnlockCase {
    const char* name;
    const game::LevelSO* selected;
    std::int64_t gems;
    std::int64_t gemsAfter;
    bool levelBUnlocked;
    std::string popup;
    int newSaves;
};

TEST_F(LevelSelectionTest, UnlockLevelChargesOnlyForALockedSelectedLevel) {
    levelA.gemPrice = 10;  // already open: must not be charged again
    OpenMenuAndSettle();
    ASSERT_EQ(game::ServiceHook<game::GlobalScreens>::Get(), static_cast<game::GlobalScreens*>(ui));
    const std::string opened = "Level Rumah Sakit terbuka!\nLanjutkan petualanganmu!";
    // The cases share one saved progress and their order matters: "enough gems" pays 15 of 20 and
    // leaves 5, and "bought before" then relies on level B being open. "Too few gems" is one short
    // of the price.
    const std::vector<UnlockCase> cases{
        {"no level selected", nullptr, 100, 100, false, "", 0},
        {"already unlocked", &levelA, 100, 100, false, "", 0},
        {"too few gems", &levelB, 14, 14, false, "Kurang GEM", 0},
        {"enough gems", &levelB, 20, 5, true, opened, 1},
        {"bought before", &levelB, 20, 20, true, "", 0},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        gm->SetGem(c.gems);
        RunFor(1.0f);  // the gem write's save settles
        // A dialog left open by the case before would otherwise be read as this case's pop-up.
        ui->popUpMessageCanvas->gameObject().SetActive(false);
        menu.screen->currentLevelSo = c.selected;
        // Counted after the gem write has settled, so the difference holds just the saves caused
        // by UnlockLevel().
        const int savesBefore = saves;
        log.Clear();
        menu.screen->UnlockLevel(false);
        EXPECT_TRUE(log.Lines().empty()) << "false does nothing";
        menu.screen->UnlockLevel(true);
        ASSERT_FALSE(log.Lines().empty());
        // This line is expected in every case, even when nothing is bought, so the gems, unlock
        // state, pop-up and saves below tell the cases apart.
        EXPECT_EQ(log.Lines().back(), "Unlock level using money");
        EXPECT_EQ(gm->Gem(), c.gemsAfter);
        EXPECT_EQ(gm->CheckLevel(&levelB), c.levelBUnlocked);
        EXPECT_EQ(Popup(), c.popup);
        RunFor(1.0f);
        EXPECT_EQ(saves - savesBefore, c.newSaves);
    }
}

}  // namespace
