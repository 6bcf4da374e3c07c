/*
 * Loads record files into a database in two passes and answers lookups by id. LoadDirectory turns
 * a folder into texts for LoadDocuments, whose Loader first builds and stores the records of each
 * document, then revisits them to fill in references. The parsed JSON has to outlive the first
 * pass, because the second reads the same objects again. Records live on the heap behind entries_,
 * with index_ mapping an id to a position there. A separate process-wide slot holds the main
 * database.
 */
#include "game/core/records/RecordDatabase.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/support/Log.h"
#include "game/core/records/RecordFieldReader.h"
#include "game/core/records/RecordKinds.h"

namespace game {

using nlohmann::json;

// One load: reads every document's records (value pass), then resolves every reference of
// the records it added (link pass), so a reference may name a record of any file.
class RecordDatabase::Loader {
public:
    explicit Loader(RecordDatabase& database) : database_(database) {}

    // Checks the file's outer shape before reading any record, so a file rejected here adds
    // nothing. Once past these checks, a bad record costs only itself.
    void ReadDocument(const Document& document) {
        json parsed;
        try {
            parsed = json::parse(document.text);
        } catch (const json::exception& e) {
            // Syntax errors, and numbers past what a double holds ("1e400").
            FileWarning(document.fileName, std::string("not valid JSON (") + Reason(e) + "); file skipped");
            return;
        }
        if (!parsed.is_object()) {
            FileWarning(document.fileName, "expected an object {\"kind\", \"records\"}; file skipped");
            return;
        }
        auto kindIt = parsed.find("kind");
        if (kindIt == parsed.end() || !kindIt->is_string()) {
            FileWarning(document.fileName, "no \"kind\" text; file skipped");
            return;
        }
        const RecordKind* kind = FindRecordKind(kindIt->get_ref<const std::string&>());
        if (kind == nullptr) {
            FileWarning(document.fileName,
                        "unknown kind '" + kindIt->get_ref<const std::string&>() + "'; file skipped");
            return;
        }
        auto recordsIt = parsed.find("records");
        if (recordsIt == parsed.end() || !recordsIt->is_array()) {
            FileWarning(document.fileName, "no \"records\" list; file skipped");
            return;
        }
        for (const auto& [key, value] : parsed.items())
            if (key != "kind" && key != "records") FileWarning(document.fileName, "unknown key '" + key + "' ignored");

        // Counts files whose outer shape was accepted, even when every record in them is then
        // skipped.
        ++files_;
        // The move comes after the last use of kindIt and recordsIt, which point into parsed.
        // ReadRecord keeps addresses inside the stored copy, and a deque leaves its elements in
        // place when it grows at the end; a vector could move them.
        auto& kept = documents_.emplace_back(std::move(parsed));
        const json& records = kept["records"];
        for (std::size_t i = 0; i < records.size(); ++i) ReadRecord(document.fileName, *kind, records[i], i);
    }

    // Runs once, after the last ReadDocument. Passing the database to the reader is what selects
    // the link pass, so plain fields keep the values read earlier.
    void LinkAll() {
        for (const auto& pending : pending_) {
            RecordFieldReader reader(*pending.object, pending.site, database_);
            pending.kind->visit(*pending.record, reader);
        }
        // Pending entries point into the documents, so they are dropped first.
        pending_.clear();
        documents_.clear();
    }

    int Files() const { return files_; }

private:
    // One stored record awaiting its references. The record belongs to the database and the JSON
    // object to documents_; only the site is owned here.
    struct Pending {
        RecordBase* record;
        const RecordKind* kind;
        const json* object;
        RecordSite site;
    };

    static std::string Reason(const json::exception& e) {
        // nlohmann prefixes its messages with "[json.exception.<kind>.<id>] ".
        std::string text = e.what();
        // "[json.exception.type_error.302] type must be string" becomes "type must be string"; a
        // message without the marker is returned whole.
        auto end = text.find("] ");
        return end == std::string::npos ? text : text.substr(end + 2);
    }

    static void FileWarning(const std::string& file, const std::string& line) {
        engine::Log::Warning("Records: " + file + ": " + line);
    }

    // Builds a record, fills it, and stores it only if every step succeeds; until Insert the local
    // unique_ptr owns it, so an early return frees it.
    void ReadRecord(const std::string& file, const RecordKind& kind, const json& object, std::size_t index) {
        // The zero-based position names the record until its id is known: the third ObstacleSo of
        // a file is "ObstacleSo #2", then "ObstacleSo 'x'" if its id is x. This happens before the
        // reader is made, so its log lines use the better name.
        RecordSite site{file, std::string(kind.name) + " #" + std::to_string(index)};
        if (!object.is_object()) {
            FileWarning(file, site.record + ": expected an object, got " + DescribeJsonType(object) +
                                  "; record skipped");
            return;
        }
        auto idIt = object.find("id");
        if (idIt != object.end() && idIt->is_string() && !idIt->get_ref<const std::string&>().empty())
            site.record = std::string(kind.name) + " '" + idIt->get_ref<const std::string&>() + "'";

        std::unique_ptr<RecordBase> record = kind.make();
        try {
            // Without a database the reader runs the value pass: references are checked for form
            // but stay unset, since their targets may not be loaded yet.
            RecordFieldReader reader(object, site);
            kind.visit(*record, reader);
            reader.WarnUnknownKeys();
        } catch (const std::exception& e) {
            // RecordFieldError names the field; anything else still costs only this record.
            FileWarning(file, site.record + ": " + e.what() + "; record skipped");
            return;
        }
        const std::string id = kind.idOf(*record);
        if (id.empty()) {
            FileWarning(file, site.record + ": no id; record skipped");
            return;
        }
        // Ids are shared by all kinds, so the first record loaded keeps the id. Insert refuses the
        // same cases by returning null; testing them here keeps a null record out of pending_,
        // where LinkAll would dereference it.
        if (const Entry* first = database_.FindEntry(id)) {
            FileWarning(file, site.record + ": duplicate id '" + id + "' (already a " + std::string(first->kind) +
                                  " of " + first->file + "); record skipped");
            return;
        }
        RecordBase* stored = database_.Insert(std::move(record), kind.name, id, file);
        pending_.push_back(Pending{stored, &kind, &object, std::move(site)});
    }

