// The actions that scenes bind to plain buttons, run against a started GameManager.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/ProgressFixture.h"
#include "game/ui/BaseButton.h"

namespace {

using core_testing::kLevelScene;
using core_testing::kMenuScene;
using game::GameManager;

class ButtonSceneActionsTest : public core_testing::ProgressFixture {
protected:
    // Lets the managers start and settle before it listens, so loads counts what a test sets off
    // and not the scenes of the start-up.
    ButtonSceneActionsTest() {
        MakeManagers();
        StartAndSettle();
        world().sceneLoaded.AddListener([this](engine::Scene& s) { lastLoaded = s.name(); ++loads; });
    }
    // A button in the current active scene.
    game::BaseButton* MakeButton() {
        // Tests make a new button after a switch, since the earlier one belongs to the scene that
        // was left.
        engine::GameObject* go = engine::CreateObject("Action Button");
        go->AddComponent<engine::Button>();
        return go->AddComponent<game::BaseButton>();
    }
    // The ASSERT needs a void function, and on a timeout it leaves just this helper: the calling
    // test records the failure and runs on.
    void FinishSwitch() {
        ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 5.0f));
    }
    // Returns a readable placeholder when no scene is active, so a failed comparison prints a name
    // and no null is dereferenced.
    std::string Active() {
        engine::Scene* s = engine::SceneManager::GetActiveScene();
        return s != nullptr ? s->name() : std::string("<none>");
    }

    std::string lastLoaded;
    int loads = 0;
};

TEST_F(ButtonSceneActionsTest, SwitchRestartAndBackToMenu) {
    MakeButton()->SwitchScene(kLevelScene);
    EXPECT_TRUE(screens->loadingVisible) << "a switch runs behind the loading screen";
    FinishSwitch();
    EXPECT_EQ(Active(), kLevelScene);
    EXPECT_EQ(gm->currentActiveScene, kLevelScene);

    // The switch has already loaded the level once, so the restart is recognised by one more load
    // and not by the scene's name.
    const int before = loads;
    MakeButton()->RestartScene();
    ASSERT_TRUE(RunUntil([&] { return loads > before; }, 2.0f));
    EXPECT_EQ(lastLoaded, kLevelScene);
    // One loaded copy shows that the restart replaced the level and did not stack a second one on
    // it.
    EXPECT_EQ(LoadedCount(kLevelScene), 1);

    // Set to a non-zero value, so the 0 after the return shows that going back to the menu clears
    // it.
    gm->totalDeathThisCp = 3;
    MakeButton()->BackToMenu();
    FinishSwitch();
    EXPECT_EQ(Active(), kMenuScene);
    EXPECT_EQ(gm->totalDeathThisCp, 0);
}

TEST_F(ButtonSceneActionsTest, LoadAndUnloadAnOverlayOnTop) {
    MakeButton()->SwitchScene(kMenuScene);
    FinishSwitch();
    game::BaseButton* button = MakeButton();
    button->LoadScene(GameManager::kWalkthroughScene);
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(GameManager::kWalkthroughScene) == 1; }, 2.0f));
    EXPECT_EQ(Active(), kMenuScene) << "an overlay does not take over the active scene";
    EXPECT_EQ(LoadedCount(kMenuScene), 1);

    button->UnloadScene(GameManager::kWalkthroughScene);
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(GameManager::kWalkthroughScene) == 0; }, 2.0f));
    EXPECT_EQ(LoadedCount(kMenuScene), 1);
}

