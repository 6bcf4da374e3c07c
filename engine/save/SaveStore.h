#pragma once
// The keyed save file: one JSON object of key to value in "save.json" of the save
// directory. The document lives in memory; a change marks it dirty and Flush (the
// end of a changing frame, and quitting) writes it whole: save.json.tmp, fsync,
// rename over save.json, fsync the directory. A crash therefore leaves the old file
// or the new one, never half of one. The file it replaces is kept as save.json.bak.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/save/DurableFile.h"
#include "engine/save/SaveCodec.h"

namespace engine {

class SaveStore {
public:
    // The low-level writer of save.json.tmp: writes every byte and makes it durable.
    // Tests replace it to fail a write halfway through.
    struct FileWriter {
        virtual ~FileWriter() = default;
        virtual bool Write(const std::filesystem::path& path, std::string_view bytes) = 0;
        // Why the last Write failed, for the log line.
        virtual std::string LastError() const { return {}; }
    };
    // The reader of save.json and its backup. Tests replace it to fail an open as the
    // system would (a file they cannot make unreadable when run as root).
    struct FileReader {
        virtual ~FileReader() = default;
        virtual FileRead Read(const std::filesystem::path& path, std::size_t maxBytes) = 0;
    };

    static constexpr const char* kFileName = "save.json";

    // An empty directory makes a memory-only store that never touches the disk.
    explicit SaveStore(std::filesystem::path directory);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Loads save.json. A file that does not parse, whose top level is not an object, or
    // that is not a regular file at all, is moved aside as save.json.corrupt-<UTC time>
    // and the backup is tried; failing that the document starts empty. A file that is
    // there but cannot be opened is left as it is and nothing is written this session
    // (the backup is still read). Never throws; each case logs once.
    void Open();

    template <class T>
    void Save(const std::string& key, const T& value) {
        Put(key, SaveCodec<T>::Encode(value));
    }
    void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }

    // The stored value, or fallback when the key is absent or holds another kind of
    // value (the latter is logged with the key).
    template <class T>
    T Load(const std::string& key, const T& fallback) const {
        const nlohmann::json* stored = Find(key);
        if (stored == nullptr) return fallback;
        std::optional<T> decoded = SaveCodec<T>::Decode(*stored);
        if (!decoded) {
            ReportWrongType(key, SaveCodec<T>::Name(), *stored);
            return fallback;
        }
        return std::move(*decoded);
    }
    std::string Load(const std::string& key, const char* fallback) const {
        return Load<std::string>(key, std::string(fallback));
    }

    bool KeyExists(const std::string& key) const;
    void DeleteKey(const std::string& key);
    // Removes save.json with its temporary and backup files and empties the document.
    // Files kept aside as corrupt stay.
    void DeleteFile();

    bool IsDirty() const { return dirty_; }
    // Writes the document when dirty. True when the file on disk is now current; a
    // failed write leaves the old file whole, is logged and keeps the store dirty so
    // the next Flush tries again.
    bool Flush();
    // Why the latest Flush could not write; empty when it wrote or had nothing to write.
    const std::string& LastWriteError() const { return lastWriteError_; }

    const nlohmann::json& Document() const { return document_; }
    const std::filesystem::path& Directory() const { return directory_; }
    bool IsMemoryOnly() const { return directory_.empty(); }
    std::filesystem::path FilePath() const;

    // nullptr restores the POSIX writer or reader.
    void SetWriterForTesting(std::unique_ptr<FileWriter> writer);
    void SetReaderForTesting(std::unique_ptr<FileReader> reader);

    // The store the SaveFile facade reaches; the host sets it (the app's session, a test's
    // fixture). A store clears it when it is destroyed while current.
    static SaveStore* Current();
    static void SetCurrent(SaveStore* store);
    // Counts SetCurrent calls, so the facade can log a dropped save once per gap.
    static std::uint64_t CurrentGeneration();

private:
    enum class Candidate { Loaded, Absent, Bad };

    const nlohmann::json* Find(const std::string& key) const;
    void Put(const std::string& key, nlohmann::json value);
    void ReportWrongType(const std::string& key, const std::string& expected, const nlohmann::json& stored) const;
    Candidate TryLoad(const std::filesystem::path& path);
    bool MoveAside(const std::filesystem::path& path, const std::string& reason);
    void BlockWrites(std::string reason);
    void RefreshBackup();
    std::string Serialize();
    bool FailFlush(const std::string& reason);

    std::filesystem::path directory_;
    nlohmann::json document_ = nlohmann::json::object();
    bool dirty_ = false;
    // Why nothing may be written this session (a save.json that could not be opened or
    // moved aside: writing would replace it); empty when writes go ahead.
    std::string writesBlockedBy_;
    int failedFlushes_ = 0;
    int failedBackups_ = 0;
    std::string lastWriteError_;
    std::unique_ptr<FileWriter> writer_;
    std::unique_ptr<FileReader> reader_;
};

}  // namespace engine
