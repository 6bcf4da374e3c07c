/*
 * Writes numbers, texts, characters and bools into strings, by composite patterns such as
 * "{0,8:N2}" or by a single format. AppendFormat copies the literal text, parses each placeholder,
 * lets AppendArg write the argument and then pads what was added. Apart from plain integers and
 * non-finite values, numbers become a Decimal first, so rounding and layout work on decimal digits
 * and not on binary fractions. A faulty placeholder stays in the output as written, and the fault
 * is logged through a set of reported patterns shared behind a mutex.
 */
#include "engine/support/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <mutex>
#include <string>
#include <unordered_set>

#include "engine/support/Log.h"

namespace engine {
namespace {

// These three limits are tested after each parsed digit, which also keeps the running values far
// from overflow however long the digit run is.
constexpr int kMaxPrecision = 99;
constexpr int kMaxWidth = 10000;
constexpr std::size_t kMaxIndex = 1000000;
constexpr std::size_t kMaxReportedPatterns = 512;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// ---- warnings -------------------------------------------------------------------------------

struct Reported {
    std::mutex mutex;
    std::unordered_set<std::string> keys;
    bool full = false;
};

Reported& ReportedKeys() {
    static Reported reported;
    return reported;
}

// Text shown every frame would otherwise fill the log with the same line.
void WarnOnce(std::string key, const std::string& message) {
    auto& r = ReportedKeys();
    const std::lock_guard lock(r.mutex);
    if (r.full) return;
    // Bounds the set when patterns are built at run time and keep differing. The closing notice is
    // logged once, then full silences everything until ResetFormatWarnings.
    if (r.keys.size() >= kMaxReportedPatterns) {
        r.full = true;
        Log::Warning("Format: too many faulty patterns, further ones are not reported");
        return;
    }
    if (!r.keys.insert(std::move(key)).second) return;
    Log::Warning(message);
}

std::string Quoted(std::string_view text) {
    std::string q;
    q.reserve(text.size() + 2);
    q += '"';
    q += text;
    q += '"';
    return q;
}

// ---- decimal digits -------------------------------------------------------------------------

// A finite number as its decimal digits: value = 0.d1 d2 d3 ... x 10^scale.
struct Decimal {
    std::array<char, 32> digits{};  // '0'..'9', no leading or trailing zeros
    int count = 0;                  // 0 means the value is zero
    // Counts the digits before the point, and goes negative for leading zeros after it: 12.5 is
    // digits 125 with scale 2, 0.05 is digit 5 with scale -1.
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    // Positions outside the stored digits read as '0', so writers can run past either end to get
    // the zeros that Normalise dropped or that precede the first digit.
    char At(int i) const { return i >= 0 && i < count ? digits[static_cast<std::size_t>(i)] : '0'; }
};

// Dropping trailing zeros leaves the value unchanged because scale is measured from the first
// digit. Whatever changes the digits must end here, since IsZero relies on zero having count 0.
void Normalise(Decimal& d) {
    while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
    if (d.count == 0) {
        d.scale = 0;
        d.negative = false;  // a value that rounds to zero is written without a sign
    }
}

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
    Decimal d;
    const auto [end, ec] = std::to_chars(d.digits.data(), d.digits.data() + d.digits.size(), magnitude);
    (void)ec;  // 20 digits always fit
    d.count = static_cast<int>(end - d.digits.data());
    // Taken before Normalise trims the digits: 1200 ends as digits 12 with scale 4. A magnitude of
    // 0 yields the single digit 0, which is trimmed to count 0.
    d.scale = d.count;
    d.negative = negative;
    Normalise(d);
    return d;
}

// Shortest round-trip digits of the value in its own type.
Decimal FromFloating(double value, bool asFloat) {
    char buf[64];
    // A float must be printed as a float: 0.1f gives the digit 1 here, while the same value
    // printed as a double would give 0.10000000149011612.
    const auto result = asFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value),
                                                std::chars_format::scientific)
                                : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    Decimal d;
    const char* p = buf;
    if (p < result.ptr && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < result.ptr && *p != 'e'; ++p)
        if (IsDigit(*p) && d.count < static_cast<int>(d.digits.size())) d.digits[static_cast<std::size_t>(d.count++)] = *p;
    int exponent = 0;
    if (p < result.ptr) {
        ++p;  // 'e'
        if (p < result.ptr && *p == '+') ++p;
        std::from_chars(p, result.ptr, exponent);
    }
    // Scientific form has one digit before its point, hence the extra one: 12.5 prints as 1.25e+01
    // and becomes digits 125 with scale 2.
    d.scale = exponent + 1;
    Normalise(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundAt(Decimal& d, int keep) {
    if (keep >= d.count) return;
    // The cut lies before the first digit's place, so the value is below half a unit and vanishes.
    // 0.0004 at two decimals has scale -3 and keep -1.
    if (keep < 0) {
        d.count = 0;
        Normalise(d);
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.count = keep;
    if (up) {
        // Nines that overflow turn into zeros and are simply cut off while the carry moves left.
        // If it passes the first digit the number grows by one place: 9.996 kept to 3 digits
        // becomes digit 1 with scale 2, which is 10.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') --i;
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.scale;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
            d.count = i + 1;
        }
    }
    Normalise(d);
}

void AppendIntegerPart(std::string& out, const Decimal& d, bool grouped) {
    if (d.scale <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < d.scale; ++i) {
        out += d.At(i);
        // Digits still to come before the point. For 1234567 the commas fall where 6 and 3 are
        // left, giving 1,234,567.
        const int left = d.scale - 1 - i;
        if (grouped && left > 0 && left % 3 == 0) out += ',';
    }
}

void AppendFraction(std::string& out, const Decimal& d, int decimals) {
    if (decimals <= 0) return;
    out += '.';
    // A negative scale starts before the stored digits, where At supplies zeros: 0.05 with two
    // decimals reads positions -1 and 0 and gives ".05".
    for (int k = 0; k < decimals; ++k) out += d.At(d.scale + k);
}

void AppendExponent(std::string& out, int exponent, char letter) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits, as in E+05.
    if (magnitude < 10) out += '0';
    char buf[8];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    out.append(buf, r.ptr);
}

