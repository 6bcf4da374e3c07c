/*
 * Splits script text into trimmed lines, words and numbers, with kBlank as the one set of
 * separators.
 */
#include "app/ScriptWords.h"

#include <charconv>
#include <cmath>

namespace app {

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(kBlank);
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(kBlank);
    return s.substr(b, e - b + 1);
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    // After the last word b is npos, and a search from there finds nothing, which ends the loop.
    for (auto b = s.find_first_not_of(kBlank); b != std::string::npos; b = s.find_first_not_of(kBlank, b)) {
        const auto e = s.find_first_of(kBlank, b);
        out.push_back(s.substr(b, e == std::string::npos ? std::string::npos : e - b));
        b = e;
    }
    return out;
}

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // "1.5x" fails because parsing stops before the end, and "inf" because it is not finite. After
    // "1.5x" out already holds 1.5, so use it only on true.
    return ec == std::errc{} && p == end && std::isfinite(out);
}

}  // namespace app
