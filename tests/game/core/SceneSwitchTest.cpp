// Content scene switches behind the loading screen, overlay scenes, pause and cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "ProgressFixture.h"

namespace {

using core_testing::kLevelScene;
using core_testing::kMenuScene;
using core_testing::ProgressFixture;
using game::GameManager;

// The constructor creates the managers and runs them until settled, so a test body starts with gm,
// screens and log ready and no content scene to leave. That is why the first SwitchScene in a test
// has a load handle but no unload handle.
class SceneSwitchTest : public ProgressFixture {
protected:
    SceneSwitchTest() {
        MakeManagers();
        StartAndSettle();
    }
    std::string Active() {
        engine::Scene* s = engine::SceneManager::GetActiveScene();
        return s != nullptr ? s->name() : std::string("<none>");
    }
    // Steps until the switch has ended; the game seconds it took.
    float FinishSwitch() {
        float waited = 0.0f;
        // The limit of 5 s stops a stuck switch from hanging the test run. The count grows by
        // kFrame per frame whatever engine::Time::timeScale is, so a switch slowed by the time
        // scale shows up as a longer wait. Callers that drop the result depend on their later
        // checks to notice a switch that never ended.
        while (gm->IsSwitchingScene() && waited < 5.0f) {
            Frame();
            waited += testing_support::kFrame;
        }
        return waited;
    }
};

TEST_F(SceneSwitchTest, MenuToLevelAndBackWithItsHandlesAndItsSecond) {
    gm->SwitchScene(kMenuScene);
    // No frame has run since the call, so this and the handle check below require SwitchScene to
    // show the screen and start the load before it returns.
    EXPECT_TRUE(screens->loadingVisible);
    ASSERT_NE(gm->loadSceneAsyncOperationSwitchScene, nullptr);
    EXPECT_EQ(gm->unloadSceneAsyncOperationSwitchScene, nullptr) << "the first switch unloads nothing";
    const float first = FinishSwitch();
    EXPECT_NEAR(first, 1.0f, 0.1f);
    EXPECT_EQ(gm->currentActiveScene, kMenuScene);
    EXPECT_EQ(Active(), kMenuScene);
    EXPECT_FALSE(screens->loadingVisible);
    EXPECT_EQ(gm->loadSceneAsyncOperationSwitchScene, nullptr);

    std::vector<std::string> seen;
    // The callback stores both the recorded name and the engine's active scene as they are at that
    // moment. Checking after the switch could not tell whether the callback came before or after
    // the handover.
    gm->SwitchScene(kLevelScene, [&] { seen.push_back(gm->currentActiveScene + " / " + Active()); });
    // A local copy is kept because the manager's own field goes back to null when the switch ends.
    // The same holds for the unload handle below.
    const engine::SceneOp load = gm->loadSceneAsyncOperationSwitchScene;
    ASSERT_NE(load, nullptr);
    // Stopping at the first frame that has an unload handle catches the overlap: the level is in,
    // the menu has not gone yet, and both count as loaded.
    ASSERT_TRUE(RunUntil([&] { return gm->unloadSceneAsyncOperationSwitchScene != nullptr; }, 1.0f));
    EXPECT_TRUE(load->isDone) << "the menu is unloaded only once the level has loaded";
    EXPECT_EQ(LoadedCount(kMenuScene), 1);
    EXPECT_EQ(LoadedCount(kLevelScene), 1);
    const engine::SceneOp unload = gm->unloadSceneAsyncOperationSwitchScene;
    ASSERT_TRUE(RunUntil([&] { return unload->isDone; }, 1.0f));
    EXPECT_EQ(LoadedCount(kMenuScene), 0);
    EXPECT_TRUE(gm->IsSwitchingScene());
    const float rest = FinishSwitch();
    EXPECT_NEAR(rest, 1.0f, 0.1f) << "the level becomes active 1 s after the unload";
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].substr(0, seen[0].find(" / ")), kMenuScene) << "the callback runs before the handover";
    // The string to rule out is "SCENE Inventory / SCENE Level 1", which would mean the engine had
    // already activated the level while the manager still recorded the menu. The check leaves open
    // which other scene, if any, is active at that point.
    EXPECT_NE(seen[0], std::string(kMenuScene) + " / " + kLevelScene);
    EXPECT_EQ(Active(), kLevelScene);
    EXPECT_EQ(gm->loadSceneAsyncOperationSwitchScene, nullptr);
    EXPECT_EQ(gm->unloadSceneAsyncOperationSwitchScene, nullptr);

    gm->totalDeathThisCp = 4;
    gm->hasShownWTDialogeThisPlaythrough = true;
    gm->GoToMenu();
    // Both values are read before any frame runs, so GoToMenu has to clear the level run itself
    // and not leave it to the end of the switch. RestartScene, in contrast, keeps
    // totalDeathThisCp.
    EXPECT_EQ(gm->totalDeathThisCp, 0);
    EXPECT_FALSE(gm->hasShownWTDialogeThisPlaythrough);
    FinishSwitch();
    EXPECT_EQ(Active(), kMenuScene);
    EXPECT_EQ(LoadedCount(kLevelScene), 0);
    // Menu, level and menu again make three separate switches, with one show of the loading screen
    // for each.
    EXPECT_EQ(screens->loadingShows, 3);
}

