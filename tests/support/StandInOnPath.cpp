#include "support/StandInOnPath.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace testing_support {

StandInOnPath::StandInOnPath(const std::string& program, const std::string& body) : dir_("stand-in") {
    const std::filesystem::path script = dir_.path() / program;
    // It runs in its own folder, so the files it writes land beside it.
    std::ofstream(script) << "#!/bin/sh\ncd \"$(dirname \"$0\")\" || exit 1\n" << body;
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    savedPath_ = path != nullptr ? path : "";
    ::setenv("PATH", (dir_.path().string() + ":" + savedPath_).c_str(), 1);
}

StandInOnPath::~StandInOnPath() { ::setenv("PATH", savedPath_.c_str(), 1); }

bool StandInOnPath::WaitForFile(const std::filesystem::path& file, double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace testing_support
