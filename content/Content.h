#pragma once
// The demo game's content: its scenes and the scripted route of `duskfall demo`.
#include <string>

namespace engine {
class SceneRegistry;
}

namespace content {

inline constexpr const char* kBaseScene = "Base";

void RegisterScenes(engine::SceneRegistry& registry);
// One command a line, in the language of `duskfall play`.
const std::string& DemoScript();

}  // namespace content
