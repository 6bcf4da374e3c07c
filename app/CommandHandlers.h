#pragma once
// The handlers behind the script commands, one group of commands per file.
#include <string>

#include "app/ScriptCommand.h"

namespace app::commands {

// RunCommands.cpp: stepping the world, repeating commands and ending the run.
std::string Wait(const CommandLine& line, CommandContext& ctx);
std::string Frames(const CommandLine& line, CommandContext& ctx);
std::string Repeat(const CommandLine& line, CommandContext& ctx);
std::string Quit(const CommandLine& line, CommandContext& ctx);

// UiCommands.cpp: the controls and texts of the screens.
std::string Press(const CommandLine& line, CommandContext& ctx);
std::string Hold(const CommandLine& line, CommandContext& ctx);
std::string Slider(const CommandLine& line, CommandContext& ctx);
std::string Text(const CommandLine& line, CommandContext& ctx);

// SceneCommands.cpp: what is loaded and what is in it.
std::string Scenes(const CommandLine& line, CommandContext& ctx);
std::string Objects(const CommandLine& line, CommandContext& ctx);

// InputCommands.cpp: keys, the on-screen move control and the skill's aiming stick.
std::string Key(const CommandLine& line, CommandContext& ctx);
std::string Tap(const CommandLine& line, CommandContext& ctx);
std::string Stick(const CommandLine& line, CommandContext& ctx);
std::string Aim(const CommandLine& line, CommandContext& ctx);

// ReportCommands.cpp: the progress, where things are, the player, the digest of the world.
std::string State(const CommandLine& line, CommandContext& ctx);
std::string Where(const CommandLine& line, CommandContext& ctx);
std::string Player(const CommandLine& line, CommandContext& ctx);
std::string Hash(const CommandLine& line, CommandContext& ctx);

// ServiceCommands.cpp: the stand-in services' outcomes.
std::string Ads(const CommandLine& line, CommandContext& ctx);

// LevelCommands.cpp: going straight to the menu or to an area of a level.
std::string Enter(const CommandLine& line, CommandContext& ctx);

// ExpectCommands.cpp: what the run must have come to (deaths, bosses beaten).
std::string Expect(const CommandLine& line, CommandContext& ctx);

}  // namespace app::commands