// Plain digits while the integer part has at most maxDigits digits and the value is at least 0.0001.
void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char exponentLetter) {
    if (d.IsZero()) {
        out += '0';
        return;
    }
    if (d.negative) out += '-';
    const auto digit = [&](int i) { return d.digits[static_cast<std::size_t>(i)]; };
    // A scale of -3 is the last plain one: 0.0001 is written out, while 0.00001 has scale -4 and
    // becomes 1E-05.
    if (d.scale > maxDigits || d.scale < -3) {
        out += digit(0);
        if (d.count > 1) {
            out += '.';
            for (int i = 1; i < d.count; ++i) out += digit(i);
        }
        AppendExponent(out, d.scale - 1, exponentLetter);
    } else if (d.scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.scale), '0');
        for (int i = 0; i < d.count; ++i) out += digit(i);
    } else {
        for (int i = 0; i < d.scale; ++i) out += d.At(i);
        if (d.count > d.scale) {
            out += '.';
            for (int i = d.scale; i < d.count; ++i) out += digit(i);
        }
    }
}

// ---- custom patterns ("#,##0.00", "0%", "0;(0);zero") ----------------------------------------

// Where a quoted literal that opens at `open` ends (its closing quote, or the end).
std::size_t QuoteEnd(std::string_view s, std::size_t open) {
    // For an unclosed quote the result is the size of the text, which ends the callers' loops and
    // makes the rest of the pattern literal.
    const std::size_t close = s.find(s[open], open + 1);
    return close == std::string_view::npos ? s.size() : close;
}

struct Sections {
    std::array<std::string_view, 3> text;
    int count = 0;

    // An absent or empty section falls back to the first.
    int Find(int wanted) const {
        // The sections stand for positive, negative and zero values, in that order. With "0;(0)" a
        // zero finds no third section and uses the first.
        return wanted < count && !text[static_cast<std::size_t>(wanted)].empty() ? wanted : 0;
    }
};

Sections SplitSections(std::string_view f) {
    Sections s;
    std::size_t start = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        // Escaped and quoted characters are stepped over, so a ';' inside them does not split the
        // pattern.
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            i = QuoteEnd(f, i);
        } else if (c == ';') {
            s.text[static_cast<std::size_t>(s.count++)] = f.substr(start, i - start);
            start = i + 1;
            // The array is full, so anything after a third ';' is dropped. Reaching the end of the
            // loop means at most two sections are stored, which leaves room for the last one.
            if (s.count == 3) return s;
        }
    }
    s.text[static_cast<std::size_t>(s.count++)] = f.substr(start);
    return s;
}