// The menu is unloaded only once the new scene is in: unloading it for a scene that never comes
// would leave the base scene alone, with nothing to press.
TEST_F(SceneSwitchTest, UnknownSceneKeepsTheCurrentOneAndHidesTheLoadingScreen) {
    gm->SwitchScene(kMenuScene);
    FinishSwitch();
    // The pointer is kept because name and count would look the same after an unload followed by a
    // reload.
    const engine::Scene* menu = engine::SceneManager::GetSceneByName(kMenuScene);
    bool ran = false;
    gm->SwitchScene("SCENE Nowhere", [&] { ran = true; });
    FinishSwitch();
    EXPECT_FALSE(ran);
    EXPECT_EQ(gm->currentActiveScene, kMenuScene);
    EXPECT_EQ(Active(), kMenuScene);
    EXPECT_EQ(LoadedCount(kMenuScene), 1);
    EXPECT_EQ(engine::SceneManager::GetSceneByName(kMenuScene), menu) << "the same menu, not a reload";
    EXPECT_FALSE(screens->loadingVisible);
    EXPECT_EQ(gm->loadSceneAsyncOperationSwitchScene, nullptr);
    EXPECT_TRUE(log.Contains("scene \"SCENE Nowhere\" could not be loaded"));
    // The next switch works.
    gm->SwitchScene(kLevelScene);
    // This shows that the failed switch left nothing behind, such as a running flag or an old
    // handle, that would make the manager ignore or queue the next request.
    FinishSwitch();
    EXPECT_EQ(Active(), kLevelScene);
}

// This failure comes later than an unknown scene name and ends differently. A failed load drops
// the callback and keeps the old name, while a failed activation runs the callback and records the
// new name, because the old scene is already on its way out.
TEST_F(SceneSwitchTest, ATargetThatCannotBeMadeActiveStillEndsTheSwitchAndIsRecorded) {
    gm->SwitchScene(kMenuScene);
    FinishSwitch();
    bool ran = false;
    gm->SwitchScene(kLevelScene, [&] { ran = true; });
    // An unload handle means the level has finished loading, so the UnloadSceneAsync below has a
    // scene to remove while the switch is still running.
    ASSERT_TRUE(RunUntil([&] { return gm->unloadSceneAsyncOperationSwitchScene != nullptr; }, 1.0f));
    // The level goes again during the switch's last second, so there is nothing to make active.
    gm->UnloadSceneAsync(kLevelScene);
    FinishSwitch();
    EXPECT_EQ(LoadedCount(kLevelScene), 0);
    EXPECT_TRUE(log.Contains("scene \"SCENE Level 1\" could not be made the active scene"));
    EXPECT_TRUE(ran) << "the callback still runs";
    EXPECT_EQ(gm->currentActiveScene, kLevelScene) << "the name is recorded all the same";
    EXPECT_FALSE(screens->loadingVisible);
    EXPECT_EQ(gm->loadSceneAsyncOperationSwitchScene, nullptr);
    EXPECT_EQ(gm->unloadSceneAsyncOperationSwitchScene, nullptr);
    EXPECT_FALSE(gm->IsSwitchingScene());
}

