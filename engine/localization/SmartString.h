#pragma once
// Smart strings: table texts with placeholders filled from arguments.
//
//   "{0}", "{1:N0}", "{0,6:F1}"     positional arguments, numbers in engine::Format rules
//   "{0.reqString}", "{0.n:N0}"     a named member of an object argument
//   "{reqString}"                   a named member of the first argument
//   "{{" and "}}"                   a brace
//
// A placeholder that names no argument or no member stays in the output as written, and
// one warning is logged per pattern, so a text shown every frame reports its fault once.
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// A value a placeholder can show: an integer, a real or a text.
using SmartValue = std::variant<std::int64_t, double, std::string>;

// Named members given as a table.
using SmartMembers = std::map<std::string, SmartValue, std::less<>>;
// Named members read when the text is built (fields of a live component, for instance);
// none for a name it does not know.
using SmartMemberLookup = std::function<std::optional<SmartValue>(std::string_view member)>;

class SmartArg {
public:
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    SmartArg(T v) : value_(SmartValue(static_cast<std::int64_t>(v))) {}  // NOLINT: implicit on purpose
    SmartArg(float v) : value_(SmartValue(static_cast<double>(v))) {}    // NOLINT
    SmartArg(double v) : value_(SmartValue(v)) {}                        // NOLINT
    SmartArg(const char* v) : value_(SmartValue(std::string(v != nullptr ? v : ""))) {}  // NOLINT
    SmartArg(std::string v) : value_(SmartValue(std::move(v))) {}        // NOLINT
    SmartArg(std::string_view v) : value_(SmartValue(std::string(v))) {}  // NOLINT
    SmartArg(SmartValue v) : value_(std::move(v)) {}                      // NOLINT
    SmartArg(SmartMembers members) : value_(std::move(members)) {}        // NOLINT
    SmartArg(SmartMemberLookup lookup) : value_(std::move(lookup)) {}     // NOLINT
    template <typename F>
        requires(std::is_invocable_r_v<std::optional<SmartValue>, F&, std::string_view> &&
                 !std::same_as<std::decay_t<F>, SmartMemberLookup>)
    SmartArg(F lookup) : value_(SmartMemberLookup(std::move(lookup))) {}  // NOLINT

    // The argument itself, when it is a number or a text.
    std::optional<SmartValue> Scalar() const;
    // A named member, when the argument is an object that has it.
    std::optional<SmartValue> Member(std::string_view name) const;

private:
    std::variant<SmartValue, SmartMembers, SmartMemberLookup> value_;
};

using SmartArgs = std::vector<SmartArg>;

std::string FormatSmart(std::string_view pattern, std::span<const SmartArg> args);

// Forgets which patterns were already reported, so tests see each warning again.
void ResetSmartStringWarnings();

}  // namespace engine
