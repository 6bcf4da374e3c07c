#pragma once
// The demo game's content: its records, texts, scenes and the scripted route of `duskfall demo`.
#include <filesystem>
#include <string>

namespace engine {
class SceneRegistry;
}

namespace content {

inline constexpr const char* kBaseScene = "Base Scene";

// The folder with records/ and loc/ (DUSKFALL_CONTENT_DIR overrides the built-in path).
std::filesystem::path ContentDirectory();
// Loads the records into the process-wide database; returns false when none could be read.
bool LoadRecords();
// The scenes, and the animator controllers and collision layers their objects use.
void RegisterScenes(engine::SceneRegistry& registry);
void RegisterAnimatorControllers();
// Names the layers in the current world's table.
void RegisterLayers();
// The route of `duskfall demo`: one command a line, in the language of `duskfall play`, read
// once from DemoScriptPath(); empty (with a log line) when it cannot be read.
const std::string& DemoScript();
std::filesystem::path DemoScriptPath();

}  // namespace content