TEST_F(SceneSwitchTest, ASwitchAskedForWhileOneRunsWaitsAndTheLatestWins) {
    std::vector<std::string> callbacks;
    gm->SwitchScene(kMenuScene, [&] { callbacks.push_back("menu"); });
    // Three frames are far short of the second a switch takes, so the requests below arrive while
    // the first one is running.
    Frame(3);
    // A request for the running target is dropped together with its callback and does not take the
    // waiting place, so "menu again" is missing from the final list.
    gm->SwitchScene(kMenuScene, [&] { callbacks.push_back("menu again"); });  // a double tap
    EXPECT_EQ(log.Count("SwitchScene to \"SCENE Inventory\" ignored: the running switch already goes there"), 1);
    // The added "?" makes a name that differs from the running target, so this request waits and
    // is not ignored as a repeat. It need not exist, since the next request replaces it, callback
    // included, before it starts.
    gm->SwitchScene(kMenuScene + std::string("?"), [&] { callbacks.push_back("lost"); });
    gm->SwitchScene(kLevelScene, [&] { callbacks.push_back("level"); });  // replaces the one before
    EXPECT_EQ(LoadedCount(kLevelScene), 0) << "nothing of the waiting switch starts yet";

    // The name is recorded at the end of the first switch, so this stops at the point between the
    // two switches. IsSwitchingScene must already be true again here, or input could slip in
    // between them.
    ASSERT_TRUE(RunUntil([&] { return gm->currentActiveScene == kMenuScene; }, 3.0f));
    EXPECT_TRUE(gm->IsSwitchingScene()) << "the waiting switch follows at once";
    EXPECT_TRUE(screens->loadingVisible) << "behind the same loading screen";
    FinishSwitch();
    EXPECT_EQ(callbacks, (std::vector<std::string>{"menu", "level"}));
    EXPECT_EQ(Active(), kLevelScene);
    EXPECT_EQ(LoadedCount(kMenuScene), 0);
    EXPECT_EQ(LoadedCount(kLevelScene), 1);
    EXPECT_FALSE(screens->loadingVisible);
    // Two switches but one show: the waiting switch takes over the visible screen, so it does not
    // flicker between them.
    EXPECT_EQ(screens->loadingShows, 1);
    EXPECT_EQ(gm->loadSceneAsyncOperationSwitchScene, nullptr);

    // A switch after that runs as usual.
    gm->SwitchScene(kMenuScene);
    FinishSwitch();
    EXPECT_EQ(Active(), kMenuScene);
}

// A level that finds no life left sends the player to the menu from its first frame, while the
// switch that brought it is still running.
class SendsToTheMenuAtOnce : public engine::Component {
public:
    // The call goes through the shared instance, as a scene's own code would do it, and lands
    // while the manager is still busy with the switch that loaded this scene.
    void OnFirstFrame() override { GameManager::Instance->GoToMenu(); }
};

TEST_F(SceneSwitchTest, ASwitchAskedForByTheNewScenesOwnStartRunsWhenTheFirstEnds) {
    world().registry().Register("SCENE No Lives", 3, [](engine::Scene&) {
        engine::CreateObject("Level Run")->AddComponent<SendsToTheMenuAtOnce>();
    });
    gm->SwitchScene(kLevelScene);
    FinishSwitch();
    gm->SwitchScene("SCENE No Lives");
    // One call covers both switches, because IsSwitchingScene stays true while the waiting one
    // takes over. Together they need about 2 s, which fits in the 5 s limit.
    FinishSwitch();
    EXPECT_EQ(gm->currentActiveScene, kMenuScene);
    EXPECT_EQ(Active(), kMenuScene);
    EXPECT_EQ(LoadedCount("SCENE No Lives"), 0);
    EXPECT_EQ(LoadedCount(kLevelScene), 0);
    EXPECT_EQ(LoadedCount(kMenuScene), 1);
    EXPECT_FALSE(screens->loadingVisible);
}

TEST_F(SceneSwitchTest, OverlayScenesComeAndGoWithoutASwitch) {
    gm->SwitchScene(kMenuScene);
    FinishSwitch();
    gm->OpenWalkthroughUI(&checkpoint1);
    EXPECT_EQ(gm->currentCpSo, &checkpoint1);
    // Overlays use their own handle, apart from the one for scene switches, and it is null again
    // once the load has ended.
    ASSERT_NE(gm->loadSceneAsyncOperation, nullptr);
    ASSERT_TRUE(RunUntil([&] { return gm->loadSceneAsyncOperation == nullptr; }, 1.0f));
    EXPECT_EQ(LoadedCount(GameManager::kWalkthroughScene), 1);

    std::vector<std::string> order;
    // Clearing the log first ties the checks below to this unload: the first line must appear at
    // the call, the second only after frames have run.
    log.Clear();
    gm->UnloadSceneAsync(GameManager::kWalkthroughScene, [&] { order.push_back("callback"); });
    EXPECT_TRUE(log.Contains("Unloading scene: SCENE Walkthrough"));
    EXPECT_FALSE(log.Contains("Has Unloaded"));
    ASSERT_TRUE(RunUntil([&] { return !order.empty(); }, 1.0f));
    EXPECT_TRUE(log.Contains("Scene: SCENE Walkthrough Has Unloaded"));
    EXPECT_EQ(LoadedCount(GameManager::kWalkthroughScene), 0);
    EXPECT_EQ(gm->currentActiveScene, kMenuScene);
    EXPECT_EQ(Active(), kMenuScene);
}