// While a switch runs or an area start's fade is up, the scene actions are dropped: a kept
// switch would replace the area start, an overlay would open over a scene on its way out.
TEST_F(ButtonSceneActionsTest, SceneActionsAreIgnoredWhileTheSceneChanges) {
    // The lambdas capture nothing, so plain function pointers can hold them. The name must match
    // the one in the log line, because the expected text is built from it.
    struct Action {
        const char* name;
        void (*press)(game::BaseButton&);
    } actions[] = {
        {"SwitchScene", [](game::BaseButton& b) { b.SwitchScene(kMenuScene); }},
        {"LoadScene", [](game::BaseButton& b) { b.LoadScene(GameManager::kWalkthroughScene); }},
        {"RestartScene", [](game::BaseButton& b) { b.RestartScene(); }},
        {"BackToMenu", [](game::BaseButton& b) { b.BackToMenu(); }},
    };
    MakeButton()->SwitchScene(kMenuScene);
    FinishSwitch();
    // Two blocking states and four actions make eight passes, and each has to start with the menu
    // as the active scene.
    for (const bool areaStart : {false, true}) {
        for (const Action& a : actions) {
            SCOPED_TRACE(std::string(a.name) + (areaStart ? " during an area start" : " during a switch"));
            log.Clear();
            if (areaStart) gm->SetAreaStarting(true);
            else gm->SwitchScene(kLevelScene);
            // Read after the switch has begun but before its scene is in: that load still adds 1,
            // while an area start adds 0.
            const int before = loads;
            a.press(*MakeButton());
            EXPECT_TRUE(log.Contains(std::string("BaseButton: ") + a.name + " ignored: "));
            gm->SetAreaStarting(false);
            FinishSwitch();
            // The block is lifted by now, so an action that had been kept instead of dropped gets
            // these frames to show itself.
            Frame(4);
            EXPECT_EQ(loads, before + (areaStart ? 0 : 1)) << "only the running switch's scene came in";
            EXPECT_EQ(Active(), areaStart ? kMenuScene : kLevelScene);
            EXPECT_EQ(LoadedCount(GameManager::kWalkthroughScene), 0);
            // After a switch pass the level is active, so the menu is brought back for the next
            // action.
            MakeButton()->SwitchScene(kMenuScene);
            FinishSwitch();
        }
    }
}

TEST_F(ButtonSceneActionsTest, UnlockLevelSavesTwiceWhenNewAndOnceWhenKnown) {
    game::LevelSO level2;
    level2.id = "LEVEL_2";
    game::BaseButton* button = MakeButton();

    saves = 0;
    button->UnlockLevel(&level2);
    // Gives the saves time to be carried out before they are counted.
    RunFor(1.0f);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(std::count(gm->unlockedLevelsId.begin(), gm->unlockedLevelsId.end(), "LEVEL_2"), 1);

    saves = 0;
    button->UnlockLevel(&level2);
    RunFor(1.0f);
    // A known level costs one save where a new one costs two, and its id is not added to the list
    // a second time.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(std::count(gm->unlockedLevelsId.begin(), gm->unlockedLevelsId.end(), "LEVEL_2"), 1);

    saves = 0;
    button->UnlockLevel(nullptr);
    RunFor(1.0f);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(log.Contains("UnlockLevel with no level"));
}

TEST_F(ButtonSceneActionsTest, EnableDestroySaveAndExit) {
    game::BaseButton* button = MakeButton();
    button->EnableButton(false);
    EXPECT_FALSE(button->_button->interactable);
    button->EnableButton(true);
    EXPECT_TRUE(button->_button->interactable);

    // The Ref turns false once its object is gone, so it can still be tested where a raw pointer
    // would dangle.
    engine::Ref<engine::GameObject> doomed = engine::CreateObject("Doomed");
    button->DestroyGoOnClick(doomed.Get());
    Frame();
    EXPECT_FALSE(doomed);

    saves = 0;
    button->SaveAll();
    RunFor(1.0f);
    EXPECT_EQ(saves, 1);

    button->ExitApp();
    // Exiting sets a request on the world and does not end the process, so the test can check it
    // afterwards.
    EXPECT_TRUE(world().quitRequested());
}

// Without a GameManager the scene actions log and do nothing.
class ButtonWithoutGameTest : public testing_support::WorldFixture {};

TEST_F(ButtonWithoutGameTest, SceneActionsLogWithoutAGameManager) {
    engine::GameObject* go = engine::CreateObject("Lonely Button");
    go->AddComponent<engine::Button>();
    auto* button = go->AddComponent<game::BaseButton>();
    button->SwitchScene(kLevelScene);
    button->LoadScene(kLevelScene);
    button->RestartScene();
    button->BackToMenu();
    Frame();
    // Four actions and exactly four lines: each one reports the missing manager once and returns
    // without a scene change.
    EXPECT_EQ(log.Count("BaseButton: no GameManager"), 4);
}

}  // namespace
