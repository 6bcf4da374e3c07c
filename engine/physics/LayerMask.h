#pragma once
// Layers: 32 per world, named in one table (see LayerTable). Every object sits on one layer;
// queries take a mask of the layers they look at.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kDefault = 0;        // "Default"
    static constexpr int kIgnoreRaycast = 2;  // "Ignore Raycast": left out of the default query mask

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}  // NOLINT: a mask is its bits

    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
    static constexpr LayerMask Of(int layer) { return IsLayer(layer) ? LayerMask(1u << layer) : LayerMask(); }
    constexpr bool Contains(int layer) const { return IsLayer(layer) && (value & (1u << layer)) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
    constexpr bool operator==(const LayerMask&) const = default;

    // The current world's table. NameToLayer gives -1 for a name no layer has; LayerToName
    // gives "" for an unnamed or out-of-range layer.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Content names the layers it uses (all but 0 and 2, which are fixed). False, with a log line,
    // for a bad layer, an empty name or a name another layer already has.
    static bool SetLayerName(int layer, std::string name);

    // The mask of the named layers; an unknown name is logged and adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask GetMask(const std::vector<std::string>& names);
    template <typename... Names>
        requires(sizeof...(Names) > 0 && (std::convertible_to<const Names&, std::string_view> && ...))
    static LayerMask GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

inline constexpr LayerMask kAllLayers{~0u};
// What a query looks at unless told otherwise: every layer but "Ignore Raycast".
inline constexpr LayerMask kDefaultQueryLayers{~(1u << LayerMask::kIgnoreRaycast)};

}  // namespace engine