TEST_F(SceneSwitchTest, RestartKeepsTheLevelRunState) {
    gm->SwitchScene(kLevelScene);
    FinishSwitch();
    gm->currentAreaIndex = 2;
    gm->totalDeathThisCp = 3;
    gm->RestartScene();
    Frame(3);
    EXPECT_EQ(Active(), kLevelScene);
    EXPECT_EQ(LoadedCount(kLevelScene), 1);
    EXPECT_EQ(gm->currentAreaIndex, 2);
    EXPECT_EQ(gm->totalDeathThisCp, 3);
    EXPECT_EQ(GameManager::Instance.Get(), gm) << "the persistent managers survive";
}

// A stop or slow motion that its scene would have ended (a finish screen, a hit lag whose
// routine dies with the scene) neither holds the switch's second nor follows into the next scene.
TEST_F(SceneSwitchTest, LeavingASceneRunsTheSwitchAndTheNextSceneAtFullSpeed) {
    // The values stand for a full stop and two slow speeds. If the switch's one-second wait
    // followed them, 0.5 would need 2 s of frames, 0.1 would need 10 s and 0 would never end, so
    // the bound of 1.2 s below catches each of them.
    for (const float left : {0.0f, 0.1f, 0.5f}) {
        SCOPED_TRACE(left);
        gm->SwitchScene(kLevelScene);
        FinishSwitch();
        engine::Time::timeScale = left;
        gm->GoToMenu();
        EXPECT_LT(FinishSwitch(), 1.2f);
        EXPECT_EQ(Active(), kMenuScene);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);

        engine::Time::timeScale = left;
        gm->RestartScene();  // the menu has no level run to set the speed at its start
        Frame(3);
        EXPECT_EQ(Active(), kMenuScene);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
}

TEST_F(SceneSwitchTest, ASpeedFromBeforeAPauseStaysInTheSceneItWasSetIn) {
    struct Case {
        const char* how;
        bool restart;
    } cases[] = {{"a switch", false}, {"a restart", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        gm->SwitchScene(kLevelScene);
        FinishSwitch();
        engine::Time::timeScale = 0.5f;
        // Pausing remembers 0.5 as the speed to come back to and sets the scale to 0. Leaving the
        // scene has to drop that remembered value as well as the current one.
        gm->PauseGame(true);
        if (c.restart) {
            gm->RestartScene();
            EXPECT_EQ(engine::Time::timeScale, 0.0f) << "no frame of the paused scene runs before it closes";
            Frame(3);
        } else {
            gm->GoToMenu();
            FinishSwitch();
        }
        // If the remembered speed had outlived its scene, this late unpause would bring 0.5 into
        // the next scene.
        gm->PauseGame(false);  // a panel of the scene left, going with it
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
}

TEST_F(SceneSwitchTest, OverlaysGoWithTheSceneTheyWereOpenedOverAndOpenOnce) {
    gm->SwitchScene(kLevelScene);
    FinishSwitch();
    gm->OpenWalkthroughUI();
    gm->OpenWalkthroughUI();  // the same frame: still loading
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(GameManager::kWalkthroughScene) == 1; }, 1.0f));
    gm->OpenWalkthroughUI();
    // The extra frames give a wrongly started second load time to finish, so that the count would
    // show it.
    Frame(4);
    EXPECT_EQ(LoadedCount(GameManager::kWalkthroughScene), 1);
    EXPECT_TRUE(log.Contains("scene \"SCENE Walkthrough\" is already loading; it is not loaded again"));
    EXPECT_TRUE(log.Contains("scene \"SCENE Walkthrough\" is already loaded; it is not loaded again"));

    gm->GoToMenu();
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(kLevelScene) == 0; }, 1.0f));
    EXPECT_EQ(LoadedCount(GameManager::kWalkthroughScene), 0) << "gone with the level, as the level goes";
    EXPECT_TRUE(log.Contains("Unloading scene: SCENE Walkthrough"));
    FinishSwitch();
    EXPECT_EQ(Active(), kMenuScene);

    // Over the menu now, and it stays while the menu does; it opens again once closed.
    gm->OpenWalkthroughUI();
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(GameManager::kWalkthroughScene) == 1; }, 1.0f));
    int closed = 0;
    gm->UnloadSceneAsync(GameManager::kWalkthroughScene, [&] { ++closed; });
    // The second request finds the unload under way and is dropped with its callback, so the
    // counter must stop at 1. The extra frames after the wait let a late second callback show
    // itself.
    gm->UnloadSceneAsync(GameManager::kWalkthroughScene, [&] { ++closed; });
    EXPECT_TRUE(log.Contains("scene \"SCENE Walkthrough\" is already unloading"));
    ASSERT_TRUE(RunUntil([&] { return closed > 0; }, 1.0f));
    Frame(4);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(log.Contains("is not loaded; nothing to unload")) << "no unload of a scene that is gone";
    gm->OpenWalkthroughUI();
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(GameManager::kWalkthroughScene) == 1; }, 1.0f));
}

