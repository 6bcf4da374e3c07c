#include "engine/physics/LayerTable.h"

#include "engine/support/Log.h"

namespace engine {
namespace {
const std::string kNoName;
}

LayerTable::LayerTable() {
    names_[LayerMask::kDefault] = "Default";
    names_[LayerMask::kIgnoreRaycast] = "Ignore Raycast";
}

int LayerTable::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < LayerMask::kLayerCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
    return LayerMask::IsLayer(layer) ? names_[static_cast<std::size_t>(layer)] : kNoName;
}

bool LayerTable::SetName(int layer, std::string name) {
    if (!LayerMask::IsLayer(layer)) {
        Log::Warning("layer " + std::to_string(layer) + " does not exist (0 to 31); \"" + name + "\" was not named");
        return false;
    }
    if (layer == LayerMask::kDefault || layer == LayerMask::kIgnoreRaycast) {
        Log::Warning("layer " + std::to_string(layer) + " is \"" + names_[static_cast<std::size_t>(layer)] +
                     "\" and keeps that name");
        return false;
    }
    if (name.empty()) {
        Log::Warning("layer " + std::to_string(layer) + " needs a name that is not empty");
        return false;
    }
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Log::Warning("layer name \"" + name + "\" is already layer " + std::to_string(existing));
        return false;
    }
    names_[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

}  // namespace engine
