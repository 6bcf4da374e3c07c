#include "layers/LayerRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace layers {
namespace fs = std::filesystem;
namespace {

constexpr std::array<const char*, 9> kSubsystems = {"core",  "services", "ui",   "player",     "level",
                                                   "hazards", "bosses",  "menu", "progression"};
constexpr std::array<const char*, 4> kTops = {"engine", "game", "content", "app"};

// Where a file sits: its top folder, the rank of its game subsystem, and its engine folder.
struct Place {
    std::string top;
    int subsystem = -1;
    std::string engineFolder;
};

int TopRank(const std::string& top) {
    for (std::size_t i = 0; i < kTops.size(); ++i)
        if (top == kTops[i]) return static_cast<int>(i);
    return -1;
}

std::optional<Place> PlaceOf(const fs::path& relative) {
    auto it = relative.begin();
    if (it == relative.end()) return std::nullopt;
    Place p;
    p.top = it->string();
    if (TopRank(p.top) < 0) return std::nullopt;
    ++it;
    auto next = it;
    ++next;
    const bool isFolder = it != relative.end() && next != relative.end();
    if (p.top == "game" && isFolder) {
        for (std::size_t i = 0; i < kSubsystems.size(); ++i)
            if (*it == kSubsystems[i]) p.subsystem = static_cast<int>(i);
    }
    if (p.top == "engine" && isFolder) p.engineFolder = it->string();
    return p;
}

bool IsSource(const fs::path& p) {
    const auto ext = p.extension();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp";
}

// Why `from` may not include `to`, or nothing when it may.
std::optional<std::string> Breach(const Place& from, const Place& to) {
    const int fromRank = TopRank(from.top), toRank = TopRank(to.top);
    if (toRank > fromRank) return from.top + " may not include " + to.top;
    if (from.top == "game" && to.top == "game") {
        if (from.subsystem >= 0 && to.subsystem > from.subsystem)
            return "game/" + std::string(kSubsystems[from.subsystem]) + " may not include game/" +
                   kSubsystems[to.subsystem] + ", which comes after it";
    }
    return std::nullopt;
}

// Folders in a loop of the engine's folder graph, each loop named once.
std::vector<std::vector<std::string>> Loops(const std::map<std::string, std::set<std::string>>& graph) {
    std::vector<std::vector<std::string>> loops;
    std::set<std::set<std::string>> seen;
    std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        auto edges = graph.find(node);
        if (edges != graph.end()) {
            for (const std::string& next : edges->second) {
                if (state[next] == 1) {
                    auto start = std::find(path.begin(), path.end(), next);
                    std::vector<std::string> loop(start, path.end());
                    std::set<std::string> key(loop.begin(), loop.end());
                    if (seen.insert(key).second) loops.push_back(loop);
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        }
        path.pop_back();
        state[node] = 2;
    };
    for (const auto& [node, edges] : graph)
        if (state[node] == 0) visit(node);
    return loops;
}

}  // namespace

std::vector<Violation> CheckTree(const fs::path& root) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    // Bullet stays behind engine/physics: only its sources include it, never a header.
    static const std::regex kBullet(R"re(^\s*#\s*include\s*<((bt\w*|Bullet\w*/[^>]*|LinearMath/[^>]*)\.h)>)re");
    std::vector<Violation> out;
    std::map<std::string, std::set<std::string>> engineGraph;
    std::vector<fs::path> files;
    for (const char* top : kTops) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top))
            if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const fs::path rel = fs::relative(file, root);
        const auto from = PlaceOf(rel);
        if (!from) continue;
        std::ifstream in(file);
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            ++lineNo;
            std::smatch m;
            if (std::regex_search(text, m, kBullet)) {
                const bool physicsSource = from->engineFolder == "physics" && file.extension() == ".cpp";
                if (!physicsSource)
                    out.push_back({rel.string(), lineNo, "only engine/physics sources include Bullet (" + m[1].str() + ")"});
                continue;
            }
            if (!std::regex_search(text, m, kInclude)) continue;
            fs::path target = m[1].str();
            // A path that does not start at a top folder is relative to the including file.
            if (!PlaceOf(target)) target = fs::relative((file.parent_path() / target).lexically_normal(), root);
            const auto to = PlaceOf(target);
            if (!to) continue;
            if (auto why = Breach(*from, *to)) out.push_back({rel.string(), lineNo, *why + " (" + m[1].str() + ")"});
            if (!from->engineFolder.empty() && !to->engineFolder.empty() && from->engineFolder != to->engineFolder)
                engineGraph[from->engineFolder].insert(to->engineFolder);
        }
    }
    for (const auto& loop : Loops(engineGraph)) {
        std::string text = "engine folders include each other:";
        for (const auto& f : loop) text += " " + f + " ->";
        text += " " + loop.front();
        out.push_back({"engine", 0, text});
    }
    return out;
}

std::string Describe(const Violation& v) {
    return v.line > 0 ? v.file + ":" + std::to_string(v.line) + ": " + v.what : v.file + ": " + v.what;
}

}  // namespace layers
