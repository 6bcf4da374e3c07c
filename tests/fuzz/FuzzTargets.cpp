#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/ScriptWords.h"
#include "app/Session.h"
#include "engine/localization/SmartString.h"
#include "engine/localization/StringTables.h"
#include "engine/save/SaveStore.h"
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

// A small record of the kind the game keeps in lists (its tasks): read strictly, through
// the store's own codecs, so a stored value of another kind is an error, not a guess.
struct Entry {
    std::string name;
    std::int32_t count = 0;
    bool operator==(const Entry&) const = default;
};

void to_json(nlohmann::json& j, const Entry& entry) { j = {{"name", entry.name}, {"count", entry.count}}; }

void from_json(const nlohmann::json& j, Entry& entry) {
    const auto name = engine::SaveCodec<std::string>::Decode(j.at("name"));
    const auto count = engine::SaveCodec<std::int32_t>::Decode(j.at("count"));
    if (!name || !count) throw std::invalid_argument("not an entry");
    entry = Entry{*name, *count};
}

// More keys only make an input slower, not different.
constexpr std::size_t kMostKeys = 32;

[[noreturn]] void RoundTripFault(const std::string& key, const char* kind) {
    std::fprintf(stderr, "save store: \"%s\" read as %s differs after writing and reopening\n", key.c_str(), kind);
    std::abort();
}

// Calls `each` with a value of every kind the store keeps, and that kind's name.
template <class Each>
void ForEveryKind(Each&& each) {
    each(std::int32_t{-1}, "int32");
    each(std::int64_t{-1}, "int64");
    each(false, "bool");
    each(-1.0f, "float");
    each(-1.0, "double");
    each(std::string("default"), "text");
    each(engine::DateTime{}, "date-time");
    each(std::vector<std::string>{"default"}, "list of text");
    each(std::map<std::string, std::int32_t>{{"default", -1}}, "dictionary");
    each(nlohmann::json("default"), "record");
    each(std::vector<Entry>{{"default", -1}}, "list of records");
}

}  // namespace

int SaveStoreRoundTrip(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return -1;
    const testing_support::TempDir folder("fuzz");
    std::ofstream(folder.path() / engine::SaveStore::kFileName, std::ios::binary) << Text(data, size);
    engine::SaveStore store(folder.path());
    store.Open();
    // Text that need not be UTF-8: the store writes it mended, and memory must agree with the file.
    const std::string rawText = "raw text";
    store.Save(rawText, Text(data, std::min<std::size_t>(size, 64)));

    // Each value read as every kind, and what was read written back under a key of its own.
    std::vector<std::string> keys;
    for (const auto& item : store.Document().items()) {
        if (keys.size() == kMostKeys) break;
        keys.push_back(item.key());
    }
    const auto written = [](const std::string& key, const char* kind) { return key + "/" + kind; };
    for (const std::string& key : keys)
        ForEveryKind([&](const auto& fallback, const char* kind) {
            store.Save(written(key, kind), store.Load(key, fallback));
        });
    if (!store.Flush()) {
        std::fprintf(stderr, "save store: could not write: %s\n", store.LastWriteError().c_str());
        std::abort();
    }

    engine::SaveStore reopened(folder.path());
    reopened.Open();
    if (reopened.IsDirty() || reopened.Document().size() != store.Document().size())
        RoundTripFault(engine::SaveStore::kFileName, "a whole file");
    // What the file gives back is what was read, under the key it was read from and under the
    // one it was written to. Keys are kept sorted and a written key is longer than the one it
    // was read from, so no key is written over once it has been read.
    const auto readsBackAs = [&](const std::string& key, const std::string& readFrom, const auto& fallback,
                                 const char* kind) {
        if (!(reopened.Load(key, fallback) == store.Load(readFrom, fallback))) RoundTripFault(key, kind);
    };
    for (const std::string& key : keys)
        ForEveryKind([&](const auto& fallback, const char* kind) {
            readsBackAs(key, key, fallback, kind);
            readsBackAs(written(key, kind), key, fallback, kind);
        });
    readsBackAs(rawText, rawText, std::string(), "text");
    return 0;
}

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
