#include <cmath>

#include "app/CommandHandlers.h"
#include "app/ScriptWords.h"

namespace app::commands {
namespace {

constexpr double kMostSteps = 1e6;

// The count in the line's one argument; false when it is missing or out of range.
bool StepCount(const CommandLine& line, double& n) {
    return line.words.size() == 2 && ParseNumber(line.words[1], n) && n >= 0 && n <= kMostSteps;
}

}  // namespace

std::string Wait(const CommandLine& line, CommandContext& ctx) {
    double seconds = 0;
    if (!StepCount(line, seconds)) return "wait takes a number of seconds";
    ctx.session.Frames(static_cast<int>(std::lround(seconds / ctx.session.frameTime())));
    return {};
}

std::string Frames(const CommandLine& line, CommandContext& ctx) {
    double n = 0;
    if (!StepCount(line, n)) return "frames takes a number of frames";
    if (n != std::floor(n)) return "frames takes a whole number";
    ctx.session.Frames(static_cast<int>(n));
    return {};
}

std::string Quit(const CommandLine& line, CommandContext& ctx) {
    if (line.words.size() != 1) return "quit takes no arguments";
    ctx.quit = true;
    return {};
}

}  // namespace app::commands
