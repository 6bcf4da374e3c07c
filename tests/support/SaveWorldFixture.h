#pragma once
// A world whose save file lives in a fresh directory and is written at the end of every
// frame that changed it. Relaunch closes the world and reads the file again, as a new
// start of the game would; fixtures put their own set-up in PrepareWorld.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/save/SaveStore.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace testing_support {

class SaveWorldFixture : public WorldFixture {
protected:
    explicit SaveWorldFixture(const std::string& label);
    ~SaveWorldFixture() override;

    // What a new world needs besides the save file; runs again after every Relaunch.
    virtual void PrepareWorld() {}
    void Relaunch();

    engine::SaveStore& store() { return *store_; }
    const std::filesystem::path& saveDirectory() const { return dir_; }
    // A second store over the same directory: what the file on disk holds.
    std::unique_ptr<engine::SaveStore> ReadBack() const;

private:
    TempDir folder_;

protected:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SaveStore> store_;

private:
    void OpenStore();
};

}  // namespace testing_support
