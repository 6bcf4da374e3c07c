#pragma once
// A shell script standing in for a program (the system's link opener, say): it is found first
// on PATH while the holder lives, and PATH is as before afterwards.
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace testing_support {

class StandInOnPath {
public:
    // `body` is the script after its "#!/bin/sh" line; it runs in dir().
    StandInOnPath(const std::string& program, const std::string& body);
    ~StandInOnPath();
    StandInOnPath(const StandInOnPath&) = delete;
    StandInOnPath& operator=(const StandInOnPath&) = delete;

    // The stand-in's own folder, for the files it writes.
    const std::filesystem::path& dir() const { return dir_.path(); }
    // Waits for a file the stand-in writes (it runs on its own); false when it never comes.
    bool WaitForFile(const std::filesystem::path& file, double seconds = 5.0) const;

private:
    TempDir dir_;
    std::string savedPath_;
};

}  // namespace testing_support
