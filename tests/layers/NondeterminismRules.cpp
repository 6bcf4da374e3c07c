#include "layers/NondeterminismRules.h"

#include <array>
#include <fstream>
#include <regex>
#include <string>

namespace layers {
namespace {

namespace fs = std::filesystem;

// The one clock and the one random source of the game.
constexpr std::array kAllowedFiles = {"engine/support/Clock.h", "engine/support/Clock.cpp",
                                      "engine/support/Random.cpp"};

const std::regex& ForbiddenUse() {
    static const std::regex pattern(
        // clocks and generators of the standard library and the C library
        R"(\b(system_clock|steady_clock|high_resolution_clock|file_clock|random_device|mt19937(_64)?|minstd_rand0?|)"
        R"(default_random_engine|ranlux\w+|knuth_b|gettimeofday|clock_gettime|timespec_get)\b|)"
        // the C calls, qualified or bare (a member named time() is no clock)
        R"(std::(srand|rand|time|clock|localtime|gmtime)\s*\(|)"
        R"((^|[^.:>\w])s?rand\s*\(|(^|[^.:>\w])(time|clock)\s*\(\s*(nullptr|NULL|0|&)|)"
        R"(#\s*include\s*<(random|ctime|time\.h|sys/time\.h)>)");
    return pattern;
}

bool IsSource(const fs::path& p) {
    const auto ext = p.extension();
    return ext == ".h" || ext == ".cpp" || ext == ".hpp";
}

// Drops what follows // so a comment that names a clock is not a use.
std::string Code(const std::string& line) {
    const auto at = line.find("//");
    return at == std::string::npos ? line : line.substr(0, at);
}

}  // namespace

std::vector<Violation> FindUnseededSources(const fs::path& root) {
    std::vector<Violation> found;
    for (const char* top : {"engine", "game", "content", "app"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            bool allowed = false;
            for (const char* file : kAllowedFiles) allowed = allowed || relative == file;
            if (allowed) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                const std::string code = Code(line);
                if (std::regex_search(code, match, ForbiddenUse()))
                    found.push_back({relative, number, "reads a clock or random source: " + match.str()});
            }
        }
    }
    return found;
}

}  // namespace layers
