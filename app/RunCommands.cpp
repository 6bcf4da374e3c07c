/*
 * Script commands that pass time, repeat other commands or end the run. Each handler checks its
 * arguments before it acts and answers a bad line with a usage message; an empty string means
 * success. Wait and Frames both end in Session::Frames, while Repeat sends its commands back
 * through RunCommandLine with the same context, so a quit inside it reaches the script's loop
 * through the shared flag.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/CommandHandlers.h"
#include "app/ScriptWords.h"

namespace app::commands {
namespace {

constexpr double kMostSteps = 1e6;
constexpr double kMostRepeats = 1e5;
constexpr const char* kRepeatUsage = "repeat takes a count, a colon and commands split by ;";

// The count in the line's one argument; false when it is missing or out of range.
bool StepCount(const CommandLine& line, double& n) {
    return line.words.size() == 2 && ParseNumber(line.words[1], n) && n >= 0 && n <= kMostSteps;
}

}  // namespace

std::string Wait(const CommandLine& line, CommandContext& ctx) {
    double seconds = 0;
    if (!StepCount(line, seconds)) return "wait takes a number of seconds";
    // Rounded, not cut: at 60 frames a second 0.5 / frameTime() falls just under 30, and a plain
    // cast would run 29 frames.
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

// "repeat N: COMMAND; COMMAND ...": the commands in turn, N times; a failing one stops it.
std::string Repeat(const CommandLine& line, CommandContext& ctx) {
    const auto colon = line.rest.find(':');
    double n = 0;
    if (colon == std::string::npos || !ParseNumber(Trim(line.rest.substr(0, colon)), n) || n < 1 ||
        n > kMostRepeats || n != std::floor(n))
        return kRepeatUsage;
    std::vector<std::string> body;
    const std::string commands = line.rest.substr(colon + 1);
    for (std::size_t from = 0; from <= commands.size();) {
        // With no further ; the piece runs to the end, and from then passes size() and ends the
        // loop. "a;;b;" gives a and b, as blank pieces are dropped.
        const std::size_t end = std::min(commands.find(';', from), commands.size());
        if (const std::string command = Trim(commands.substr(from, end - from)); !command.empty()) {
            // Refused while splitting, before any command has run. The trimmed command is not
            // empty, so there is a first word.
            if (Words(command)[0] == "repeat") return "a repeat cannot hold another";
            body.push_back(command);
        }
        from = end + 1;
    }
    if (body.empty()) return kRepeatUsage;
    for (int round = 1; round <= static_cast<int>(n); ++round)
        for (const std::string& command : body) {
            // A quit in the body skips the commands and rounds left, and counts as success.
            if (ctx.quit) return {};
            if (const std::string error = RunCommandLine(command, ctx); !error.empty())
                return "round " + std::to_string(round) + ": " + error;
        }
    return {};
}

std::string Quit(const CommandLine& line, CommandContext& ctx) {
    if (line.words.size() != 1) return "quit takes no arguments";
    ctx.quit = true;
    return {};
}

}  // namespace app::commands
