#include "fuzz/FuzzTargets.h"

#include <fstream>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "app/ScriptWords.h"
#include "app/Session.h"
#include "engine/localization/SmartString.h"
#include "engine/localization/StringTables.h"
#include "support/TempDir.h"
#include "game/core/records/RecordDatabase.h"

namespace fuzz {
namespace {

// Beyond this an input only makes a run slower, not different.
constexpr std::size_t kMaxInput = 64 * 1024;
// A script may step the world this long at most: longer waits are rejected, not run.
constexpr double kMaxWaitSeconds = 5.0;
constexpr double kMaxFrames = 300.0;
constexpr double kMaxRepeats = 4.0;

std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

bool CommandWaitsTooLong(const std::string& command) {
    const std::vector<std::string> words = app::Words(command);
    if (words.size() < 2) return false;
    double amount = 0.0;
    if (!app::ParseNumber(words[1], amount)) return false;
    if (words[0] == "wait" && amount > kMaxWaitSeconds) return true;
    if (words[0] == "frames" && amount > kMaxFrames) return true;
    return false;
}

// A repeat runs a few rounds at most, each of commands within the limits.
bool RepeatRunsTooLong(const std::string& line) {
    const std::size_t colon = line.find(':');
    const std::vector<std::string> head = app::Words(line.substr(0, colon));
    double rounds = 0.0;
    if (colon == std::string::npos || head.size() != 2 || !app::ParseNumber(head[1], rounds)) return false;
    if (rounds > kMaxRepeats) return true;
    std::istringstream commands(line.substr(colon + 1));
    for (std::string command; std::getline(commands, command, ';');)
        if (CommandWaitsTooLong(command)) return true;
    return false;
}

bool WaitsTooLong(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = app::Words(line);
        if (!words.empty() && words[0] == "repeat" ? RepeatRunsTooLong(line) : CommandWaitsTooLong(line)) return true;
    }
    return false;
}

}  // namespace

int SaveFileLoader(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return -1;
    const testing_support::TempDir folder("fuzz");
    std::ofstream(folder.path() / "save.json", std::ios::binary) << Text(data, size);
    app::SessionOptions options;
    options.saveDirectory = folder.path();
    app::Session session(options);
    session.Frames(3 * 60);  // the base scene, the start-up's reads and the menu
    session.Close();
    return 0;
}

int RecordsLoader(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return -1;
    const game::RecordDatabase records = game::RecordDatabase::LoadDocuments({{"fuzz.json", Text(data, size)}});
    (void)records.Count();
    return 0;
}

int StringTablesLoader(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return -1;
    const std::string text = Text(data, size);
    const engine::StringTables tables = engine::StringTables::Parse(text, "fuzz.json");
    (void)tables.EntryCount();
    // The same bytes as a format pattern, with the kinds of argument the game passes.
    const engine::SmartArg args[] = {engine::SmartArg(12345), engine::SmartArg(2.5), engine::SmartArg("Borvik")};
    (void)engine::FormatSmart(text, args);
    return 0;
}

int ScriptConsole(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return -1;
    const std::string script = Text(data, size);
    if (WaitsTooLong(script)) return -1;
    const testing_support::TempDir folder("fuzz");
    app::SessionOptions options;
    options.saveDirectory = folder.path();
    app::Session session(options);
    std::ostringstream out, err;
    std::istringstream in(script);
    app::ScriptRunner(session, out, err).Run(in);
    session.Close();
    return 0;
}

}  // namespace fuzz
