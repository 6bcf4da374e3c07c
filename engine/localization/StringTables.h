#pragma once
// The string tables of one locale: table name -> key -> text, read from a file
//   {"<table>": {"<key>": "<text>", ...}, ...}
// Bad input never throws: a file that does not parse, or is not an object, gives no tables;
// a table that is not an object, or an entry that is not a text, is left out. Each logs.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StringTables {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // `source` names the text in log lines (its file name).
    static StringTables Parse(std::string_view json, std::string_view source);
    // A missing or unreadable file logs and gives no tables.
    static StringTables Load(const std::filesystem::path& file);

    const std::string* Find(std::string_view table, std::string_view key) const;
    void Set(const std::string& table, const std::string& key, std::string text);
    bool empty() const { return tables_.empty(); }
    std::size_t EntryCount() const;

private:
    std::map<std::string, Table, std::less<>> tables_;
};

}  // namespace engine
