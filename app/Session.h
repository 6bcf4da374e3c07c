#pragma once
// One run of the game: a world with the content's scenes, the save file and the
// base scene loaded, stepped a frame at a time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace engine {
class SaveStore;
}

namespace app {

struct SessionOptions {
    std::filesystem::path saveDirectory;
    std::uint64_t seed = 0;
    int fps = 60;
};

class Session {
public:
    explicit Session(const SessionOptions& options);
    ~Session();

    engine::World& world() { return *world_; }
    const engine::SaveStore& save() const { return *save_; }
    float frameTime() const { return 1.0f / static_cast<float>(fps_); }
    void Frames(int count);
    // Before the first frame: runs the game's start-up to its end (the first scene after the
    // base scene active, no switch running), a few seconds at most, so a script that begins with
    // an action acts once the menu is up, as a player's first touch would. Once a frame has run,
    // the script has taken the time in hand (it may act during the start-up) and this does nothing.
    void FinishStartUp();
    // Called after every frame from now on (the demo's narrator watches this way).
    void OnEachFrame(std::function<void()> observer) { frameObserver_ = std::move(observer); }
    void Quit();
    // Quits, closes the scenes and writes what is left to save; the world is gone after.
    void Close();
    // After Close: why the progress of this run could not be written, empty when it was.
    std::string UnsavedReason() const;

private:
    std::unique_ptr<engine::SaveStore> save_;
    std::unique_ptr<engine::World> world_;
    int fps_;
    bool anyFrameRun_ = false;
    std::function<void()> frameObserver_;
};

}  // namespace app
