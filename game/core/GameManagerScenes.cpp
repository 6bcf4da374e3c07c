// Scene flow on top of the base scene: content scene switches behind the loading screen,
// overlay loads and unloads, the return to the menu, the restart, pause and cursor.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/support/Time.h"
#include "engine/input/Input.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceHooks.h"
#include "game/core/records/SceneSO.h"

namespace game {

using engine::Log;
using engine::SceneManager;

namespace {

void SetLoadingScreen(bool visible) {
    if (GlobalScreens* screens = ServiceHook<GlobalScreens>::Get()) screens->SetLoadingScreenVisible(visible);
}

void ResetMusic() {
    if (MusicControl* music = ServiceHook<MusicControl>::Get()) music->ResetMusic();
}

void RunCallback(const GameManager::Callback& callback, const char* where) {
    if (callback) engine::Guarded(where, callback);
}

}  // namespace

// The flag alone would stay set if the routine died with a deactivated object; an empty
// handle means the routine is still inside its first step.
bool GameManager::IsSwitchingScene() const {
    return switchRunning_ && (!switchRoutine_ || engine::IsRoutineRunning(switchRoutine_));
}

void GameManager::SwitchScene(const std::string& sceneToLoad, Callback onSceneLoadedAction, bool resetMusic) {
    if (IsSwitchingScene()) {
        // A double tap: the running switch already goes there.
        if (sceneToLoad == switchTarget_) {
            Log::Warning("SwitchScene to \"" + sceneToLoad + "\" ignored: the running switch already goes there");
            return;
        }
        // Loading two scenes at once would share the handles and the active scene; the latest
        // request waits its turn (a level that sends the player away from its first frame).
        if (queuedSwitch_)
            Log::Info("SwitchScene to \"" + queuedSwitch_->sceneToLoad + "\" replaced by one to \"" + sceneToLoad +
                      "\"");
        Log::Info("SwitchScene to \"" + sceneToLoad + "\" kept: it runs when the switch to \"" + switchTarget_ +
                  "\" ends");
        queuedSwitch_ = SwitchRequest{sceneToLoad, std::move(onSceneLoadedAction), resetMusic};
        return;
    }
    if (queuedSwitch_) {
        // Its switch died with this object's routines; the request went with it.
        Log::Warning("SwitchScene to \"" + queuedSwitch_->sceneToLoad + "\" dropped: its switch never ended");
        queuedSwitch_.reset();
    }
    if (resetMusic) ResetMusic();
    switchRunning_ = true;
    switchTarget_ = sceneToLoad;
    switchRoutine_ = {};
    switchRoutine_ = engine::StartRoutine(*this, SwitchSceneRoutine(sceneToLoad, std::move(onSceneLoadedAction)));
    if (!switchRoutine_) switchRunning_ = false;
}

engine::Routine GameManager::SwitchSceneRoutine(std::string sceneToLoad, Callback onSceneLoadedAction) {
    SetLoadingScreen(true);
    for (;;) {
        switchTarget_ = sceneToLoad;
        engine::SceneOp load = SceneManager::LoadSceneAsync(sceneToLoad);
        loadSceneAsyncOperationSwitchScene = load;
        co_await load;

        if (load->failed) {
            // Unloading the current scene now would leave nothing to play in.
            Log::Error("scene \"" + sceneToLoad + "\" could not be loaded; staying in \"" + currentActiveScene + "\"");
        } else {
            engine::SceneOp unload;
            if (!currentActiveScene.empty()) {
                // A speed set before a pause stays with the scene it was set in: the pause panel
                // going with the scene unpauses to 1.
                timeScaleBeforePause_ = 1.0f;
                unload = SceneManager::UnloadSceneAsync(currentActiveScene);
                unloadSceneAsyncOperationSwitchScene = unload;
                UnloadOverlaysOf(currentActiveScene);
            }
            switchLeaving_ = true;
            if (unload) co_await unload;
            // A stop or a slow motion of the scene left behind (the finish screen, a hit lag
            // whose routine died with it) would hold this wait, and the next scene, for good.
            engine::Time::timeScale = 1.0f;
            co_await engine::WaitSeconds{1.0f};
            RunCallback(onSceneLoadedAction, "SwitchScene callback");
            currentActiveScene = sceneToLoad;
            if (!SceneManager::SetActiveScene(SceneManager::GetSceneByName(sceneToLoad)))
                Log::Error("scene \"" + sceneToLoad + "\" could not be made the active scene");
            // The platform frees assets with their scenes; nothing is left to unload here.
        }
        loadSceneAsyncOperationSwitchScene.reset();
        unloadSceneAsyncOperationSwitchScene.reset();
        switchLeaving_ = false;
        if (!queuedSwitch_) break;

        // The kept request runs now, behind the same loading screen.
        SwitchRequest next = std::move(*queuedSwitch_);
        queuedSwitch_.reset();
        sceneToLoad = std::move(next.sceneToLoad);
        onSceneLoadedAction = std::move(next.onSceneLoadedAction);
        if (next.resetMusic) ResetMusic();
    }
    SetLoadingScreen(false);
    switchTarget_.clear();
    switchRunning_ = false;
}

GameManager::OverlayScene* GameManager::FindOverlay(const std::string& name) {
    auto it = std::find_if(overlays_.begin(), overlays_.end(), [&](const OverlayScene& o) { return o.name == name; });
    return it != overlays_.end() ? &*it : nullptr;
}

const std::string& GameManager::ContentSceneNow() const {
    return IsSwitchingScene() && switchLeaving_ ? switchTarget_ : currentActiveScene;
}

void GameManager::UnloadOverlaysOf(const std::string& contentScene) {
    std::vector<std::string> leaving;
    for (OverlayScene& overlay : overlays_) {
        if (overlay.openedOver != contentScene || overlay.unloading) continue;
        if (overlay.load && !overlay.load->isDone) overlay.ownerLeft = true;  // unloaded once it is in
        else leaving.push_back(overlay.name);
    }
    for (const std::string& name : leaving) {
        Log::Info("overlay scene \"" + name + "\" goes with \"" + contentScene + "\"");
        UnloadSceneAsync(name);
    }
}

void GameManager::LoadSceneAsync(const std::string& sceneName, Callback onSceneLoaded) {
    if (OverlayScene* open = FindOverlay(sceneName)) {
        const bool loading = open->load && !open->load->isDone;
        if (loading || SceneManager::GetSceneByName(sceneName) != nullptr) {
            Log::Info("scene \"" + sceneName + "\" is already " + (loading ? "loading" : "loaded") +
                      "; it is not loaded again");
            return;
        }
        // Closed some other way.
        std::erase_if(overlays_, [&](const OverlayScene& o) { return o.name == sceneName; });
    } else if (SceneManager::GetSceneByName(sceneName) != nullptr) {
        Log::Info("scene \"" + sceneName + "\" is already loaded; it is not loaded again");
        return;
    }
    overlays_.push_back(OverlayScene{sceneName, ContentSceneNow(), {}, false, false});
    engine::StartRoutine(*this, LoadSceneRoutine(sceneName, std::move(onSceneLoaded)));
}

engine::Routine GameManager::LoadSceneRoutine(std::string sceneName, Callback onSceneLoaded) {
    engine::SceneOp op = SceneManager::LoadSceneAsync(sceneName);
    loadSceneAsyncOperation = op;
    if (OverlayScene* overlay = FindOverlay(sceneName)) overlay->load = op;
    co_await op;
    // Only the newest overlay load is held; an older one ending leaves it alone.
    if (loadSceneAsyncOperation == op) loadSceneAsyncOperation.reset();
    OverlayScene* overlay = FindOverlay(sceneName);
    if (op->failed) {
        Log::Error("overlay scene \"" + sceneName + "\" could not be loaded");
        std::erase_if(overlays_, [&](const OverlayScene& o) { return o.name == sceneName; });
    } else if (overlay != nullptr && overlay->ownerLeft) {
        Log::Info("overlay scene \"" + sceneName + "\" came in after \"" + overlay->openedOver + "\" was left");
        UnloadSceneAsync(sceneName);
        co_return;
    }
    RunCallback(onSceneLoaded, "LoadSceneAsync callback");
}

void GameManager::UnloadSceneAsync(const std::string& sceneName, Callback onSceneUnloaded) {
    if (OverlayScene* overlay = FindOverlay(sceneName)) {
        if (overlay->unloading) {
            Log::Info("scene \"" + sceneName + "\" is already unloading");
            return;
        }
        overlay->unloading = true;
    }
    engine::StartRoutine(*this, UnloadSceneRoutine(sceneName, std::move(onSceneUnloaded)));
}

engine::Routine GameManager::UnloadSceneRoutine(std::string sceneName, Callback onSceneUnloaded) {
    engine::SceneOp op = SceneManager::UnloadSceneAsync(sceneName);
    unloadSceneAsyncOperation = op;
    Log::Info("Unloading scene: " + sceneName);
    co_await op;
    if (unloadSceneAsyncOperation == op) unloadSceneAsyncOperation.reset();
    std::erase_if(overlays_, [&](const OverlayScene& o) { return o.name == sceneName && o.unloading; });
    Log::Info("Scene: " + sceneName + " Has Unloaded");
    RunCallback(onSceneUnloaded, "UnloadSceneAsync callback");
}

void GameManager::GoToMenu() {
    totalDeathThisCp = 0;
    hasShownWTDialogeThisPlaythrough = false;
    if (mainMenuSceneSo == nullptr) {
        Log::Error("GoToMenu: no main menu scene is set");
        return;
    }
    SwitchScene(mainMenuSceneSo->sceneName);
}

void GameManager::RestartScene() {
    // Reloading now would close the scene the switch is loading.
    if (IsSwitchingScene()) {
        Log::Warning("RestartScene ignored: a scene switch to \"" + switchTarget_ + "\" is running");
        return;
    }
    ResetMusic();
    engine::Scene* active = SceneManager::GetActiveScene();
    if (active == nullptr) {
        Log::Error("RestartScene: there is no active scene to restart");
        return;
    }
    // Every loaded scene closes, the overlays with it; the scene comes back at full speed.
    // Paused, the panel closing with the scene unpauses; the scene must not run a frame under it.
    std::erase_if(overlays_, [](const OverlayScene& o) { return SceneManager::GetSceneByName(o.name) != nullptr; });
    // One asked for in this frame is still on its way in; it would come in over the reloaded scene.
    for (OverlayScene& overlay : overlays_)
        if (overlay.load && !overlay.load->isDone) overlay.ownerLeft = true;
    timeScaleBeforePause_ = 1.0f;
    if (!isPaused) engine::Time::timeScale = 1.0f;
    SceneManager::LoadScene(active->buildIndex());
}

bool GameManager::IgnorePressDuringSceneChange(const std::string& press) const {
    if (IsSwitchingScene()) {
        Log::Info(press + " ignored: a scene switch to \"" + switchTarget_ + "\" is running");
        return true;
    }
    if (areaStarting_) {
        Log::Info(press + " ignored: an area is starting");
        return true;
    }
    return false;
}

void GameManager::PauseGame() { PauseGame(!isPaused); }

void GameManager::PauseGame(bool pause) {
    if (pause == isPaused) return;
    if (pause) {
        timeScaleBeforePause_ = engine::Time::timeScale;
        engine::Time::timeScale = 0.0f;
    } else {
        // Unpausing always runs time again (a finish screen's stop included); only a slow speed
        // set in this scene comes back, so the half-speed button's caption stays true.
        engine::Time::timeScale = timeScaleBeforePause_ > 0.0f ? timeScaleBeforePause_ : 1.0f;
    }
    isPaused = pause;
}

void GameManager::SetPlayerTimeScale(float scale) {
    if (isPaused) timeScaleBeforePause_ = scale;
    else engine::Time::timeScale = scale;
}

void GameManager::EnableCursor() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Tab)) return;
    const bool wasVisible = engine::Cursor::visible;
    engine::Cursor::visible = !wasVisible;
    engine::Cursor::lockState = wasVisible ? engine::CursorLockMode::Locked : engine::CursorLockMode::None;
}

}  // namespace game
