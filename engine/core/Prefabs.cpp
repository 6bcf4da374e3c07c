#include "engine/core/Prefabs.h"

#include <map>
#include <memory>
#include <string>

#include "engine/support/Log.h"

namespace engine {
namespace {

// Entries are never removed, so a pointer handed out stays valid for the run.
std::map<std::string, std::unique_ptr<Prefab>, std::less<>>& Table() {
    static std::map<std::string, std::unique_ptr<Prefab>, std::less<>> table;
    return table;
}

}  // namespace

void Prefabs::Register(Prefab prefab) {
    if (prefab.name.empty() || !prefab) {
        Log::Warning("Prefabs: a template without a name or a factory is not stored");
        return;
    }
    auto& slot = Table()[prefab.name];
    if (slot) *slot = std::move(prefab);
    else slot = std::make_unique<Prefab>(std::move(prefab));
}

const Prefab* Prefabs::Find(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.get();
}

}  // namespace engine
