// The area panels: the buttons their set-up tool makes, the boss button's unlock record, and
// starting an area behind the fade, with the presses that must not start anything.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/support/Time.h"
#include "game/menu/MenuFixture.h"

namespace {

using menu_testing::MenuFixture;

// The tests press the buttons of the area panels in a menu that is really loaded and switched away
// from. OpenLevel opens the menu and selects a level. A press in its panel stores the choice in
// gm, starts the fade at once and asks for the scene switch one second later, and the fade lifts
// when the switch is over. Most checks compare these three at chosen moments, so the length of
// each wait matters. The first two tests cover what happens without a press on an area: making the
// buttons and recording the unlocked boss.
class AreaSelectionTest : public MenuFixture {
protected:
    void OpenLevel(int index) {
        OpenMenu();
        RunFor(0.5f);
        // A failed ASSERT leaves only this helper, not the test that called it. The run after the
        // press gives the panel time to open before a test presses inside it.
        ASSERT_TRUE(Press(menu.levelButtons[static_cast<std::size_t>(index)]));
        RunFor(0.5f);
    }
};

TEST_F(AreaSelectionTest, SetupButtonCpMakesAnAreaButtonPerCheckpointButTheLastWhichIsTheBossArea) {
    // One checkpoint gives only the boss button, two give a single area as well, and five give
    // four areas.
    constexpr std::array<int, 3> kCounts{1, 2, 5};
    std::array<std::vector<game::CheckpointSo>, 3> checkpoints;
    std::array<game::LevelSO, 3> levels;
    for (std::size_t k = 0; k < kCounts.size(); ++k) {
        // Sized before any address is taken: the level lists point into this vector, and growing
        // it later would move the records.
        checkpoints[k].resize(static_cast<std::size_t>(kCounts[k]));
        for (int i = 0; i < kCounts[k]; ++i) {
            auto& cp = checkpoints[k][static_cast<std::size_t>(i)];
            cp.id = "CP_" + std::to_string(k) + "_" + std::to_string(i);
            cp.name = "Area " + std::to_string(i + 1);
            // Every second checkpoint has a video, so with five checkpoints the areas at index 1
            // and 3 show the walkthrough button and those at 0 and 2 do not.
            if (i % 2 == 1) cp.linkVideoWalkthrough = "https://walkthrough.example/" + cp.id;
            levels[k].CheckpointSoList.push_back(&cp);
        }
        levels[k].levelBossArea.bossSo = &bossA;
    }
    std::array<game::LevelAreaSelectionUI*, 3> panels{};
    world().registry().Register("SCENE Panels", 6, [&](engine::Scene&) {
        for (std::size_t k = 0; k < kCounts.size(); ++k)
            panels[k] = menu_testing::BuildAreaPanel("Panel" + std::to_string(kCounts[k]), nullptr, &levels[k]);
    });
    engine::SceneManager::LoadSceneAsync("SCENE Panels");
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetSceneByName("SCENE Panels") != nullptr; }, 1.0f));
    Frame(2);

    for (std::size_t k = 0; k < kCounts.size(); ++k) {
        const int n = kCounts[k];
        SCOPED_TRACE(n);
        EXPECT_TRUE(log.Contains("AREA INDEX: " + std::to_string(n - 1)));
        game::LevelAreaSelectionUI& panel = *panels[k];
        // With one checkpoint this is 0 and the loop below does not run; the single record belongs
        // to the boss button.
        ASSERT_EQ(panel.areaParent->transform().childCount(), n - 1);
        for (int i = 0; i + 1 < n; ++i) {
            auto* button = panel.areaParent->transform().GetChild(i)->gameObject().GetComponent<game::LevelAreaBtn>();
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->areaIndex, i);
            EXPECT_EQ(button->checkpointSo, &checkpoints[k][static_cast<std::size_t>(i)]);
            EXPECT_EQ(button->levelSo, &levels[k]);
            EXPECT_EQ(button->levelAreaNameText->text, "Area " + std::to_string(i + 1));
            EXPECT_EQ(button->levelAreaIcon->sprite, panel.cpImages[static_cast<std::size_t>(i)]);
            EXPECT_EQ(button->levelAreaIcon->color, engine::Vec4(1.0f));
            EXPECT_FALSE(button->isLocked);
            EXPECT_FALSE(button->lockedIcon->activeSelf());
            EXPECT_EQ(button->buttonWalkthrough->activeSelf(), i % 2 == 1) << "only an area with a video";
        }
        ASSERT_EQ(panel.bossAreaParent->transform().childCount(), 1);
        auto* boss = panel.bossAreaParent->transform().GetChild(0)->gameObject().GetComponent<game::LevelAreaBtnBoss>();
        ASSERT_NE(boss, nullptr);
        // The last checkpoint is the boss area, whatever the count, and it takes the last picture
        // too.
        EXPECT_EQ(boss->checkpointSo, &checkpoints[k].back());
        EXPECT_EQ(boss->levelAreaIcon->sprite, panel.cpImages.back());
        EXPECT_EQ(boss->areaIndex, 0) << "the boss button keeps its designer index";
        EXPECT_EQ(boss->gameObject().GetComponent<engine::RectTransform>()->anchorMax, engine::Vec2(1.0f));

        // Checked without running a frame, so both parents have to be empty as soon as the call
        // returns. Otherwise buttons made right afterwards would stand beside the old ones.
        panel.DeleteCurrentArea();
        EXPECT_EQ(panel.areaParent->transform().childCount(), 0);
        EXPECT_EQ(panel.bossAreaParent->transform().childCount(), 0);
    }
}