TEST_F(SceneSwitchTest, AnOverlayStillLoadingWhenItsSceneIsLeftGoesOnceItIsIn) {
    gm->SwitchScene(kLevelScene);
    FinishSwitch();
    bool loadedCallback = false;
    gm->GoToMenu();
    const engine::SceneOp menuLoad = gm->loadSceneAsyncOperationSwitchScene;
    // The request below has to fall between the end of the menu's load and the unloading of the
    // level. Made earlier, the overlay could finish loading in time and be closed in the ordinary
    // way.
    ASSERT_TRUE(RunUntil([&] { return menuLoad->isDone; }, 1.0f));
    // Asked for by the level in its last frames, before the switch unloads it.
    gm->LoadSceneAsync(GameManager::kWalkthroughScene, [&] { loadedCallback = true; });
    FinishSwitch();
    Frame(4);
    EXPECT_EQ(LoadedCount(GameManager::kWalkthroughScene), 0);
    EXPECT_FALSE(loadedCallback) << "its scene is gone";
    EXPECT_EQ(Active(), kMenuScene);
}

TEST_F(SceneSwitchTest, ARestartClosesTheOverlaysAndTheyOpenAgainAfterIt) {
    gm->SwitchScene(kLevelScene);
    FinishSwitch();
    gm->OpenWalkthroughUI();
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(GameManager::kWalkthroughScene) == 1; }, 1.0f));
    gm->RestartScene();
    Frame(3);
    EXPECT_EQ(LoadedCount(GameManager::kWalkthroughScene), 0);
    EXPECT_EQ(Active(), kLevelScene);
    gm->OpenWalkthroughUI();
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(GameManager::kWalkthroughScene) == 1; }, 1.0f));

    // Asked for in the restart's own frame, it is still loading as the level closes: it goes
    // once it is in, not over the level that comes back.
    bool closed = false;
    // The overlay is closed first so that the next request starts a new load. With it still open,
    // that request would be refused as already loaded.
    gm->UnloadSceneAsync(GameManager::kWalkthroughScene, [&] { closed = true; });
    ASSERT_TRUE(RunUntil([&] { return closed; }, 1.0f));
    bool loadedCallback = false;
    gm->LoadSceneAsync(GameManager::kWalkthroughScene, [&] { loadedCallback = true; });
    gm->RestartScene();
    Frame(60);
    EXPECT_EQ(LoadedCount(GameManager::kWalkthroughScene), 0);
    EXPECT_FALSE(loadedCallback) << "its scene is gone";
    EXPECT_EQ(Active(), kLevelScene);
    // Opening it once more shows that the discarded load left no loading or unloading mark that
    // would block the scene.
    gm->OpenWalkthroughUI();
    ASSERT_TRUE(RunUntil([&] { return LoadedCount(GameManager::kWalkthroughScene) == 1; }, 1.0f));
}

