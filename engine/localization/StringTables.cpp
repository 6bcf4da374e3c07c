/*
 * Reads one locale's tables from JSON text into nested maps and looks entries up in them. Load
 * reads the whole file and passes its content to Parse, which drops bad parts one at a time so
 * that the good tables and entries around them survive. Set adds to the same maps that Find reads.
 */
#include "engine/localization/StringTables.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/support/Log.h"

namespace engine {

StringTables StringTables::Parse(std::string_view json, std::string_view source) {
    StringTables out;
    const std::string where(source);
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        Log::Error("Localization: " + where + " is malformed, its tables are skipped (" + e.what() + ")");
        return out;
    }
    if (!doc.is_object()) {
        Log::Error("Localization: " + where + " is not an object of tables, its tables are skipped");
        return out;
    }
    for (const auto& [tableName, entries] : doc.items()) {
        if (!entries.is_object()) {
            Log::Error("Localization: " + where + ": table \"" + tableName + "\" is not an object, skipped");
            continue;
        }
        // Creates the table before its entries are read, so a table with no usable entry still
        // exists and empty() is then false.
        Table& table = out.tables_[tableName];
        for (const auto& [key, text] : entries.items()) {
            if (!text.is_string()) {
                Log::Error("Localization: " + where + ": entry \"" + tableName + "/" + key +
                           "\" is not a text, skipped");
                continue;
            }
            table[key] = text.get<std::string>();
        }
    }
    return out;
}

StringTables StringTables::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload reports a file system failure as "not a regular file" instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("Localization: no table file " + file.string());
        return {};
    }
    // Binary mode keeps the bytes as stored, without newline translation.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        Log::Error("Localization: cannot read " + file.string());
        return {};
    }
    return Parse(text.str(), file.filename().string());
}

// The pointer refers to the stored text itself. Adding other entries does not move it, as map
// nodes stay in place, but setting the same entry again changes the text it points to.
const std::string* StringTables::Find(std::string_view table, std::string_view key) const {
    auto t = tables_.find(table);
    if (t == tables_.end()) return nullptr;
    auto e = t->second.find(key);
    return e == t->second.end() ? nullptr : &e->second;
}

// Creates the table when it is new and overwrites an entry that already exists.
void StringTables::Set(const std::string& table, const std::string& key, std::string text) {
    tables_[table][key] = std::move(text);
}

std::size_t StringTables::EntryCount() const {
    std::size_t n = 0;
    for (const auto& [name, table] : tables_) n += table.size();
    return n;
}

}  // namespace engine
