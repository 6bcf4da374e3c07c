#pragma once
// The few POSIX file operations the save file is built from. Each reports failure
// with the system's reason instead of throwing, so a full disk is a log line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileResult {
    bool ok = true;
    std::string error;  // the system's reason when !ok
    static FileResult Fail(std::string_view what, int errorNumber);
};

enum class ReadStatus {
    Read,
    Absent,
    // Opened, but what it holds is not a file's bytes to use: not a regular file (a pipe,
    // a directory, a device), larger than asked for, or a read error part way.
    Unreadable,
    // There, but it could not be opened (permission denied, for instance): nothing is known
    // of its contents.
    Inaccessible,
};

struct FileRead {
    ReadStatus status = ReadStatus::Absent;
    std::string bytes;
    std::string error;
};

// Reads a whole regular file. It never blocks on what is not one: a pipe or a device is
// opened without waiting and reported Unreadable. A file larger than maxBytes is Unreadable.
FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Creates or truncates the file, writes every byte and fsyncs it before closing.
FileResult WriteAndSync(const std::filesystem::path& path, std::string_view bytes);

// Makes renames and removals inside the directory durable.
FileResult SyncDirectory(const std::filesystem::path& directory);

// rename(2): replaces `to` atomically.
FileResult ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames only when `to` does not exist yet; exists is set when that was the reason.
FileResult RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, bool& exists);

// A second name for the same file (hard link); `to` must not exist.
FileResult LinkFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file; a file that is already gone is success.
FileResult RemoveFile(const std::filesystem::path& path);

bool FileExists(const std::filesystem::path& path);

}  // namespace engine
