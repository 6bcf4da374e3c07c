/*
 * Converts ranges, colours and localized texts between JSON and their structs. Each reader checks
 * the whole shape before it assigns, so a value of the wrong shape throws through ThrowType and
 * leaves the target as it was. Colours go through Color32::Parse and ToHex, so both directions
 * share one text form.
 */
#include "game/core/records/RecordValues.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "game/core/records/LocText.h"

namespace game {
namespace {

// Takes either letter case, and -1 marks a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs two characters already checked as hex digits, since a -1 from HexDigit would blend into
// the sum. "A0" gives 10 * 16 + 0 = 160.
std::uint8_t HexByte(std::string_view two) {
    return static_cast<std::uint8_t>(HexDigit(two[0]) * 16 + HexDigit(two[1]));
}

// 302 is the id nlohmann gives its own wrong-type errors, so a handler for those sees these too.
[[noreturn]] void ThrowType(const std::string& what, const nlohmann::json& j) {
    throw nlohmann::json::type_error::create(302, "expected " + what + ", got " + std::string(j.type_name()), &j);
}

}  // namespace

std::string Color32::ToHex() const {
    // Holds "#", eight digits and the closing zero: ten characters exactly.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", r, g, b, a);
    return text;
}

std::optional<Color32> Color32::Parse(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Every digit is checked before the first HexByte call, which cannot report a bad one itself.
    for (char c : text.substr(1))
        if (HexDigit(c) < 0) return std::nullopt;
    Color32 colour;
    colour.r = HexByte(text.substr(1, 2));
    colour.g = HexByte(text.substr(3, 2));
    colour.b = HexByte(text.substr(5, 2));
    // "#FF8000" has no alpha pair, so it reads as 255, 128, 0 with alpha 255.
    colour.a = text.size() == 9 ? HexByte(text.substr(7, 2)) : std::uint8_t{255};
    return colour;
}

void from_json(const nlohmann::json& j, FloatRange& range) {
    // The ends are taken in the order written and are not sorted: [5, 2] gives min 5 and max 2.
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        range.min = j[0].get<float>();
        range.max = j[1].get<float>();
        return;
    }
    // With the size fixed at two, an extra key is refused. contains has to come before j["min"],
    // because operator[] on a const json must not be given a missing key.
    if (j.is_object() && j.size() == 2 && j.contains("min") && j.contains("max") && j["min"].is_number() &&
        j["max"].is_number()) {
        range.min = j["min"].get<float>();
        range.max = j["max"].get<float>();
        return;
    }
    ThrowType("a range [min, max]", j);
}

void to_json(nlohmann::json& j, const FloatRange& range) { j = nlohmann::json::array({range.min, range.max}); }

void from_json(const nlohmann::json& j, Color32& colour) {
    // A string that does not parse falls through to the same throw as a value that is no string.
    if (j.is_string())
        if (auto parsed = Color32::Parse(j.get_ref<const std::string&>())) {
            colour = *parsed;
            return;
        }
    ThrowType("a colour \"#RRGGBBAA\"", j);
}

void to_json(nlohmann::json& j, const Color32& colour) { j = colour.ToHex(); }

void from_json(const nlohmann::json& j, LocText& text) {
    if (!j.is_object()) ThrowType("a localized text {\"table\", \"key\"}", j);
    // An unknown key throws, so a misspelt name is reported instead of being ignored.
    for (const auto& [name, value] : j.items()) {
        if (name != "table" && name != "key") ThrowType("a localized text {\"table\", \"key\"}", j);
        if (!value.is_string()) ThrowType("a text in \"" + name + "\"", value);
    }
    // Either key may be absent and then becomes an empty string, so {} clears both.
    text.table = j.value("table", std::string{});
    text.key = j.value("key", std::string{});
}

void to_json(nlohmann::json& j, const LocText& text) { j = nlohmann::json{{"table", text.table}, {"key", text.key}}; }

}  // namespace game
