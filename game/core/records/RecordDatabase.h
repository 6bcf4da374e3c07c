#pragma once
// Every data record of the game, loaded once from the content's record files and read-only
// from then on. Records keep the order they were loaded in and are found by id; references
// between records are resolved once every file is read, so a reference may name a record
// of any file.
//
// A record file is one JSON object: {"kind": "<record class>", "records": [ {...}, ... ]}.
// Each record is an object of its fields by name; a field left out (or null) keeps its zero
// value. Values: enums by name ("GEM") or number, ranges [min, max] or {"min", "max"},
// colours "#RRGGBBAA" or "#RRGGBB", localized texts {"table", "key"}, asset fields by name.
// A reference is the other record's id ("" or null for none); a list of references and a
// database record's baseItemList are lists of ids; nested records (levelBossArea, the
// lines of a dialogue) are objects.
//
// Bad input never stops the load: a file that does not parse or names no known kind is
// skipped; a record with a field of the wrong type, no id or an id already taken (by any
// kind) is skipped; a reference to a missing record or one of the wrong kind reads as none,
// and such an entry of a list is left out; an unknown field is ignored. Each is logged with
// file, record and reason.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/records/RecordBase.h"

namespace game {

class RecordDatabase {
public:
    struct Document {
        std::string fileName;  // for log lines
        std::string text;
    };

    RecordDatabase();
    ~RecordDatabase();
    RecordDatabase(RecordDatabase&&) noexcept;
    RecordDatabase& operator=(RecordDatabase&&) noexcept;
    RecordDatabase(const RecordDatabase&) = delete;
    RecordDatabase& operator=(const RecordDatabase&) = delete;

    // Every *.json file directly in `directory`, in file-name order. A missing folder is
    // logged and gives an empty database.
    static RecordDatabase LoadDirectory(const std::filesystem::path& directory);
    // The same from texts in memory, in the given order.
    static RecordDatabase LoadDocuments(const std::vector<Document>& documents);

    // The record under `id` when it is a T (or derives from one), else none.
    template <class T>
    const T* Find(std::string_view id) const {
        return dynamic_cast<const T*>(FindAny(id));
    }
    // Every T in load order.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        for (const auto& entry : entries_)
            if (auto* record = dynamic_cast<const T*>(entry.record.get())) found.push_back(record);
        return found;
    }
    int Count() const { return static_cast<int>(entries_.size()); }
    template <class T>
    int Count() const {
        return static_cast<int>(All<T>().size());
    }

    const RecordBase* FindAny(std::string_view id) const;
    bool Contains(std::string_view id) const { return FindAny(id) != nullptr; }
    // The record class of the record under `id` ("SkinSo"); empty when there is none.
    std::string_view KindOf(std::string_view id) const;
    // The file the record under `id` came from; empty when there is none.
    std::string_view FileOf(std::string_view id) const;

    // Adds a record made in code (tools and tests), references already set. Refused with a
    // log line, giving none, when its id is empty or taken. T is a record class with `id`.
    template <class T>
    const T* Add(T record, std::string_view source = "code") {
        std::string id = record.id;
        return static_cast<const T*>(Insert(std::make_unique<T>(std::move(record)), T::kKind, id, source));
    }

    // Names of the record classes a file may hold.
    static std::vector<std::string_view> KindNames();

    // The game's database, set once at start-up; components look records up through it.
    // Until it is set it is an empty database, so every lookup gives none.
    static const RecordDatabase& Main();
    static bool HasMain();
    static void SetMain(RecordDatabase database);
    static void ClearMain();

private:
    struct Entry {
        std::unique_ptr<RecordBase> record;
        std::string_view kind;
        std::string file;
    };
    class Loader;

    RecordBase* Insert(std::unique_ptr<RecordBase> record, std::string_view kind, const std::string& id,
                       std::string_view file);
    const Entry* FindEntry(std::string_view id) const;

    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace game
