/*
 * Compares the loaded progress with what a script says it must be and returns the mismatch as an
 * error text. The figures are those of the progress itself, so deaths and bosses from an earlier
 * save count as well.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "app/CommandHandlers.h"
#include "app/ScriptWords.h"
#include "game/core/GameManager.h"

namespace app::commands {
namespace {

constexpr const char* kExpectUsage = "expect takes deaths and a count, or beaten and the ids of bosses";

std::string Listed(const game::IdList& ids) {
    if (ids.empty()) return "none";
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
    return text;
}

}  // namespace

// A script states what its run must have come to, so a route that no longer wins fails
// instead of ending well.
std::string Expect(const CommandLine& line, CommandContext&) {
    const std::vector<std::string>& w = line.words;
    const bool deathsAsked = w.size() == 3 && w[1] == "deaths";
    double deaths = 0;
    // Each form has its own check. A count must be whole and not negative, so `2.5` and `-1` get
    // the usage text; `beaten` needs at least one id.
    if (deathsAsked ? !ParseNumber(w[2], deaths) || deaths < 0 || deaths != std::floor(deaths)
                    : w.size() < 3 || w[1] != "beaten")
        return kExpectUsage;
    const game::GameManager* gm = game::GameManager::Instance.Get();
    if (gm == nullptr) return "expect: no progress is loaded";
    if (deathsAsked) {
        if (static_cast<double>(gm->totalDeath) != deaths)
            return "expected deaths " + w[2] + ", the progress counts " + std::to_string(gm->totalDeath);
        return {};
    }
    // Stops at the first boss not beaten. Further beaten bosses that the line does not name are no
    // mismatch.
    for (std::size_t i = 2; i < w.size(); ++i)
        if (std::find(gm->bossesBeatenId.begin(), gm->bossesBeatenId.end(), w[i]) == gm->bossesBeatenId.end())
            return "expected " + w[i] + " beaten; beaten: " + Listed(gm->bossesBeatenId);
    return {};
}

}  // namespace app::commands