// What Analyse learns about one section. "#,##0.00" gives digitCount 6, decimalPos 4, firstZero 3,
// lastZero 6 and grouped.
struct Layout {
    int digitCount = 0;       // '0' and '#' on both sides of the point
    int decimalPos = -1;      // placeholders before the point
    int firstZero = INT_MAX;  // index of the first '0'
    int lastZero = 0;         // index after the last '0'
    bool grouped = false;
    int scaleAdjust = 0;  // powers of ten: +2 per '%', -3 per ',' right before the point
};

// False for what this formatter does not write (exponent patterns such as "0.0E+0").
bool Analyse(std::string_view s, Layout& l) {
    int thousandPos = -1;
    int thousandCount = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        switch (s[i]) {
            case '#':
                ++l.digitCount;
                break;
            case '0':
                if (l.firstZero == INT_MAX) l.firstZero = l.digitCount;
                ++l.digitCount;
                l.lastZero = l.digitCount;
                break;
            case '.':
                if (l.decimalPos < 0) l.decimalPos = l.digitCount;
                break;
            case ',':
                // A comma counts only after a placeholder and before the point. Its meaning
                // depends on what follows: another placeholder makes it a grouping comma, the
                // point or the end makes it a division by 1000. So the latest run of commas is
                // held in thousandPos and thousandCount and settled later. "#,##0,," groups and
                // also divides by a million: 1234567890 gives "1,235".
                if (l.digitCount > 0 && l.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == l.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        l.grouped = true;
                    }
                    thousandPos = l.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                l.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                i = QuoteEnd(s, i);
                break;
            case '\\':
                ++i;
                break;
            case 'E':
            case 'e':
                // An 'e' counts as an exponent only when a '0' follows, with or without a sign
                // between; otherwise it is an ordinary literal letter.
                if ((i + 1 < s.size() && s[i + 1] == '0') ||
                    (i + 2 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-') && s[i + 2] == '0'))
                    return false;
                break;
            default:
                break;
        }
    }
    if (l.decimalPos < 0) l.decimalPos = l.digitCount;
    if (thousandPos >= 0) {
        if (thousandPos == l.decimalPos)
            l.scaleAdjust -= thousandCount * 3;
        else
            l.grouped = true;
    }
    return true;
}

bool AppendCustom(std::string& out, Decimal d, std::string_view format) {
    const Sections sections = SplitSections(format);
    // The section is chosen from the value before scaling and rounding, so the loop below may have
    // to choose again.
    int section = sections.Find(d.IsZero() ? 2 : d.negative ? 1 : 0);
    Layout l;
    while (true) {
        l = Layout{};
        if (!Analyse(sections.text[static_cast<std::size_t>(section)], l)) return false;
        if (!d.IsZero()) {
            d.scale += l.scaleAdjust;
            // Keeps the integer digits plus one digit per placeholder after the point. The scaling
            // has to come first: 0.256 with "0%" gets scale 2, keeps 2 digits and gives "26%".
            RoundAt(d, d.scale + l.digitCount - l.decimalPos);
            // Rounded away to nothing: the zero section writes it.
            if (d.IsZero()) {
                const int zero = sections.Find(2);
                if (zero != section) {
                    // The second pass only analyses the new section, because a zero is neither
                    // scaled nor rounded, so the loop ends there. With "0;(0)" the value -0.4
                    // rounds away and is written "0", not "(0)".
                    section = zero;
                    continue;
                }
            }
        }
        break;
    }

    const std::string_view s = sections.text[static_cast<std::size_t>(section)];
    // Positions count down from the point: 1 is the units digit, 0 the point, -1 the first decimal.
    const int firstZero = l.firstZero < l.decimalPos ? l.decimalPos - l.firstZero : 0;
    const int lastZero = l.lastZero > l.decimalPos ? l.decimalPos - l.lastZero : 0;
    // The place of the next digit to write, starting from the wider of the number and the pattern.
    // It drops by one per placeholder or extra digit, even when nothing is written, and both the
    // commas and the forced zeros depend on it.
    int digPos = std::max(d.scale, l.decimalPos);
    int adjust = d.scale - l.decimalPos;  // > 0: digits beyond the placeholders; < 0: placeholders beyond the digits
    int next = 0;
    const auto nextDigit = [&]() -> char { return next < d.count ? d.digits[static_cast<std::size_t>(next)] : '\0'; };
    const auto group = [&]() {
        // Called after a digit is written but before digPos drops, so the comma follows the digit
        // in place 4, 7 and so on.
        if (l.grouped && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
    };

    // Only the first section shows the sign; the others are written for their case.
    if (d.negative && section == 0) out += '-';
    bool pointWritten = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // The integer part is longer than the pattern: the extra digits go before the first placeholder.
            while (adjust > 0) {
                const char digit = nextDigit();
                if (digit != '\0') ++next;
                // Trailing zeros are not stored, so they are supplied here: 1200 with "0" takes 1
                // and 2 from the digits and a zero from this line, and the placeholder itself
                // writes the last zero.
                out += digit != '\0' ? digit : '0';
                group();
                --digPos;
                --adjust;
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char digit = '\0';
                // The pattern is wider than the number here. Zeros start at the first '0' of the
                // pattern: 5 gives "005" with "000" but "5" with "##0", whose '#' placeholders
                // write nothing.
                if (adjust < 0) {
                    ++adjust;
                    if (digPos <= firstZero) digit = '0';
                } else if ((digit = nextDigit()) != '\0') {
                    ++next;
                } else if (digPos > lastZero) {
                    digit = '0';
                }
                if (digit != '\0') {
                    out += digit;
                    group();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || pointWritten) break;
                // The point needs something after it, either a forced zero or a remaining digit. 5
                // with "0.##" is therefore written "5".
                if (lastZero < 0 || (l.decimalPos < l.digitCount && nextDigit() != '\0')) {
                    out += '.';
                    pointWritten = true;
                }
                break;
            case ',':
                break;
            case '\'':
            case '"': {
                const std::size_t end = QuoteEnd(s, i);
                out.append(s.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            case '\\':
                if (i + 1 < s.size()) out += s[++i];
                break;
            default:
                out += c;
                break;
        }
    }
    return true;
}

// ---- numbers --------------------------------------------------------------------------------

// "N2", "d3", "F": one letter, then an optional precision.
bool ParseStandard(std::string_view f, char& letter, int& precision) {
    // A false result makes AppendNumber read the format as a custom pattern, so "N2x" is not an
    // error here.
    if (f.empty() || !IsLetter(f[0])) return false;
    int value = -1;
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (!IsDigit(f[i])) return false;
        // A value of -1 means no precision was given; max turns it into 0 once the first digit
        // arrives.
        value = std::max(value, 0) * 10 + (f[i] - '0');
        if (value > kMaxPrecision) value = kMaxPrecision + 1;  // rejected below; keeps the sum small
    }
    letter = f[0];
    precision = value;
    return true;
}

void AppendInteger(std::string& out, std::uint64_t magnitude, bool negative, int minDigits) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    const auto length = static_cast<int>(r.ptr - buf);
    // The sign comes before the padding and is not counted in minDigits: -42 with D5 gives
    // "-00042".
    if (negative) out += '-';
    if (minDigits > length) out.append(static_cast<std::size_t>(minDigits - length), '0');
    out.append(buf, r.ptr);
}

bool AppendNumber(std::string& out, const FormatArg& arg, std::string_view format) {
    const bool isFloat = arg.kind() == FormatArg::Kind::Float;
    const bool floating = isFloat || arg.kind() == FormatArg::Kind::Double;
    const bool negativeInteger = arg.kind() == FormatArg::Kind::Signed && arg.AsSigned() < 0;
    // Negating in unsigned arithmetic also covers the lowest signed value, whose magnitude does
    // not fit the signed type.
    const std::uint64_t magnitude = arg.kind() == FormatArg::Kind::Signed
                                        ? (negativeInteger ? 0 - static_cast<std::uint64_t>(arg.AsSigned())
                                                           : static_cast<std::uint64_t>(arg.AsSigned()))
                                        : arg.AsUnsigned();

    char letter = 'G';
    int precision = -1;
    const bool standard = format.empty() || ParseStandard(format, letter, precision);
    const char kind = ToUpper(letter);
    // A letter with optional digits is never retried as a custom pattern. An unknown letter such
    // as "X2", too large a precision, or D on a floating value is refused, and the caller decides
    // what to show.
    if (standard) {
        if (kind != 'G' && kind != 'N' && kind != 'F' && kind != 'D' && kind != 'P') return false;
        if (precision > kMaxPrecision) return false;
        if (kind == 'D' && floating) return false;
    }

    // Infinity and NaN have no digits to lay out, so they leave before FromFloating. An accepted
    // format has no effect on them.
    if (floating && !std::isfinite(arg.AsDouble())) {
        if (std::isnan(arg.AsDouble()))
            out += "NaN";
        else
            out += arg.AsDouble() < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    // Plain integers skip the Decimal. G0 is treated like G without a precision.
    if (!floating && standard && (kind == 'D' || (kind == 'G' && precision <= 0))) {
        AppendInteger(out, magnitude, negativeInteger, kind == 'D' ? precision : 0);
        return true;
    }

    Decimal d = floating ? FromFloating(arg.AsDouble(), isFloat) : FromMagnitude(magnitude, negativeInteger);
    if (!standard) return AppendCustom(out, d, format);

    const int decimals = precision < 0 ? 2 : precision;
    switch (kind) {
        case 'G': {
            // Without a precision, numbers of up to 15 integer digits (7 for a float) stay plain,
            // or more when the value has more digits of its own. 1e14 has scale 15 and is written
            // out; 1e15 becomes 1E+15.
            int maxDigits = std::max(d.count, isFloat ? 7 : 15);
            if (precision > 0) {
                // The precision counts significant digits and also limits the plain form: 1234
                // with G3 keeps 123 at scale 4, which exceeds 3, and gives 1.23E+03.
                RoundAt(d, precision);
                maxDigits = precision;
            }
            AppendGeneral(out, d, maxDigits, letter == 'g' ? 'e' : 'E');
            return true;
        }
        case 'P':
            // Multiplies by 100 without touching the digits. Zero keeps scale 0, as Normalise left
            // it.
            if (!d.IsZero()) d.scale += 2;
            [[fallthrough]];
        case 'N':
        case 'F':
            // Rounds the shortest decimal digits, so 2.675 with N2 gives 2.68 although the nearest
            // double lies slightly below 2.675. The sign is looked at only afterwards: -0.001
            // gives "0.00".
            RoundAt(d, d.scale + decimals);
            if (d.negative) out += '-';
            AppendIntegerPart(out, d, kind != 'F');
            AppendFraction(out, d, decimals);
            if (kind == 'P') out += " %";
            return true;
        default:
            return false;
    }
}

// Texts and bools take no format, as in the game's runtime.
bool AppendArg(std::string& out, const FormatArg& arg, std::string_view format) {
    switch (arg.kind()) {
        case FormatArg::Kind::Bool:
            out += arg.AsBool() ? "True" : "False";
            return true;
        case FormatArg::Kind::Char:
            out += arg.AsChar();
            return true;
        case FormatArg::Kind::Text:
            out += arg.AsText();
            return true;
        default:
            return AppendNumber(out, arg, format);
    }
}

// ---- composite patterns ---------------------------------------------------------------------

struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
    std::size_t end = 0;  // one past the closing brace
};

// {index[,alignment][:format]} starting at the '{' at `open`.
bool ParseItem(std::string_view p, std::size_t open, Item& item) {
    const std::size_t n = p.size();
    std::size_t j = open + 1;
    const auto skipSpaces = [&]() {
        while (j < n && p[j] == ' ') ++j;
    };
    if (j >= n || !IsDigit(p[j])) return false;
    for (; j < n && IsDigit(p[j]); ++j) {
        item.index = item.index * 10 + static_cast<std::size_t>(p[j] - '0');
        if (item.index >= kMaxIndex) return false;
    }
    skipSpaces();
    if (j < n && p[j] == ',') {
        ++j;
        skipSpaces();
        const bool left = j < n && p[j] == '-';
        if (left) ++j;
        if (j >= n || !IsDigit(p[j])) return false;
        int width = 0;
        for (; j < n && IsDigit(p[j]); ++j) {
            width = width * 10 + (p[j] - '0');
            if (width > kMaxWidth) return false;
        }
        skipSpaces();
        item.alignment = left ? -width : width;
    }
    if (j < n && p[j] == ':') {
        const std::size_t start = ++j;
        // The format ends at the first '}', even inside quotes, and a '{' in it makes the whole
        // placeholder malformed.
        for (; j < n && p[j] != '}'; ++j)
            if (p[j] == '{') return false;
        item.format = p.substr(start, j - start);
    }
    if (j >= n || p[j] != '}') return false;
    item.end = j + 1;
    return true;
}

// A malformed placeholder runs to its closing brace, but never over the next opening one.
std::size_t MalformedEnd(std::string_view p, std::size_t open) {
    // In "{x {0}" the malformed part is "{x ", so "{0}" is still filled in. The result is past
    // `open` in each case, which keeps AppendFormat's loop moving.
    const std::size_t brace = p.find_first_of("{}", open + 1);
    if (brace == std::string_view::npos) return p.size();
    return p[brace] == '}' ? brace + 1 : brace;
}

// Counts the bytes that are not UTF-8 continuation bytes, so an accented letter stored as two
// bytes takes one column of the alignment.
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

void Align(std::string& out, std::size_t start, int alignment) {
    if (alignment == 0) return;
    const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = CodePoints(std::string_view(out).substr(start));
    // Text that is already wide enough is left whole, never cut. A positive alignment pads on the
    // left, a negative one on the right: "42" becomes "   42" with 5 and "42   " with -5.
    if (length >= width) return;
    if (alignment > 0)
        out.insert(start, width - length, ' ');
    else
        out.append(width - length, ' ');
}

}  // namespace

