/*
 * Stores scene builders in a flat list searched from the front by name or build index.
 */
#include "engine/core/SceneRegistry.h"

namespace engine {

void SceneRegistry::Register(std::string name, int buildIndex, Builder build) {
    for (Entry& e : entries_)
        if (e.name == name) {
            // Replaced in place, so the entry keeps its position, which decides FindByIndex when
            // two names share a build index.
            e.buildIndex = buildIndex;
            e.build = std::move(build);
            return;
        }
    entries_.push_back(Entry{std::move(name), buildIndex, std::move(build)});
}

const SceneRegistry::Entry* SceneRegistry::Find(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::FindByIndex(int buildIndex) const {
    for (const Entry& e : entries_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

}  // namespace engine
