/*
 * Maps the first word of a script line to its handler and runs it. RunCommandLine splits the line,
 * looks the word up in a fixed table, ends the start-up first if the entry asks for it, and passes
 * back the handler's text. An empty text means that nothing went wrong.
 */
#include <array>

#include "app/CommandHandlers.h"
#include "app/ScriptCommand.h"
#include "app/ScriptWords.h"

namespace app {
namespace {

// The words that work the controls wait for the start-up to end; the others (waits, reports)
// run at once.
constexpr std::array kCommands = {
    Command{"wait", commands::Wait},
    Command{"frames", commands::Frames},
    Command{"press", commands::Press, true},
    Command{"slider", commands::Slider, true},
    Command{"text", commands::Text},
    Command{"scenes", commands::Scenes},
    Command{"objects", commands::Objects},
    Command{"key", commands::Key, true},
    Command{"tap", commands::Tap, true},
    Command{"stick", commands::Stick, true},
    Command{"state", commands::State},
    Command{"where", commands::Where},
    Command{"player", commands::Player},
    Command{"ads", commands::Ads},
    Command{"quit", commands::Quit},
    Command{"hold", commands::Hold, true},
    Command{"hash", commands::Hash},
    Command{"enter", commands::Enter, true},
    Command{"aim", commands::Aim, true},
    Command{"repeat", commands::Repeat},
    Command{"expect", commands::Expect},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run; null means an
// unknown word.
const Command* FindCommand(std::string_view name) {
    for (const Command& c : kCommands)
        if (c.name == name) return &c;
    return nullptr;
}

std::string RunCommandLine(const std::string& line, CommandContext& context) {
    CommandLine command{Words(line), {}};
    // A blank line is no error and runs nothing.
    if (command.words.empty()) return {};
    const auto space = line.find_first_of(kBlank);
    // Keeps an argument with blanks inside in one piece: `where Big Door` gives the rest "Big
    // Door", while the words hold it in two.
    if (space != std::string::npos) command.rest = Trim(line.substr(space));
    const Command* found = FindCommand(command.words[0]);
    if (found == nullptr) return "unknown command \"" + command.words[0] + "\"";
    if (found->acts) context.session.FinishStartUp();
    return found->run(command, context);
}

}  // namespace app