// A press that would open an overlay or change the scene waits for nothing: while a switch or
// an area start's fade is under way it is dropped.
TEST_F(SceneSwitchTest, TheWalkthroughIsNotOpenedWhileTheSceneChanges) {
    struct Case {
        const char* what;
        bool areaStart;
        const char* logLine;
    } cases[] = {
        {"a switch", false, "the walkthrough ignored: a scene switch to \"SCENE Level 1\" is running"},
        {"an area start", true, "the walkthrough ignored: an area is starting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->SwitchScene(kMenuScene);
        FinishSwitch();
        if (c.areaStart) gm->SetAreaStarting(true);
        else gm->SwitchScene(kLevelScene);
        gm->OpenWalkthroughUI(&checkpoint1);
        EXPECT_TRUE(log.Contains(c.logLine));
        // The checkpoint passed in must not be stored before the request is refused, or a later
        // reader would find one for a walkthrough that never opened.
        EXPECT_EQ(gm->currentCpSo, nullptr) << "nothing of it is kept";
        gm->SetAreaStarting(false);
        // In the area case no switch is running, so this returns at once. In the switch case it
        // lets the level finish coming in before the overlay count is read.
        FinishSwitch();
        Frame(4);
        EXPECT_EQ(LoadedCount(GameManager::kWalkthroughScene), 0);
    }
}

// The component registers itself in the service hook, which is how the manager reaches it without
// a reference. It takes itself out again when destroyed, so the hook does not keep a pointer to
// it.
class FakeMusic : public engine::Component, public game::MusicControl {
public:
    int resets = 0;
    void OnCreate() override { game::ServiceHook<game::MusicControl>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::MusicControl>::Clear(this); }
    void ResetMusic() override { ++resets; }
};

TEST_F(SceneSwitchTest, RestartResetsTheMusicAndIsIgnoredWhileASwitchRuns) {
    auto* music = engine::CreateObject("Music")->AddComponent<FakeMusic>();
    gm->SwitchScene(kLevelScene);
    Frame(3);
    gm->RestartScene();
    EXPECT_TRUE(log.Contains("RestartScene ignored: a scene switch to \"SCENE Level 1\" is running"));
    // The refusal has to come before any side effect: a restart that does not happen must leave
    // the music alone. After the switch, the same call resets it once, before any frame runs.
    EXPECT_EQ(music->resets, 0);
    FinishSwitch();
    EXPECT_EQ(Active(), kLevelScene);

    gm->RestartScene();
    EXPECT_EQ(music->resets, 1);
    Frame(3);
    EXPECT_EQ(Active(), kLevelScene);
    EXPECT_EQ(LoadedCount(kLevelScene), 1);
}

TEST_F(SceneSwitchTest, PauseTogglesTimeAndTabTogglesTheCursor) {
    // Without an argument PauseGame flips the state. With true or false it sets it, so repeating a
    // value changes nothing.
    gm->PauseGame();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(gm->isPaused);
    gm->PauseGame();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(gm->isPaused);

    // Unpausing gives back a slow speed from before the pause, whatever wrote it; a stop (the
    // finish screen's) does not come back.
    engine::Time::timeScale = 0.0f;
    gm->PauseGame(true);
    gm->PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    engine::Time::timeScale = 0.25f;
    gm->PauseGame(true);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    gm->PauseGame(true);  // already paused: the scale to come back to stays
    gm->PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale, 0.25f);
    EXPECT_FALSE(gm->isPaused);
    // The game is not paused here, so the call must leave the speed at 0.25 and not restore
    // anything a second time.
    gm->PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale, 0.25f);
    engine::Time::timeScale = 1.0f;

    engine::Cursor::visible = true;
    engine::Cursor::lockState = engine::CursorLockMode::None;
    gm->EnableCursor();
    EXPECT_TRUE(engine::Cursor::visible) << "no Tab press this frame";
    world().input.held.insert(engine::KeyCode::Tab);
    // The held key becomes a press when the frame reads the input, so EnableCursor has to be
    // called after Frame.
    Frame();
    gm->EnableCursor();
    EXPECT_FALSE(engine::Cursor::visible);
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked);
    world().input.held.clear();
    // A frame with the key up is needed in between. Without it Tab would count as still held, not
    // as pressed anew, and the cursor would stay hidden.
    Frame();
    world().input.held.insert(engine::KeyCode::Tab);
    Frame();
    gm->EnableCursor();
    EXPECT_TRUE(engine::Cursor::visible);
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::None);
}

}  // namespace
