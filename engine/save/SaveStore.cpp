#include "engine/save/SaveStore.h"

#include <cmath>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/save/DurableFile.h"
#include "engine/support/Clock.h"
#include "engine/support/Log.h"

namespace engine {
namespace {

// Far above anything the game stores (records of lists of records); a deeper file
// was not written by us, and would exhaust the stack when written back.
constexpr int kMaxDepth = 128;
// The game's save is a few kilobytes; a file this large is not one of ours.
constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;

class PosixFileWriter final : public SaveStore::FileWriter {
public:
    bool Write(const std::filesystem::path& path, std::string_view bytes) override {
        const FileResult result = WriteAndSync(path, bytes);
        lastError_ = result.error;
        return result.ok;
    }
    std::string LastError() const override { return lastError_; }

private:
    std::string lastError_;
};

class PosixFileReader final : public SaveStore::FileReader {
public:
    FileRead Read(const std::filesystem::path& path, std::size_t maxBytes) override {
        return ReadWholeFile(path, maxBytes);
    }
};

struct CurrentStore {
    SaveStore* store = nullptr;
    std::uint64_t generation = 0;
};
CurrentStore& CurrentSlot() {
    static CurrentStore current;
    return current;
}

struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("nested deeper than " + std::to_string(kMaxDepth) + " levels") {}
};

// Numbers compare by value across int and float in nlohmann, so 5 == 5.0; a saved
// int over a stored float must still replace it, or it would read back as wrong type.
bool SameValue(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number_integer() && b.is_number_integer()) return a == b;
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameValue(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !SameValue(ia.value(), ib.value())) return false;
        return true;
    }
    return a == b;
}

// JSON has no NaN or infinity; they would be written as null and lost.
bool HasNonFiniteNumber(const nlohmann::json& value) {
    if (value.is_number_float()) return !std::isfinite(value.get<double>());
    if (value.is_structured())
        for (const auto& element : value)
            if (HasNonFiniteNumber(element)) return true;
    return false;
}

