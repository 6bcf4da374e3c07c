/*
 * Passes scene calls straight to the current world and holds no state; loads and unloads return a
 * shared operation that the caller can watch.
 */
#pragma once
// Scene loading for game code; reaches the current world.
#include <string>

#include "engine/core/World.h"

namespace engine {

class SceneManager {
public:
    static SceneOp LoadSceneAsync(const std::string& name) { return World::Current().LoadSceneAsync(name); }
    static SceneOp UnloadSceneAsync(const std::string& name) { return World::Current().UnloadSceneAsync(name); }
    // Single mode: every scene but the persistent one closes.
    static SceneOp LoadScene(int buildIndex) { return World::Current().LoadScene(buildIndex); }
    static SceneOp LoadScene(const std::string& name) { return World::Current().LoadScene(name); }
    static bool SetActiveScene(Scene* scene) { return World::Current().SetActiveScene(scene); }
    static Scene* GetActiveScene() { return World::Current().GetActiveScene(); }
    static Scene* GetSceneByName(const std::string& name) { return World::Current().GetSceneByName(name); }
    static int sceneCount() { return static_cast<int>(World::Current().LoadedScenes().size()); }
    // The index is a place in the world's list of loaded scenes, from 0 to sceneCount() - 1, not
    // the build index that LoadScene takes. Outside that range the result is null.
    static Scene* GetSceneAt(int index) {
        const auto& s = World::Current().LoadedScenes();
        return index >= 0 && index < static_cast<int>(s.size()) ? s[static_cast<size_t>(index)] : nullptr;
    }
};

}  // namespace engine
