// The back key and the pause panel: time stops while the panel is shown and runs again when it
// goes (at a slow speed set before it, else at 1), never during a scene switch, and never stays
// stopped once the panel is gone.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/support/Time.h"
#include "LevelUiFixture.h"

namespace {

using engine::Time;
using level_testing::kCanvasLevelScene;
using level_testing::LevelCanvas;
using level_testing::LevelUiFixture;

class PauseTest : public LevelUiFixture {};

TEST_F(PauseTest, BackTwiceRunsTimeAgainAndBringsBackOnlyASlowSpeed) {
    const LevelCanvas canvas = level_testing::BuildLevelCanvas();
    Frame();
    struct Case {
        float before;
        float after;
    } cases[] = {
        {1.0f, 1.0f},
        {0.5f, 0.5f},  // the half-speed button
        {0.0f, 1.0f},  // the finish screen: its home button's switch must not wait on stopped time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Time::timeScale = c.before;
        PressBack();
        EXPECT_TRUE(canvas.pausePanel->activeSelf());
        EXPECT_TRUE(gm->isPaused);
        EXPECT_EQ(Time::timeScale, 0.0f);
        PressBack();
        EXPECT_FALSE(canvas.pausePanel->activeSelf());
        EXPECT_FALSE(gm->isPaused);
        EXPECT_EQ(Time::timeScale, c.after);
    }
    Time::timeScale = 0.5f;
    PressBack();
    ASSERT_TRUE(canvas.continueButton->Click());
    EXPECT_FALSE(canvas.pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.5f) << "Continue resumes like the back key";
    Time::timeScale = 1.0f;
}

TEST_F(PauseTest, BackDuringASceneSwitchIsIgnored) {
    gm->SwitchScene(kCanvasLevelScene);
    ASSERT_TRUE(RunUntil([&] { return game::GameplayUIManager::Instance.Get() != nullptr; }, 1.0f));
    ASSERT_TRUE(gm->IsSwitchingScene());
    PressBack();
    EXPECT_FALSE(sceneCanvas.pausePanel->activeSelf());
    EXPECT_FALSE(gm->isPaused);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 1.5f)) << "the switch's wait ran on";
    EXPECT_FALSE(screens->loadingVisible);

    PressBack();
    EXPECT_TRUE(sceneCanvas.pausePanel->activeSelf()) << "after the switch the key pauses again";
    EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(PauseTest, APanelThatGoesWhileShownGivesTimeBack) {
    // Destroyed with its canvas.
    const LevelCanvas canvas = level_testing::BuildLevelCanvas();
    Frame();
    PressBack();
    ASSERT_EQ(Time::timeScale, 0.0f);
    engine::Destroy(canvas.pausePanel);
    Frame();
    EXPECT_FALSE(gm->isPaused);
    EXPECT_EQ(Time::timeScale, 1.0f);
    PressBack();
    EXPECT_EQ(Time::timeScale, 1.0f) << "no panel, no pause";
    EXPECT_TRUE(log.Contains("no pause panel"));
}

// Whatever speed the level ran at under the panel (the hub's half speed, a hit lag whose routine
// dies with the level, the finish screen's stop), the switch's second passes and the menu runs
// at full speed.
TEST_F(PauseTest, HomeFromThePausePanelLeavesTheLevelAndTheMenuRunsAtFullSpeed) {
    for (const float before : {1.0f, 0.5f, 0.1f, 0.0f}) {
        SCOPED_TRACE(before);
        gm->SwitchScene(kCanvasLevelScene);
        ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 3.0f));
        Time::timeScale = before;
        PressBack();
        ASSERT_TRUE(gm->isPaused);
        ASSERT_TRUE(sceneCanvas.homeButton->Click());
        // The level's unload hides the panel; the switch then sets full speed for its wait.
        ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 1.5f));
        EXPECT_EQ(gm->currentActiveScene, core_testing::kMenuScene);
        EXPECT_FALSE(gm->isPaused);
        EXPECT_EQ(Time::timeScale, 1.0f);
    }
}

TEST_F(PauseTest, HomeOnTheFinishScreenUnderThePausePanelLeavesTheLevel) {
    gm->SwitchScene(kCanvasLevelScene);
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 3.0f));
    sceneCanvas.finishPanel->SetActive(true);
    Time::timeScale = 0.0f;  // as the goal leaves it
    PressBack();
    ASSERT_TRUE(sceneCanvas.finishButton->Click());
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 1.5f));
    EXPECT_EQ(gm->currentActiveScene, core_testing::kMenuScene);
    EXPECT_FALSE(gm->isPaused);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
