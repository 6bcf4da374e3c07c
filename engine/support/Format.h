#pragma once
// Composite format strings as the game writes them: "{0} of {1}", "{0:N0}", "{0,-8:F1}".
// Always the invariant culture: ',' groups thousands, '.' marks decimals.
//
//   {index[,alignment][:format]}   "{{" and "}}" write a brace.
//   alignment: pad with spaces to that width, right-aligned; negative = left-aligned.
//   format (numbers only; texts and bools ignore it):
//     N<n>  grouped, n decimals (default 2)        12345 N0 -> "12,345"
//     F<n>  fixed, n decimals (default 2)          3.14159 F1 -> "3.1"
//     D<n>  integers only, zero padded to n digits -5 D2 -> "-05"
//     P<n>  value * 100, n decimals, then " %"     0.5 P0 -> "50 %"
//     G     the default form; G<n> keeps n significant digits
//     custom patterns of '0', '#', '.', ',', '%', ';' sections, quoted or \escaped literals:
//           "00", "0.0", "#,##0", "#" (0 with "#" gives the empty text)
//   no format: integers as they are, floats and doubles in their shortest round-trip form
//   (1.5f -> "1.5", 2.0 -> "2"), in exponent form past 15 integer digits (7 for floats) or below
//   0.0001 ("1E+20", "1E-05"); bools "True"/"False"; NaN "NaN", infinities "Infinity"/"-Infinity".
//
// Rounding is half away from zero on the value's shortest round-trip digits, so a value that
// reads as a tie rounds up in magnitude: 2.5 F0 -> "3", 0.125 F2 -> "0.13", 0.145 F2 -> "0.15".
// A result that rounds to zero carries no minus sign (-0.001 F2 -> "0.00").
//
// Bad input never throws: a malformed placeholder, an index without an argument or an unknown
// format stays in the output as written, and one warning is logged per pattern.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One argument; texts are borrowed for the duration of the call.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Char, Text };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) {
        if constexpr (std::signed_integral<T>) {
            kind_ = Kind::Signed;
            signed_ = v;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = v;
        }
    }
    FormatArg(bool v) : kind_(Kind::Bool), bool_(v) {}
    FormatArg(char v) : kind_(Kind::Char), char_(v) {}
    FormatArg(float v) : kind_(Kind::Float), double_(v) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(long double v) : kind_(Kind::Double), double_(static_cast<double>(v)) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v != nullptr ? std::string_view(v) : std::string_view()) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    // Any other pointer would silently turn into a bool.
    template <typename T>
    FormatArg(const T*) = delete;

    Kind kind() const { return kind_; }
    std::int64_t AsSigned() const { return signed_; }
    std::uint64_t AsUnsigned() const { return unsigned_; }
    double AsDouble() const { return double_; }
    bool AsBool() const { return bool_; }
    char AsChar() const { return char_; }
    std::string_view AsText() const { return text_; }

private:
    Kind kind_ = Kind::Text;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double double_ = 0.0;
    bool bool_ = false;
    char char_ = 0;
    std::string_view text_;
};

// Appends the composite format of the arguments to out.
void AppendFormat(std::string& out, std::string_view pattern, std::span<const FormatArg> args);

inline std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    AppendFormat(out, pattern, args);
    return out;
}

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

// One value with a format, as in value.ToString("N0"). An unknown format logs once and gives
// the value's default form.
std::string FormatValue(const FormatArg& value, std::string_view format = {});

// Forgets which patterns were already reported, so tests see each warning again.
void ResetFormatWarnings();

}  // namespace engine
