/*
 * Looks up an object by name in the current world; the callback returns false to end the walk at
 * the first match.
 */
#include "app/SceneQueries.h"

namespace app {

engine::GameObject* FindActiveObject(const std::string& name) {
    engine::GameObject* found = nullptr;
    engine::World::Current().ForEachObject(false, [&](engine::GameObject& go) {
        if (go.name != name) return true;
        found = &go;
        return false;
    });
    return found;
}

}  // namespace app
