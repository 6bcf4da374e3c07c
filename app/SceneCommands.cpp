/*
 * Script commands that print what is loaded: Scenes writes the loaded scenes on one line, and
 * Objects walks one scene's roots and writes a path for each active object. Both only read the
 * world and write to the context's stream.
 */
#include <ostream>

#include "app/CommandHandlers.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace app::commands {
namespace {

// Parents come before their children. An inactive object ends its branch, since nothing below it
// can be active in the hierarchy.
void PrintTree(std::ostream& out, engine::GameObject& go) {
    if (!go.activeInHierarchy()) return;
    out << go.Path() << '\n';
    for (engine::Transform* child : go.transform().children()) PrintTree(out, child->gameObject());
}

}  // namespace

std::string Scenes(const CommandLine& line, CommandContext& ctx) {
    if (line.words.size() != 1) return "scenes takes no arguments";
    engine::World& world = ctx.session.world();
    std::string listed;
    for (engine::Scene* s : world.LoadedScenes()) {
        if (!listed.empty()) listed += ", ";
        listed += s->name() + (s == world.GetActiveScene() ? " (active)" : "");
    }
    ctx.out << "scenes: " << listed << '\n';
    return {};
}

std::string Objects(const CommandLine& line, CommandContext& ctx) {
    engine::World& world = ctx.session.world();
    const std::string& name = line.rest;
    engine::Scene* scene = name.empty() ? world.GetActiveScene() : world.GetSceneByName(name);
    // The persistent scene is taken from the world directly, whatever the lookup by name gave.
    if (name == engine::World::kPersistentSceneName) scene = &world.persistentScene();
    if (scene == nullptr) return name.empty() ? "no active scene" : "no loaded scene named \"" + name + "\"";
    for (engine::GameObject* root : scene->GetRootGameObjects()) PrintTree(ctx.out, *root);
    return {};
}

}  // namespace app::commands