// The boss is expected to be recorded when available is set and banked reaches the two treasures
// bossA needs.
struct BossCase {
    const char* name;
    bool available;
    int banked;
    bool recorded;
};

TEST_F(AreaSelectionTest, TheBossButtonRecordsTheBossAreaOnceWhenReachedWithEnoughTreasures) {
    const std::vector<BossCase> cases{
        {"goal not reached", false, 5, false},
        {"one treasure short", true, 1, false},
        {"exactly the treasures needed", true, 2, true},
        {"more than needed", true, 3, true},
    };
    for (const BossCase& c : cases) {
        SCOPED_TRACE(c.name);
        // gm outlives the menu, so the lists of the round before are cleared before this round
        // fills them.
        gm->unlockedBossLevelsId.clear();
        gm->availUnlockBossLevelsId.clear();
        gm->collectedTreasuresId.clear();
        if (c.available) gm->SetAvailUnlockBossLevelId(&bossA, false);
        for (int i = 0; i < c.banked; ++i) gm->CollectNewTreasure("TREASURE_" + std::to_string(i), false);
        // Taken after the set-up above, so a save made there would not be counted as one made by
        // the menu.
        int savesBefore = saves;
        OpenMenu();
        RunFor(1.0f);
        // No button is pressed: opening the menu is enough. With the goal reached and 2 treasures
        // the id is added and saved once; with 1 treasure the list stays empty and nothing is
        // saved.
        EXPECT_EQ(gm->unlockedBossLevelsId, c.recorded ? game::IdList{"BOSS_A"} : game::IdList{});
        EXPECT_EQ(saves - savesBefore, c.recorded ? 1 : 0);
        EXPECT_FALSE(BossButton(0)->isLocked) << "open either way";

        // Opening the selection again saves nothing more.
        savesBefore = saves;
        // The menu has to be left for it to load again. The second visit finds the id already in
        // the list and has nothing to save.
        SwitchAndSettle(core_testing::kLevelScene);
        OpenMenu();
        RunFor(1.0f);
        EXPECT_EQ(saves, savesBefore);
        EXPECT_EQ(gm->unlockedBossLevelsId.size(), c.recorded ? 1u : 0u);
    }
}