    RecordDatabase& database_;
    // Records point into these until the link pass has read their references.
    std::deque<json> documents_;
    std::vector<Pending> pending_;
    int files_ = 0;
};

namespace {

// The slot is created on first use, so it is ready even when called during another file's static
// initialisation.
std::unique_ptr<RecordDatabase>& MainSlot() {
    static std::unique_ptr<RecordDatabase> main;
    return main;
}

}  // namespace

RecordDatabase::RecordDatabase() = default;
RecordDatabase::~RecordDatabase() = default;
// Moving transfers the entries without moving the records themselves, so pointers between records
// stay valid.
RecordDatabase::RecordDatabase(RecordDatabase&&) noexcept = default;
// The records previously held by the target are destroyed, and pointers to them dangle.
RecordDatabase& RecordDatabase::operator=(RecordDatabase&&) noexcept = default;

RecordDatabase RecordDatabase::LoadDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        engine::Log::Error("Records: no record folder " + directory.string());
        return RecordDatabase{};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(directory, error)) {
        std::error_code itemError;
        if (item.is_regular_file(itemError) && item.path().extension() == ".json") files.push_back(item.path());
    }
    if (error) engine::Log::Error("Records: cannot list " + directory.string() + ": " + error.message());
    // Directory iteration has no specified order. Sorting fixes the load order, and with it which
    // of two records with the same id wins.
    std::sort(files.begin(), files.end());

    std::vector<Document> documents;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Catches a file that could not be opened. An empty file passes, because inserting nothing
        // marks the output stream as failed, not this one; the parser then rejects its empty text.
        if (!in) {
            engine::Log::Warning("Records: " + path.filename().string() + ": cannot be read; file skipped");
            continue;
        }
        documents.push_back(Document{path.filename().string(), text.str()});
    }
    return LoadDocuments(documents);
}

RecordDatabase RecordDatabase::LoadDocuments(const std::vector<Document>& documents) {
    RecordDatabase database;
    Loader loader(database);
    // Parse and read everything first: references may point at records of later files.
    for (const auto& document : documents) loader.ReadDocument(document);
    loader.LinkAll();
    engine::Log::Info("Records: " + std::to_string(database.Count()) + " records from " +
                      std::to_string(loader.Files()) + " files");
    return database;
}

// The pointer leads into entries_ and is good only until the next Insert, which may reallocate the
// vector. Pointers to the records themselves survive that.
const RecordDatabase::Entry* RecordDatabase::FindEntry(std::string_view id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const RecordBase* RecordDatabase::FindAny(std::string_view id) const {
    const Entry* entry = FindEntry(id);
    return entry == nullptr ? nullptr : entry->record.get();
}

std::string_view RecordDatabase::KindOf(std::string_view id) const {
    const Entry* entry = FindEntry(id);
    return entry == nullptr ? std::string_view{} : entry->kind;
}

// The view refers to text held by the entry, so copy it if it must outlast a later Insert or the
// database.
std::string_view RecordDatabase::FileOf(std::string_view id) const {
    const Entry* entry = FindEntry(id);
    return entry == nullptr ? std::string_view{} : std::string_view(entry->file);
}

// Takes ownership in every case: a refused record is destroyed on return. The kind is stored as a
// view, so its text must outlive the database.
RecordBase* RecordDatabase::Insert(std::unique_ptr<RecordBase> record, std::string_view kind,
                                         const std::string& id, std::string_view file) {
    if (id.empty()) {
        engine::Log::Warning("Records: " + std::string(file) + ": " + std::string(kind) + " without id refused");
        return nullptr;
    }
    if (const Entry* first = FindEntry(id)) {
        engine::Log::Warning("Records: " + std::string(file) + ": duplicate id '" + id + "' (already a " +
                             std::string(first->kind) + " of " + first->file + ") refused");
        return nullptr;
    }
    // The size before the push is the new entry's position: with three entries stored, the fourth
    // gets 3. Entries are not removed or reordered, so positions stay correct.
    index_.emplace(id, entries_.size());
    entries_.push_back(Entry{std::move(record), kind, std::string(file)});
    return entries_.back().record.get();
}

std::vector<std::string_view> RecordDatabase::KindNames() {
    std::vector<std::string_view> names;
    for (const auto& kind : AllRecordKinds()) names.push_back(kind.name);
    return names;
}

// Do not keep the returned reference across SetMain or ClearMain, which destroy the database it
// may refer to.
const RecordDatabase& RecordDatabase::Main() {
    static const RecordDatabase empty;
    const auto& main = MainSlot();
    return main ? *main : empty;
}

bool RecordDatabase::HasMain() { return MainSlot() != nullptr; }

// Components keep pointers into the main database, so it is set once at start-up; tests
// replace it between cases.
void RecordDatabase::SetMain(RecordDatabase database) {
    // Pointers to records of the database passed in remain valid after the move; those into the
    // replaced one do not.
    MainSlot() = std::make_unique<RecordDatabase>(std::move(database));
}

// Main falls back to the empty database afterwards, and record pointers taken from the old one
// dangle.
void RecordDatabase::ClearMain() { MainSlot().reset(); }

}  // namespace game
