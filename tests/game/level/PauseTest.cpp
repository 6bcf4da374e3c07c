// The back key and the pause panel: time stops while the panel is shown and comes back at
// the speed it had, never during a scene switch, and never stays stopped once the panel is gone.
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

TEST_F(PauseTest, BackTwiceRestoresTheScaleFromBeforeThePause) {
    const LevelCanvas canvas = level_testing::BuildLevelCanvas();
    Frame();
    // 0: the finish screen holds time; 0.5: a slow skill.
    for (const float before : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(before);
        Time::timeScale = before;
        PressBack();
        EXPECT_TRUE(canvas.pausePanel->activeSelf());
        EXPECT_TRUE(gm->isPaused);
        EXPECT_EQ(Time::timeScale, 0.0f);
        PressBack();
        EXPECT_FALSE(canvas.pausePanel->activeSelf());
        EXPECT_FALSE(gm->isPaused);
        EXPECT_EQ(Time::timeScale, before);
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

TEST_F(PauseTest, HomeFromThePausePanelLeavesTheLevelAndUnpauses) {
    gm->SwitchScene(kCanvasLevelScene);
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 3.0f));
    PressBack();
    ASSERT_TRUE(gm->isPaused);
    ASSERT_TRUE(sceneCanvas.homeButton->Click());
    // The level's unload hides the panel, so the switch's game-time wait can pass.
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 3.0f));
    EXPECT_EQ(gm->currentActiveScene, core_testing::kMenuScene);
    EXPECT_FALSE(gm->isPaused);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