TEST_F(AreaSelectionTest, AnAreaStartsBehindTheFadeAndTheSwitchComesASecondLater) {
    OpenLevel(0);
    ASSERT_EQ(FadeState(), "Hidden");
    ASSERT_TRUE(Press(AreaButton(0, 1)));
    EXPECT_EQ(FadeState(), game::UIManager::kFadeIn) << "the fade starts at once";
    // The choice is in gm as soon as the button is pressed, a second before the switch begins.
    EXPECT_EQ(gm->currentAreaIndex, 1);
    EXPECT_EQ(gm->currentLevelType, game::LevelType::LEVEL);
    EXPECT_EQ(gm->currentLevelSo, &levelA);
    EXPECT_EQ(menu.screen->currentLevelAreaSelected, 1);

    const double pressed = engine::Time::time;
    // Stops just short of the second, so the next press falls into the fade while no switch is
    // running yet.
    RunFor(0.9f);
    EXPECT_FALSE(gm->IsSwitchingScene());
    // The click itself is accepted, hence the true; the menu is what turns the request down, and
    // the area index stays at 1.
    ASSERT_TRUE(Press(AreaButton(0, 2))) << "a second press during the fade";
    // A Ref, so that the check below can tell whether the button still exists while the level
    // loads.
    engine::Ref<game::LevelAreaBtn> another = AreaButton(0, 0);
    ASSERT_TRUE(RunUntil([&] { return gm->IsSwitchingScene(); }, 0.5f));
    // The start is noticed on a frame boundary, so it can be off by about a frame; one and a half
    // leaves room for that.
    EXPECT_NEAR(engine::Time::time - pressed, 1.0, 1.5 * testing_support::kFrame) << "the switch comes 1 s after the press";
    ASSERT_NE(another.Get(), nullptr) << "the menu is still there while the level loads";
    ASSERT_TRUE(Press(another.Get())) << "a press during the switch";
    EXPECT_EQ(gm->currentAreaIndex, 1);
    EXPECT_EQ(FadeState(), game::UIManager::kFadeIn);

    // Looks at the moment when the level is already loaded but the switch has not ended, where
    // lifting the fade would show the change of scenes.
    ASSERT_TRUE(RunUntil([&] { return engine::SceneManager::GetSceneByName(core_testing::kLevelScene) != nullptr; }, 1.0f));
    EXPECT_EQ(FadeState(), game::UIManager::kFadeIn) << "still covered while the scenes change";
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 3.0f));
    EXPECT_EQ(FadeState(), game::UIManager::kFadeOut) << "uncovered once the new scene is in";
    EXPECT_EQ(gm->currentActiveScene, core_testing::kLevelScene);
    // One level scene and no menu: neither of the later presses queued a load of its own.
    EXPECT_EQ(LoadedCount(core_testing::kLevelScene), 1);
    EXPECT_EQ(LoadedCount(core_testing::kMenuScene), 0);
    EXPECT_EQ(gm->currentAreaIndex, 1) << "the later presses changed nothing";
}

// Something else took the scene flow just before the fade covered the screen: a switch to the
// area's own scene (which a second request would only repeat) or to another scene (which it
// would override).
TEST_F(AreaSelectionTest, AnAreaStartThatFindsASwitchRunningLiftsItsFadeAndFreesTheMenu) {
    struct Case {
        const char* what;
        const char* takenBy;
    };
    for (const Case c : {Case{"a switch to the area's own scene", core_testing::kLevelScene},
                         Case{"a switch to another scene", menu_testing::kBossSceneA}}) {
        SCOPED_TRACE(c.what);
        OpenLevel(0);
        // Cleared in each round, so the count of 1 below belongs to this round's message.
        log.Clear();
        // The switch unloads the menu later in the round, and the Ref shows whether the screen is
        // still there when it is asked.
        const engine::Ref<game::LevelSelectionUI> screen = menu.screen;
        ASSERT_TRUE(Press(AreaButton(0, 1)));
        const double pressed = engine::Time::time;
        // Stops a frame or so before the second is up, so that the switch below gets in ahead of
        // the area's own.
        ASSERT_TRUE(RunUntil([&] { return engine::Time::time - pressed >= 1.0 - 1.5 * testing_support::kFrame; }, 2.0f));
        gm->SwitchScene(c.takenBy);
        // Runs past the one-second mark, where the delayed start comes due and finds the scene
        // flow taken.
        RunUntil([&] { return engine::Time::time - pressed >= 1.0 + 1.5 * testing_support::kFrame; }, 1.0f);
        EXPECT_EQ(log.Count("the switch to \"SCENE Level 1\" could not start"), 1);
        ASSERT_NE(screen.Get(), nullptr) << "the menu is still loaded";
        // Has to be reset although nothing was started, or the menu would go on refusing presses
        // for as long as it is loaded.
        EXPECT_FALSE(screen->isStartingArea());

        ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 5.0f));
        RunFor(1.0f);
        // The switch that came first wins in both cases, and the refused start must not leave the
        // screen covered.
        EXPECT_EQ(gm->currentActiveScene, c.takenBy);
        EXPECT_EQ(FadeState(), game::UIManager::kFadeOut) << "the cover is lifted";
    }
}

