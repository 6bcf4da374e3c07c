#include <array>

#include "app/CommandHandlers.h"
#include "app/ScriptCommand.h"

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
};

}  // namespace

CommandHandler FindCommand(std::string_view name) {
    for (const Command& c : kCommands)
        if (c.name == name) return c.run;
    return nullptr;
}

}  // namespace app
