// The in-level canvas: messages, the vignette flash at any frame rate, the HUD's icon and
// lives and walkthrough buttons, and the finish screen's counts and way home.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/Localization.h"
#include "engine/support/Time.h"
#include "game/core/ServiceHooks.h"
#include "game/level/LevelTreasureTally.h"
#include "game/player/DeathTextDisplay.h"
#include "game/ui/UIManager.h"
#include "LevelUiFixture.h"

namespace {

using engine::Time;
using level_testing::LevelCanvas;

class InLevelUiTest : public level_testing::LevelUiFixture {
protected:
    InLevelUiTest() {
        // The frame runs after the build and before the test body, so a test finds a canvas that
        // has been stepped once already.
        canvas = level_testing::BuildLevelCanvas();
        Frame();
    }
    engine::CanvasGroup& Vignette() { return *canvas.vignette->GetComponent<engine::CanvasGroup>(); }
    std::string Message() { return canvas.manager->gameMessageText->text; }

    // Built by the constructor, straight into the world. It is not the fixture's sceneCanvas,
    // which the walkthrough test clicks after it has switched to a level scene.
    LevelCanvas canvas;
};

TEST_F(InLevelUiTest, ANewGameMessageReplacesTheOldAndRestartsItsShow) {
    canvas.manager->ShowGameMessageText("Tuas ditarik 1 / 2");
    // 0.7 s lets the first show run out. The Idle check that follows is an assert because the
    // restart could not be told from the first show still playing.
    RunFor(0.7f);
    ASSERT_EQ(canvas.messageAnimator->currentStateName(), "Idle");
    canvas.manager->ShowGameMessageText("Tuas ditarik 2 / 2");
    EXPECT_TRUE(canvas.messagePanel->activeSelf());
    EXPECT_EQ(Message(), "Tuas ditarik 2 / 2");
    // Text and panel change within the call itself, but the animator is read one frame later. A
    // time below 0.1 then tells a restarted show from one that merely went on.
    Frame();
    EXPECT_EQ(canvas.messageAnimator->currentStateName(), "Show") << "the show animation starts over";
    EXPECT_LT(canvas.messageAnimator->GetCurrentState().normalizedTime, 0.1f);

    canvas.manager->ShowDeathText("Kamu tertusuk duri");
    EXPECT_TRUE(canvas.manager->deathTextGo->activeSelf());
    EXPECT_EQ(canvas.manager->deathText->text, "Kamu tertusuk duri");
}

// The player's death reaches the canvas through the display it registered, until it is gone.
TEST_F(InLevelUiTest, TheCanvasIsTheDeathTextDisplayWhileItLives) {
    game::DeathTextDisplay* display = game::ServiceHook<game::DeathTextDisplay>::Get();
    ASSERT_EQ(display, canvas.manager);
    display->ShowDeathText("You Died Horribly");
    EXPECT_EQ(canvas.manager->deathText->text, "You Died Horribly");
    // A frame passes between the destroy and the last check; by then the hook must read null and
    // not a pointer to the dead canvas.
    engine::Destroy(&canvas.manager->gameObject());
    Frame();
    EXPECT_EQ(game::ServiceHook<game::DeathTextDisplay>::Get(), nullptr);
}

// The fade is a lerp per frame toward 0; at high rates it crawls and must still end.
TEST_F(InLevelUiTest, TheVignetteHidesAfterItsWaitAtEveryFrameRate) {
    for (const float fps : {30.0f, 60.0f, 144.0f, 240.0f, 500.0f, 1000.0f}) {
        SCOPED_TRACE(fps);
        const float dt = 1.0f / fps;
        canvas.manager->ShowVignette(0.8f, 0.5f);
        EXPECT_TRUE(canvas.vignette->activeSelf());
        EXPECT_EQ(Vignette().alpha, 0.8f);
        float elapsed = 0.0f;
        // Stops short of the 0.5 s wait by a margin that fits the longest step: at 30 fps the loop
        // ends after 14 steps, at about 0.467 s, still inside the wait.
        while (elapsed < 0.45f) {
            world().Step(dt);
            elapsed += dt;
        }
        EXPECT_EQ(Vignette().alpha, 0.8f) << "held for the whole wait";
        // The 2 s bound turns a fade that never ends into a failed check instead of an endless
        // loop.
        while (canvas.vignette->activeSelf() && elapsed < 2.0f) {
            world().Step(dt);
            elapsed += dt;
        }
        EXPECT_FALSE(canvas.vignette->activeSelf());
        // Exactly 0, with no tolerance: a lerp toward 0 only comes closer, so the end of the fade
        // has to set the value itself.
        EXPECT_EQ(Vignette().alpha, 0.0f);
        // 100 fps or less: gone one frame after the wait; 1000 fps: about 70 frames of fade.
        EXPECT_LT(elapsed, fps <= 100.0f ? 0.5f + 3.0f * dt : 0.6f);
    }
}

TEST_F(InLevelUiTest, TheVignetteCountsRealTimeAndAZeroWaitFadesAtOnce) {
    // At scale 0 a wait in scaled time would never run out. The scale goes back to 1 before the
    // second half, which tests only the missing wait.
    Time::timeScale = 0.0f;
    canvas.manager->ShowVignette(1.0f, 0.5f);
    RunFor(0.6f);
    EXPECT_FALSE(canvas.vignette->activeSelf()) << "a paused game still sees the flash end";
    Time::timeScale = 1.0f;

    canvas.manager->ShowVignette(1.0f, 0.0f);
    // Two frames are enough at the fixture's own step. At a much shorter step the fade itself
    // takes more frames, as the frame rate test allows for.
    Frame(2);
    EXPECT_FALSE(canvas.vignette->activeSelf());
}

TEST_F(InLevelUiTest, TheHudShowsTheSelectedCharacterAndFollowsItsChanges) {
    game::GameplayUIHUD& hud = *canvas.manager->gameplayUIHUD;
    // The manager holds this local by its address, so the selection must not still point here when
    // the test ends; it is set to null further down.
    game::PlayableCharacterSo jev;
    jev.id = "CHAR_JEV";
    jev.icon = "icon_jev";
    borvik.icon = "icon_borvik";
    gm->currentSelectedChar = &borvik;
    // The selection was made after the canvas was built, so the HUD is switched off and on to make
    // it read the character again.
    hud.gameObject().SetActive(false);
    hud.gameObject().SetActive(true);
    EXPECT_EQ(hud.charIcon->sprite, "icon_borvik");
    EXPECT_EQ(hud.desktopCharIcon->sprite, "icon_borvik");
    gm->currentSelectedChar = &jev;
    gm->OnChangeCharIcon();
    EXPECT_EQ(hud.charIcon->sprite, "icon_jev");
    EXPECT_EQ(hud.desktopCharIcon->sprite, "icon_jev");

    engine::Destroy(&hud.gameObject());
    Frame();
    // Cleared after the destroy, so only the last call can write the line looked for. The
    // selection is null there because that is the case a HUD still listening would complain about.
    log.Clear();
    gm->currentSelectedChar = nullptr;
    gm->OnChangeCharIcon();  // the listener went with the HUD
    EXPECT_FALSE(log.Contains("cannot show the character icon"));
}

TEST_F(InLevelUiTest, TheLivesButtonOpensTheRefillWindowWhenThereIsOne) {
    game::GameplayUIHUD& hud = *canvas.manager->gameplayUIHUD;
    hud.OpenRechargeLifeUI();
    EXPECT_TRUE(log.Contains("there is no life refill window"));

    // This local hides the fixture member of the same name, whose loadingShows the walkthrough
    // test reads.
    engine::GameObject* screens = engine::CreateObject("GlobalUi");
    auto* ui = screens->AddComponent<game::UIManager>();
    engine::GameObject* window = engine::CreateObject("RechargeLifeUI", screens);
    // Starts switched off, so finding it active at the end can only come from the button's call.
    window->SetActive(false);
    ui->rechargeLifeUI = window;
    hud.OpenRechargeLifeUI();
    EXPECT_TRUE(window->activeSelf());
}

TEST_F(InLevelUiTest, TheWalkthroughButtonOpensTheCurrentCheckpointsWalkthroughOverTheLevel) {
    gm->SwitchScene(level_testing::kCanvasLevelScene);
    ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 5.0f));
    // Set once the switch has ended, so this is the last write before the click and the later
    // check shows that opening the overlay left it alone.
    gm->currentCpSo = &checkpoint1;
    // Entering the level may have shown the loading screen already, so the count is compared with
    // this value and not with 0.
    const int loadingShows = screens->loadingShows;

    sceneCanvas.walkthroughButton->Click();
    ASSERT_TRUE(RunUntil([this] { return LoadedCount(game::GameManager::kWalkthroughScene) == 1; }, 2.0f));
    EXPECT_EQ(gm->currentCpSo, &checkpoint1) << "the walkthrough of the checkpoint the player is at";
    EXPECT_EQ(gm->currentActiveScene, level_testing::kCanvasLevelScene);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), level_testing::kCanvasLevelScene);
    EXPECT_EQ(LoadedCount(level_testing::kCanvasLevelScene), 1) << "the level stays under it";
    EXPECT_EQ(screens->loadingShows, loadingShows) << "an overlay, not a switch";
}

