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

    static constexpr const char* kFileName = "save.json";

    // An empty directory makes a memory-only store that never touches the disk.
    explicit SaveStore(std::filesystem::path directory);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Loads save.json. A file that does not parse, or whose top level is not an
    // object, is moved aside as save.json.corrupt-<UTC time> and the backup is tried;
    // failing that the document starts empty. Never throws; each case logs.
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

    const nlohmann::json& Document() const { return document_; }
    const std::filesystem::path& Directory() const { return directory_; }
    bool IsMemoryOnly() const { return directory_.empty(); }
    std::filesystem::path FilePath() const;

    // nullptr restores the POSIX writer.
    void SetWriterForTesting(std::unique_ptr<FileWriter> writer);

    // The store the SaveFile facade reaches; the World sets it. A store clears it
    // when it is destroyed while current.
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
    void RefreshBackup();
    std::string Serialize();
    bool FailFlush(const std::string& reason);

    std::filesystem::path directory_;
    nlohmann::json document_ = nlohmann::json::object();
    bool dirty_ = false;
    // Set when an unusable save.json could not be moved aside: writing would destroy it.
    bool writesBlocked_ = false;
    int failedFlushes_ = 0;
    std::unique_ptr<FileWriter> writer_;
};

}  // namespace engine