void AppendFormat(std::string& out, std::string_view pattern, std::span<const FormatArg> args) {
    bool warned = false;
    const auto warn = [&](const std::string& what) {
        // One report per call is enough: WarnOnce is keyed by the whole pattern, so a second
        // message for it would be dropped anyway.
        if (warned) return;
        warned = true;
        WarnOnce(std::string(pattern), "Format: " + what + " in " + Quoted(pattern));
    };

    const std::size_t n = pattern.size();
    out.reserve(out.size() + n + 8 * args.size());
    std::size_t i = 0;
    while (i < n) {
        const std::size_t brace = pattern.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, brace - i));
        i = brace;
        // Doubled braces are tested before placeholders, so "{{0}}" is written as "{0}" and takes
        // no argument.
        const bool doubled = i + 1 < n && pattern[i + 1] == pattern[i];
        if (doubled) {
            out += pattern[i];
            i += 2;
            continue;
        }
        if (pattern[i] == '}') {
            out += '}';
            ++i;
            warn("lone \"}\"");
            continue;
        }
        Item item;
        if (!ParseItem(pattern, i, item)) {
            const std::size_t end = MalformedEnd(pattern, i);
            out.append(pattern.substr(i, end - i));
            warn("malformed placeholder " + Quoted(pattern.substr(i, end - i)));
            i = end;
            continue;
        }
        const std::string_view written = pattern.substr(i, item.end - i);
        i = item.end;
        if (item.index >= args.size()) {
            out.append(written);
            warn("no argument for " + Quoted(written) + " (" + std::to_string(args.size()) + " given)");
            continue;
        }
        // Marks where this argument's text begins, so that a failed format can be cut off again
        // and Align pads only this item and not the text before it.
        const std::size_t start = out.size();
        if (!AppendArg(out, args[item.index], item.format)) {
            out.resize(start);
            out.append(written);
            warn("unsupported format " + Quoted(item.format) + " for " + Quoted(written));
            continue;
        }
        Align(out, start, item.alignment);
    }
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
    std::string out;
    if (!AppendArg(out, value, format)) {
        out.clear();
        // The empty format means G, which each kind of argument accepts, so this second attempt
        // writes the value.
        AppendArg(out, value, {});
        // Keyed apart from whole patterns, which share the same set.
        std::string key(1, '\x01');
        key.append(format);
        std::string message = "Format: unsupported format ";
        message += Quoted(format);
        WarnOnce(key, message);
    }
    return out;
}

void ResetFormatWarnings() {
    auto& r = ReportedKeys();
    const std::lock_guard lock(r.mutex);
    // Both are reset together: clearing only the keys would leave reporting off once the limit had
    // been reached.
    r.keys.clear();
    r.full = false;
}

}  // namespace engine