// Stands in for a level run: it enters itself in the hook when created and leaves it when
// destroyed. Until a test creates one the hook is empty, which is the 0 of 0 case.
class FakeTally : public engine::Component, public game::LevelTreasureTally {
public:
    int collected = 0;
    int available = 0;
    void OnCreate() override { game::ServiceHook<game::LevelTreasureTally>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::LevelTreasureTally>::Clear(this); }
    int GetCurrentCollectedTreasure() const override { return collected; }
    int TreasureAvailableThisLevel() const override { return available; }
};

TEST_F(InLevelUiTest, TheFinishScreenCountsTreasuresAndDeathsAndLeadsHome) {
    auto* loc = world().AddSystem(std::make_unique<engine::Localization>());
    // The names in braces must be the ones the finish screen fills in, and the entries must be
    // there before the panel is switched on, because the texts are checked straight after that.
    loc->SetEntry("en", "UI", "finish_treasure", "Harta {treasureCollectedString} / {treasureAvailThisLevelString}");
    loc->SetEntry("en", "UI", "finish_deaths", "Mati {totalDeathString}");
    game::FinishLevelUi& finish = *canvas.manager->finishLevelUi;
    gm->totalDeath = 1234;

    canvas.finishPanel->SetActive(true);
    EXPECT_EQ(finish.treasureCollectedText->target()->text, "Harta 0 / 0") << "no level run: 0 of 0";
    EXPECT_EQ(finish.totalDeathText->target()->text, "Mati 1234");

    auto* tally = engine::CreateObject("LevelRun")->AddComponent<FakeTally>();
    tally->collected = 2;
    tally->available = 5;
    // The tally came while the panel was already open; switching it off and on makes the screen
    // read the counts again.
    canvas.finishPanel->SetActive(false);
    canvas.finishPanel->SetActive(true);
    EXPECT_EQ(finish.treasureCollectedText->target()->text, "Harta 2 / 5");

    Frame();
    Time::timeScale = 0.0f;  // the goal stops time under the finish screen
    ASSERT_TRUE(canvas.finishButton->Click());
    // Normal speed is back within the click, while the switch to the menu is still running.
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(canvas.finishPanel->activeSelf());
    EXPECT_TRUE(gm->IsSwitchingScene());
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 3.0f));
    EXPECT_EQ(gm->currentActiveScene, core_testing::kMenuScene);
}

}  // namespace
