/*
 * Fills the placeholders of a pattern by rewriting it into a plain composite format. FormatSmart
 * scans the pattern once, resolves each placeholder against the arguments, collects the values
 * found, and hands the renumbered pattern with them to FormatList. Placeholders that do not
 * resolve are escaped so that they come out as written. The first fault of a pattern goes to
 * WarnOnce, whose mutex-guarded set of reported patterns is shared by all calls.
 */
#include "engine/localization/SmartString.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <unordered_set>

#include "engine/support/Format.h"
#include "engine/support/Log.h"

namespace engine {
namespace {

// Bounds the memory of the set: once 512 different patterns are recorded, new faulty ones are no
// longer logged until the set is cleared.
constexpr std::size_t kMaxReportedPatterns = 512;

struct Reported {
    std::mutex mutex;
    std::unordered_set<std::string> patterns;
};

Reported& ReportedPatterns() {
    static Reported reported;
    return reported;
}

void WarnOnce(std::string_view pattern, std::string_view placeholder) {
    auto& r = ReportedPatterns();
    const std::lock_guard lock(r.mutex);
    if (r.patterns.size() >= kMaxReportedPatterns) return;
    // The pattern alone is the key, so a second faulty placeholder in the same pattern is not
    // logged.
    if (!r.patterns.insert(std::string(pattern)).second) return;
    Log::Warning("Smart string \"" + std::string(pattern) + "\": placeholder " + std::string(placeholder) +
                 " has no argument; kept as written");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIdentifier(std::string_view s) {
    if (s.empty() || IsDigit(s.front())) return false;
    for (char c : s)
        if (!(IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// Doubles each brace so the formatter prints it as text: "{x}" becomes "{{x}}".
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        out += c;
        if (c == '{' || c == '}') out += c;
    }
}

// The value a selector ("0", "0.member", "member") names, if any.
std::optional<SmartValue> Resolve(std::string_view selector, std::span<const SmartArg> args) {
    // A leading digit means a position. For "0.name" the number parse stops at the dot, giving
    // index 0 and the rest ".name"; for "0" the rest is empty and the argument itself is shown.
    if (!selector.empty() && IsDigit(selector.front())) {
        std::size_t index = 0;
        const char* begin = selector.data();
        const char* end = begin + selector.size();
        auto [next, ec] = std::from_chars(begin, end, index);
        // A number too large for size_t fails to parse and is treated like an index past the end.
        if (ec != std::errc() || index >= args.size()) return std::nullopt;
        const std::string_view rest(next, static_cast<std::size_t>(end - next));
        if (rest.empty()) return args[index].Scalar();
        if (rest.front() != '.' || !IsIdentifier(rest.substr(1))) return std::nullopt;
        return args[index].Member(rest.substr(1));
    }
    // A bare name is read from the first argument only; later arguments are not searched.
    if (IsIdentifier(selector) && !args.empty()) return args.front().Member(selector);
    return std::nullopt;
}

}  // namespace

std::optional<SmartValue> SmartArg::Scalar() const {
    if (const auto* v = std::get_if<SmartValue>(&value_)) return *v;
    return std::nullopt;
}

std::optional<SmartValue> SmartArg::Member(std::string_view name) const {
    if (const auto* members = std::get_if<SmartMembers>(&value_)) {
        auto it = members->find(name);
        if (it != members->end()) return it->second;
        return std::nullopt;
    }
    if (const auto* lookup = std::get_if<SmartMemberLookup>(&value_)) {
        // Calling an empty std::function would throw, so an empty lookup counts as having no
        // members.
        if (*lookup) return (*lookup)(name);
    }
    return std::nullopt;
}

// Placeholders are renumbered in order of appearance: "{1:N0} of {0}" becomes "{0:N0} of {1}",
// with values holding argument 1 and then argument 0.
std::string FormatSmart(std::string_view pattern, std::span<const SmartArg> args) {
    if (pattern.find_first_of("{}") == std::string_view::npos) return std::string(pattern);

    // Rewrites the pattern into a plain composite format over the resolved values, so numbers
    // follow exactly the rules of engine::Format.
    std::string rewritten;
    rewritten.reserve(pattern.size() + 8);
    std::vector<SmartValue> values;
    // A view into the pattern or a literal, both of which outlive its use after the loop. Later
    // faults do not replace it.
    std::string_view firstFault;

    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Escaped pairs are tested before single braces and copied still doubled, since the
        // formatter will undouble them.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            rewritten += "{{";
            i += 2;
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            rewritten += "}}";
            i += 2;
        } else if (c == '}') {
            if (firstFault.empty()) firstFault = "}";
            rewritten += "}}";
            ++i;
        } else if (c == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            if (close == std::string_view::npos) {
                // With no closing brace left, the whole remainder is kept as text and the scan
                // ends.
                if (firstFault.empty()) firstFault = pattern.substr(i);
                AppendEscaped(rewritten, pattern.substr(i));
                break;
            }
            const std::string_view item = pattern.substr(i, close + 1 - i);
            const std::string_view inner = item.substr(1, item.size() - 2);
            // Splits the selector from its alignment and format: "0,6:F1" gives the selector "0"
            // and the tail ",6:F1", which is copied unchanged behind the new index.
            const std::size_t split = std::min(inner.find_first_of(",:"), inner.size());
            std::optional<SmartValue> value = Resolve(inner.substr(0, split), args);
            if (value) {
                // Every resolved placeholder adds its own value, even when it repeats a selector,
                // so a member lookup runs once per occurrence.
                values.push_back(std::move(*value));
                rewritten += '{';
                rewritten += std::to_string(values.size() - 1);
                rewritten += inner.substr(split);
                rewritten += '}';
            } else {
                if (firstFault.empty()) firstFault = item;
                AppendEscaped(rewritten, item);
            }
            i = close + 1;
        } else {
            rewritten += c;
            ++i;
        }
    }
    if (!firstFault.empty()) WarnOnce(pattern, firstFault);

    std::vector<FormatArg> formatArgs;
    formatArgs.reserve(values.size());
    // Keeps the order of values, which the indices in the rewritten pattern refer to.
    for (const SmartValue& v : values) {
        std::visit([&](const auto& x) { formatArgs.emplace_back(x); }, v);
    }
    return FormatList(rewritten, formatArgs);
}

void ResetSmartStringWarnings() {
    auto& r = ReportedPatterns();
    const std::lock_guard lock(r.mutex);
    r.patterns.clear();
}

}  // namespace engine
