#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/support/Log.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) { return PhysicsSystem::Current().layers().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return PhysicsSystem::Current().layers().LayerToName(layer); }

bool LayerMask::SetLayerName(int layer, std::string name) {
    return PhysicsSystem::Current().layers().SetName(layer, std::move(name));
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    const LayerTable& table = PhysicsSystem::Current().layers();
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = table.NameToLayer(name);
        if (layer < 0) {
            Log::Warning("no layer is named \"" + std::string(name) + "\"; the mask leaves it out");
            continue;
        }
        mask.value |= 1u << layer;
    }
    return mask;
}

LayerMask LayerMask::GetMask(const std::vector<std::string>& names) {
    LayerMask mask;
    for (const std::string& name : names) mask = mask | GetMask({std::string_view(name)});
    return mask;
}

}  // namespace engine
