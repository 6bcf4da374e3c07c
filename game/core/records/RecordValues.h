#pragma once
// Small value types of record fields: a float range and a 32-bit colour.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace game {

// Both ends are designer data; which end is included is the reader's rule.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    friend bool operator==(const FloatRange&, const FloatRange&) = default;
};

// Written in data as "#RRGGBBAA" or "#RRGGBB" (opaque).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // Channels 0..1, for UI colours.
    glm::vec4 ToVec4() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    // "#RRGGBBAA", upper case.
    std::string ToHex() const;
    // None for anything but "#" and six or eight hex digits.
    static std::optional<Color32> Parse(std::string_view text);

    friend bool operator==(const Color32&, const Color32&) = default;
};

// [min, max] or {"min": .., "max": ..}; anything else throws nlohmann's type_error.
void from_json(const nlohmann::json& j, FloatRange& range);
void to_json(nlohmann::json& j, const FloatRange& range);
// A colour text; anything else throws nlohmann's type_error.
void from_json(const nlohmann::json& j, Color32& colour);
void to_json(nlohmann::json& j, const Color32& colour);

}  // namespace game
