#pragma once
// One command of `duskfall play`: the words of its line, what a handler may reach, and the
// handler itself.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/Session.h"

namespace app {

struct CommandLine {
    std::vector<std::string> words;  // the command, then its arguments
    std::string rest;                // everything after the command, trimmed
};

struct CommandContext {
    Session& session;
    std::ostream& out;
    bool& quit;  // set to end the run after this line
};

// Returns empty when the command succeeded, else what went wrong.
using CommandHandler = std::string (*)(const CommandLine&, CommandContext&);

struct Command {
    std::string_view name;
    CommandHandler run;
    bool acts = false;  // works the game's controls: it waits for the start-up to end
};

// The command of a name; null for an unknown one.
const Command* FindCommand(std::string_view name);
// Runs one command line (no comment, trimmed); empty when it succeeded, else what went wrong.
std::string RunCommandLine(const std::string& line, CommandContext& context);

}  // namespace app
