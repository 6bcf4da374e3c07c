#pragma once
// Writes the save file once at the end of every frame that changed it, and on quit.
#include "engine/core/World.h"
#include "engine/save/SaveStore.h"

namespace engine {

class SaveFlushSystem : public WorldSystem {
public:
    explicit SaveFlushSystem(SaveStore& store) : store_(store) {}
    void EndOfFrame() override {
        if (store_.IsDirty()) store_.Flush();
    }
    void OnQuit() override { EndOfFrame(); }

private:
    SaveStore& store_;
};

}  // namespace engine