TEST_F(AreaSelectionTest, TheBossButtonStartsTheBossSceneWhetherOrNotTheBossIsAvailable) {
    OpenLevel(0);
    // Nothing here makes the boss available or banks a treasure, and the press is still accepted.
    ASSERT_TRUE(Press(BossButton(0)));
    EXPECT_EQ(gm->currentLevelType, game::LevelType::BOSS);
    // This is the boss button's own index, 0, not its position after the areas.
    EXPECT_EQ(gm->currentAreaIndex, 0);
    ASSERT_TRUE(RunUntil([&] { return gm->currentActiveScene == menu_testing::kBossSceneA; }, 4.0f));
    EXPECT_EQ(gm->currentLevelSo, &levelA);
}

TEST_F(AreaSelectionTest, APressInAClosingPanelStartsNothing) {
    OpenLevel(0);
    ASSERT_TRUE(Press(menu.levelButtons[1]));  // level A's panel closes, B is selected
    ASSERT_TRUE(menu.panels[0]->IsClosing());
    // No frame runs between the two presses, so panel A is still closing and its button can still
    // be clicked.
    ASSERT_TRUE(Press(AreaButton(0, 0)));
    EXPECT_TRUE(log.Contains("its panel is closing"));
    EXPECT_EQ(FadeState(), "Hidden");
    EXPECT_FALSE(menu.screen->isStartingArea());
    // Refused before anything is stored, so no choice is left in gm for a later start to pick up.
    EXPECT_EQ(gm->currentLevelSo, nullptr);
}

TEST_F(AreaSelectionTest, AnAreaWhoseSceneIsNotBuiltIsRefusedAndTheMenuStaysUsable) {
    OpenLevel(1);
    ASSERT_TRUE(Press(BossButton(1)));
    EXPECT_TRUE(log.Contains("scene \"SCENE Boss B\" is not built; nothing starts"));
    EXPECT_EQ(FadeState(), "Hidden") << "no fade that would never lift";
    // A boss press would have made this BOSS. The missing scene is noticed before the choice is
    // stored and before the fade starts.
    EXPECT_EQ(gm->currentLevelType, game::LevelType::LEVEL);
    EXPECT_EQ(gm->currentLevelSo, nullptr);
    EXPECT_FALSE(menu.screen->isStartingArea());
    // Twice the delay between press and switch, so a start still pending would have shown by now.
    RunFor(2.0f);
    EXPECT_FALSE(gm->IsSwitchingScene());

    // Another level's area still starts.
    ASSERT_TRUE(Press(menu.levelButtons[0]));
    RunFor(0.5f);
    ASSERT_TRUE(Press(AreaButton(0, 0)));
    ASSERT_TRUE(RunUntil([&] { return gm->currentActiveScene == core_testing::kLevelScene; }, 4.0f));
}

TEST_F(AreaSelectionTest, TheWalkthroughButtonOpensTheWalkthroughOfItsArea) {
    OpenLevel(0);
    game::LevelAreaBtn* area = AreaButton(0, 1);
    ASSERT_TRUE(area->buttonWalkthrough->activeSelf());
    EXPECT_FALSE(AreaButton(0, 0)->buttonWalkthrough->activeSelf());
    ASSERT_TRUE(area->buttonWalkthrough->GetComponent<engine::Button>()->Click());
    // The checkpoint is stored before the walkthrough scene has loaded, and it is the one of the
    // button's own area, index 1.
    EXPECT_EQ(gm->currentCpSo, &checkpointsA[1]);
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(game::GameManager::kWalkthroughScene) == 1; }, 1.0f));
}

}  // namespace
