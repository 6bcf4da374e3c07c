#pragma once
// One run of the game: a world with the content's scenes, the save file and the
// base scene loaded, stepped a frame at a time.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/save/SaveStore.h"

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
    float frameTime() const { return 1.0f / static_cast<float>(fps_); }
    void Frames(int count);
    void Quit();

private:
    std::unique_ptr<engine::SaveStore> save_;
    std::unique_ptr<engine::World> world_;
    int fps_;
};

}  // namespace app
