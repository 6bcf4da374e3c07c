/*
 * Wraps the POSIX calls so that each failure comes back as a value carrying the errno text, with
 * descriptors closed on every return path. A durable replacement takes three calls in order:
 * WriteAndSync to a temporary name, ReplaceFile over the real one, then SyncDirectory on the
 * folder. Until the rename, the old file stays whole under its name.
 */
#include "engine/save/DurableFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // close(2) can report a late write error; the caller must see it.
    int Close() {
        const int result = ::close(fd_);
        // Cleared even when close fails: Linux has released the number by then, and a second close
        // from the destructor could hit a descriptor opened since.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

}  // namespace

FileResult FileResult::Fail(std::string_view what, int errorNumber) {
    FileResult result;
    result.ok = false;
    result.error = std::string(what) + ": " + std::strerror(errorNumber);
    return result;
}

FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // The status starts as Absent, so returning it untouched means there is no such file.
    FileRead read;
    // O_NONBLOCK: opening a pipe with no writer would otherwise wait for one for good.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.Valid()) {
        // ENOTDIR: a folder on the way is a file, so there is no such file either.
        if (errno == ENOENT || errno == ENOTDIR) return read;
        read.status = ReadStatus::Inaccessible;
        read.error = FileResult::Fail("open", errno).error;
        return read;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the type checked belongs to the very file
    // that is read below.
    if (::fstat(fd.Get(), &info) != 0) {
        read.status = ReadStatus::Unreadable;
        read.error = FileResult::Fail("fstat", errno).error;
        return read;
    }
    if (!S_ISREG(info.st_mode)) {
        read.status = ReadStatus::Unreadable;
        read.error = S_ISDIR(info.st_mode) ? "a directory, not a file" : "not a regular file";
        return read;
    }
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            read.status = ReadStatus::Unreadable;
            read.error = FileResult::Fail("read", errno).error;
            read.bytes.clear();
            return read;
        }
        if (n == 0) break;
        // Counts the bytes actually read instead of trusting st_size, so a file that grows
        // meanwhile is still held to the limit. With maxBytes 20000, reads of 16384 and 3616 pass;
        // one more byte fails.
        if (read.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            read.status = ReadStatus::Unreadable;
            read.error = "larger than " + std::to_string(maxBytes) + " bytes";
            read.bytes.clear();
            return read;
        }
        read.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    read.status = ReadStatus::Read;
    return read;
}

FileResult WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid()) return FileResult::Fail("open", errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileResult::Fail("write", errno);
        }
        // write may take only part of the bytes; the next round goes on from there.
        written += static_cast<std::size_t>(n);
    }
    // write alone may leave the bytes in the kernel's cache. Syncing before the caller renames
    // keeps a crash from leaving the new name on incomplete contents.
    if (::fsync(fd.Get()) != 0) return FileResult::Fail("fsync", errno);
    if (fd.Close() != 0) return FileResult::Fail("close", errno);
    return {};
}

FileResult SyncDirectory(const std::filesystem::path& directory) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) return FileResult::Fail("open directory", errno);
    if (::fsync(fd.Get()) != 0) return FileResult::Fail("fsync directory", errno);
    return {};
}

FileResult ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Both paths must be on one file system; rename does not copy across them.
    if (::rename(from.c_str(), to.c_str()) != 0) return FileResult::Fail("rename", errno);
    return {};
}

FileResult RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, bool& exists) {
    exists = false;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno == EEXIST) {
        // Tells a taken name from other failures, so that SaveStore::MoveAside can go on to its
        // next numbered name.
        exists = true;
        return FileResult::Fail("rename", errno);
    }
    if (errno != EINVAL && errno != ENOSYS) return FileResult::Fail("rename", errno);
    // A file system without no-replace renames: check first, we are the only writer.
    struct stat info {};
    // lstat does not follow links, so a dangling symlink also counts as a taken name.
    if (::lstat(to.c_str(), &info) == 0) {
        exists = true;
        // The successful lstat set no errno, so the reason is given by hand.
        return FileResult::Fail("rename", EEXIST);
    }
    return ReplaceFile(from, to);
}

FileResult LinkFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) != 0) return FileResult::Fail("link", errno);
    return {};
}

FileResult RemoveFile(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return FileResult::Fail("unlink", errno);
    return {};
}

bool FileExists(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace engine
