#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it
// when the holder goes. Each one has a unique name, so tests may run side by side.
#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
public:
    explicit TempDir(const std::string& label = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
