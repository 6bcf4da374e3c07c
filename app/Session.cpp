/*
 * Builds, steps and tears down one run of the game. The constructor opens the save store and makes
 * it current before the world exists, then adds the systems and scenes and loads the base scene.
 * Frames moves the world on until the count is reached or a quit is requested. Close takes things
 * down in the reverse order, world first and store last, so that late writes still have somewhere
 * to go.
 */
#include "app/Session.h"

#include "content/Content.h"
#include "engine/ads/LocalAdService.h"
#include "engine/core/Scene.h"
#include "engine/localization/Localization.h"
#include "engine/save/SaveFlushSystem.h"
#include "engine/save/SaveStore.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "game/core/GameManager.h"

namespace app {

// A rate of zero or less becomes 60, so frameTime() never divides by zero.
Session::Session(const SessionOptions& options) : fps_(options.fps > 0 ? options.fps : 60) {
    engine::Random::Seed(options.seed);
    content::LoadRecords();
    if (options.saveDirectory.empty()) engine::Log::Warning("no save folder could be found; progress is kept in memory only");
    save_ = std::make_unique<engine::SaveStore>(options.saveDirectory);
    save_->Open();
    // The store the game's save calls reach, for as long as this run lasts.
    engine::SaveStore::SetCurrent(save_.get());
    world_ = std::make_unique<engine::World>();
    // The system keeps to this store, which must outlive the world: save_ is declared before
    // world_ and so is destroyed after it.
    world_->AddSystem(std::make_unique<engine::SaveFlushSystem>(*save_));
    world_->AddSystem(std::make_unique<engine::Localization>(content::ContentDirectory() / "loc"));
    world_->AddSystem(std::make_unique<engine::LocalAdService>());
    // Registered before LoadScene, which finds the base scene by name.
    content::RegisterScenes(world_->registry());
    world_->LoadScene(content::kBaseScene);
}

Session::~Session() { Close(); }

void Session::Close() {
    // A second call does nothing, so the destructor may follow an explicit Close.
    if (!world_) return;
    Quit();
    world_.reset();
    // Closing the scenes may still write (a settings panel saves when it closes).
    if (save_->IsDirty()) save_->Flush();
    engine::SaveStore::SetCurrent(nullptr);
}

std::string Session::UnsavedReason() const {
    // While the world is open, unsaved changes are no failure yet, as Close still flushes them.
    if (world_ || !save_->IsDirty()) return {};
    const std::string& reason = save_->LastWriteError();
    return reason.empty() ? "the save file was not written" : reason;
}

void Session::Frames(int count) {
    // The quit request is checked before each frame, so a quit during a frame lets that frame and
    // its observer finish but starts no other.
    for (int i = 0; i < count && !world_->quitRequested(); ++i) {
        anyFrameRun_ = true;
        world_->Step(frameTime());
        if (frameObserver_) frameObserver_();
    }
}

// Steps through Frames, so the observer sees these frames too. The limit is counted in frames: 10
// seconds at 60 a second is 600.
void Session::FinishStartUp() {
    if (anyFrameRun_) return;
    auto done = [this] {
        const engine::Scene* active = world_->GetActiveScene();
        const game::GameManager* gm = game::GameManager::Instance.Get();
        return gm != nullptr && !gm->IsSwitchingScene() && active != nullptr && active->name() != content::kBaseScene;
    };
    constexpr int kLongestStartUpSeconds = 10;
    for (int i = 0; i < kLongestStartUpSeconds * fps_ && !done() && !world_->quitRequested(); ++i) Frames(1);
    anyFrameRun_ = true;  // the game's own flow from here on, whatever came of it
}

void Session::Quit() {
    if (world_) world_->Quit();
}

}  // namespace app