std::string Describe(const nlohmann::json& value) {
    if (value.is_structured()) return std::string("a JSON ") + value.type_name();
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

std::string CompactUtcStamp() {
    // "2026-12-30T04:36:21Z" -> "20261230T043621Z": no ':' in file names.
    std::string stamp;
    for (char c : ToIso8601(Clock::UtcNow()))
        if (c != '-' && c != ':') stamp.push_back(c);
    return stamp;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path directory)
    : directory_(std::move(directory)),
      writer_(std::make_unique<PosixFileWriter>()),
      reader_(std::make_unique<PosixFileReader>()) {}

SaveStore::~SaveStore() {
    if (CurrentSlot().store == this) SetCurrent(nullptr);
}

std::filesystem::path SaveStore::FilePath() const { return IsMemoryOnly() ? std::filesystem::path{} : directory_ / kFileName; }

SaveStore* SaveStore::Current() { return CurrentSlot().store; }

void SaveStore::SetCurrent(SaveStore* store) {
    CurrentSlot().store = store;
    ++CurrentSlot().generation;
}

std::uint64_t SaveStore::CurrentGeneration() { return CurrentSlot().generation; }

void SaveStore::SetWriterForTesting(std::unique_ptr<FileWriter> writer) {
    writer_ = writer ? std::move(writer) : std::make_unique<PosixFileWriter>();
}

void SaveStore::SetReaderForTesting(std::unique_ptr<FileReader> reader) {
    reader_ = reader ? std::move(reader) : std::make_unique<PosixFileReader>();
}

const nlohmann::json* SaveStore::Find(const std::string& key) const {
    const auto it = document_.find(key);
    return it == document_.end() ? nullptr : &*it;
}

void SaveStore::Put(const std::string& key, nlohmann::json value) {
    if (HasNonFiniteNumber(value)) {
        Log::Warning("SaveFile: \"" + key + "\" not saved: NaN and infinity cannot be stored; the old value stays");
        return;
    }
    const auto it = document_.find(key);
    if (it != document_.end() && SameValue(*it, value)) return;
    document_[key] = std::move(value);
    dirty_ = true;
}

void SaveStore::ReportWrongType(const std::string& key, const std::string& expected,
                                const nlohmann::json& stored) const {
    Log::Warning("SaveFile: key \"" + key + "\" holds " + Describe(stored) + " where " + expected +
                 " is expected; the default is used");
}

bool SaveStore::KeyExists(const std::string& key) const { return Find(key) != nullptr; }

void SaveStore::DeleteKey(const std::string& key) {
    if (document_.erase(key) > 0) dirty_ = true;
}

void SaveStore::DeleteFile() {
    document_ = nlohmann::json::object();
    dirty_ = false;
    if (IsMemoryOnly()) return;
    const std::filesystem::path main = FilePath();
    bool removedAll = true;
    for (const char* suffix : {"", ".tmp", ".bak", ".bak.tmp"}) {
        const FileResult removed = RemoveFile(main.string() + suffix);
        if (!removed.ok) {
            removedAll = false;
            Log::Error("SaveFile: could not delete " + main.string() + suffix + " (" + removed.error + ")");
        }
    }
    if (removedAll) {
        writesBlockedBy_.clear();
        lastWriteError_.clear();
        (void)SyncDirectory(directory_);  // a directory that never existed is fine
    } else {
        // What is left on disk is overwritten by an empty document at the next flush.
        dirty_ = true;
    }
}

SaveStore::Candidate SaveStore::TryLoad(const std::filesystem::path& path) {
    FileRead read = reader_->Read(path, kMaxFileBytes);
    if (read.status == ReadStatus::Absent) return Candidate::Absent;
    if (read.status == ReadStatus::Inaccessible) {
        // Nothing is known of what it holds, so it is not ours to move or replace.
        Log::Error("SaveFile: " + path.string() + " is there but cannot be opened (" + read.error +
                   "); it is left as it is and nothing is saved this session");
        BlockWrites(path.filename().string() + " cannot be opened (" + read.error + ")");
        return Candidate::Bad;
    }
    if (read.status == ReadStatus::Unreadable) {
        MoveAside(path, "cannot be read: " + read.error);
        return Candidate::Bad;
    }
    nlohmann::json parsed;
    std::string reason;
    try {
        const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > kMaxDepth) throw TooDeep();
            return true;
        };
        parsed = nlohmann::json::parse(read.bytes, limitDepth, /*allow_exceptions=*/true);
        if (!parsed.is_object()) reason = std::string("its top level is a JSON ") + parsed.type_name() + ", not an object";
    } catch (const std::exception& error) {
        reason = std::string("it is not valid JSON: ") + error.what();
    }
    if (!reason.empty()) {
        MoveAside(path, reason);
        return Candidate::Bad;
    }
    document_ = std::move(parsed);
    return Candidate::Loaded;
}

bool SaveStore::MoveAside(const std::filesystem::path& path, const std::string& reason) {
    const std::string base = path.string() + ".corrupt-" + CompactUtcStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const std::filesystem::path aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        bool exists = false;
        const FileResult moved = RenameNoReplace(path, aside, exists);
        if (moved.ok) {
            (void)SyncDirectory(directory_);
            Log::Error("SaveFile: " + path.string() + " is unusable (" + reason + "); kept as " +
                       aside.filename().string());
            return true;
        }
        if (!exists) {
            Log::Error("SaveFile: " + path.string() + " is unusable (" + reason + ") and could not be kept aside (" +
                       moved.error + ")");
            break;
        }
    }
    if (path.filename() == kFileName) {
        // Writing now would rename over the only copy of the player's progress.
        Log::Error("SaveFile: changes will not be written this session");
        BlockWrites("the unusable " + std::string(kFileName) + " could not be kept aside");
    }
    return false;
}

void SaveStore::BlockWrites(std::string reason) {
    if (writesBlockedBy_.empty()) writesBlockedBy_ = std::move(reason);
}

void SaveStore::Open() {
    document_ = nlohmann::json::object();
    dirty_ = false;
    writesBlockedBy_.clear();
    failedFlushes_ = 0;
    failedBackups_ = 0;
    lastWriteError_.clear();
    if (IsMemoryOnly()) return;

    const std::filesystem::path main = FilePath();
    const Candidate fromMain = TryLoad(main);
    if (fromMain == Candidate::Loaded) return;

    const std::filesystem::path backup = main.string() + ".bak";
    const Candidate fromBackup = TryLoad(backup);
    if (fromBackup == Candidate::Loaded) {
        // Written back at the next flush, so the next start finds a save.json again.
        dirty_ = true;
        Log::Warning("SaveFile: loaded the backup " + backup.filename().string() + " instead of " + kFileName);
        return;
    }
    if (fromMain == Candidate::Absent && fromBackup == Candidate::Absent) {
        Log::Info("SaveFile: no save file in " + directory_.string() + " yet; starting from defaults");
        return;
    }
    Log::Error("SaveFile: no usable save file or backup in " + directory_.string() + "; the game starts from defaults");
}

