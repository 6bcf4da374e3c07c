#pragma once
// The inputs the game takes from outside, each as one function of raw bytes: run by the
// fuzzers (fuzz/, `make fuzz`) and, for every kept input, by the corpus replay in `make test`.
// Each returns 0, or -1 for an input not worth keeping (a script that would only wait).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

// save.json as found on disk, read by a whole start-up to the menu.
int SaveFileLoader(const std::uint8_t* data, std::size_t size);
// save.json as found on disk, read by the save store alone: every value read as each kind,
// written back, and read again from the file written. A value that reads back otherwise
// aborts, so the fuzzer keeps the input.
int SaveStoreRoundTrip(const std::uint8_t* data, std::size_t size);
// One records file among the designer data.
int RecordsLoader(const std::uint8_t* data, std::size_t size);
// A string table file, then every text of it formatted with a few arguments.
int StringTablesLoader(const std::uint8_t* data, std::size_t size);
// Lines of `duskfall play` against a running game.
int ScriptConsole(const std::uint8_t* data, std::size_t size);

struct NamedTarget {
    std::string_view name;  // also the corpus folder's name
    Target run;
};
inline constexpr NamedTarget kTargets[] = {
    {"save_file", SaveFileLoader},
    {"save_store", SaveStoreRoundTrip},
    {"records", RecordsLoader},
    {"string_tables", StringTablesLoader},
    {"script_console", ScriptConsole},
};

}  // namespace fuzz
