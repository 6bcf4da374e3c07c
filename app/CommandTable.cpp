#include <array>

#include "app/CommandHandlers.h"
#include "app/ScriptCommand.h"
#include "app/ScriptWords.h"

namespace app {
namespace {

constexpr std::array kCommands = {
    Command{"wait", commands::Wait},       Command{"frames", commands::Frames},   Command{"press", commands::Press},
    Command{"slider", commands::Slider},   Command{"text", commands::Text},       Command{"scenes", commands::Scenes},
    Command{"objects", commands::Objects}, Command{"key", commands::Key},         Command{"tap", commands::Tap},
    Command{"stick", commands::Stick},     Command{"state", commands::State},     Command{"where", commands::Where},
    Command{"player", commands::Player},   Command{"ads", commands::Ads},         Command{"quit", commands::Quit},
    Command{"hold", commands::Hold},
    Command{"hash", commands::Hash},
    Command{"enter", commands::Enter},
    Command{"aim", commands::Aim},
    Command{"repeat", commands::Repeat},
    Command{"expect", commands::Expect},
};

}  // namespace

CommandHandler FindCommand(std::string_view name) {
    for (const Command& c : kCommands)
        if (c.name == name) return c.run;
    return nullptr;
}

std::string RunCommandLine(const std::string& line, CommandContext& context) {
    CommandLine command{Words(line), {}};
    if (command.words.empty()) return {};
    const auto space = line.find_first_of(kBlank);
    if (space != std::string::npos) command.rest = Trim(line.substr(space));
    const CommandHandler run = FindCommand(command.words[0]);
    if (run == nullptr) return "unknown command \"" + command.words[0] + "\"";
    return run(command, context);
}

}  // namespace app