std::string SaveStore::Serialize() {
    try {
        return document_.dump(2);
    } catch (const nlohmann::json::type_error&) {
        // Text that is not UTF-8 cannot be written as JSON. Its bad bytes become
        // U+FFFD, in memory too, so memory matches the file and this logs once.
        for (auto& [key, value] : document_.items()) {
            try {
                (void)value.dump();
            } catch (const nlohmann::json::type_error&) {
                Log::Warning("SaveFile: \"" + key + "\" holds text that is not valid UTF-8; its bad bytes are stored as U+FFFD");
                value = nlohmann::json::parse(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            }
        }
        return document_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void SaveStore::RefreshBackup() {
    const std::filesystem::path main = FilePath();
    if (!FileExists(main)) return;
    const std::filesystem::path backup = main.string() + ".bak";
    const std::filesystem::path staging = main.string() + ".bak.tmp";
    // A second name for the current file: save.json itself is never missing.
    (void)RemoveFile(staging);
    FileResult staged = LinkFile(main, staging);
    if (!staged.ok) {
        // File systems without hard links: copy the bytes instead.
        FileRead read = ReadWholeFile(main, kMaxFileBytes);
        staged = read.status == ReadStatus::Read ? WriteAndSync(staging, read.bytes)
                                                 : FileResult{false, "read " + main.string() + ": " + read.error};
    }
    if (staged.ok) staged = ReplaceFile(staging, backup);
    if (!staged.ok) {
        (void)RemoveFile(staging);
        // Like a failed write: one line per run of failures, not one per flush.
        if (failedBackups_ == 0)
            Log::Warning("SaveFile: could not refresh the backup " + backup.filename().string() + " (" + staged.error +
                         "); the save itself goes on");
        ++failedBackups_;
        return;
    }
    if (failedBackups_ > 0) {
        Log::Info("SaveFile: backup refreshed after " + std::to_string(failedBackups_) + " failed attempts");
        failedBackups_ = 0;
    }
}

bool SaveStore::FailFlush(const std::string& reason) {
    lastWriteError_ = reason;
    // A full disk would otherwise log every frame; one line per run of failures.
    if (failedFlushes_ == 0)
        Log::Error("SaveFile: could not write " + FilePath().string() + " (" + reason +
                   "); the previous file is kept and the save is tried again at the next flush");
    ++failedFlushes_;
    return false;
}

bool SaveStore::Flush() {
    if (!dirty_) return true;
    if (IsMemoryOnly()) {
        dirty_ = false;
        return true;
    }
    if (!writesBlockedBy_.empty()) {
        // Said once when the block began; the player hears it again when the game ends.
        lastWriteError_ = writesBlockedBy_;
        return false;
    }

    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error) return FailFlush("cannot create the directory: " + error.message());

    const std::filesystem::path main = FilePath();
    const std::filesystem::path temporary = main.string() + ".tmp";
    // A leftover of a crash, or anything else put there (opening a pipe to write would wait).
    (void)RemoveFile(temporary);
    if (!writer_->Write(temporary, Serialize())) {
        (void)RemoveFile(temporary);
        const std::string why = writer_->LastError();
        return FailFlush(temporary.filename().string() + ": " + (why.empty() ? "write failed" : why));
    }
    RefreshBackup();
    const FileResult renamed = ReplaceFile(temporary, main);
    if (!renamed.ok) {
        (void)RemoveFile(temporary);
        return FailFlush(renamed.error);
    }
    const FileResult synced = SyncDirectory(directory_);
    if (!synced.ok) return FailFlush(synced.error);

    if (failedFlushes_ > 0) {
        Log::Info("SaveFile: " + main.string() + " written after " + std::to_string(failedFlushes_) + " failed attempts");
        failedFlushes_ = 0;
    }
    lastWriteError_.clear();
    dirty_ = false;
    return true;
}

}  // namespace engine
