#pragma once
// The names of a world's 32 layers. Layer 0 is "Default" and 2 is "Ignore Raycast"; content
// names the rest.
#include <array>
#include <string>
#include <string_view>

#include "engine/physics/LayerMask.h"

namespace engine {

class LayerTable {
public:
    LayerTable();

    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    bool SetName(int layer, std::string name);

private:
    std::array<std::string, LayerMask::kLayerCount> names_;
};

}  // namespace engine
