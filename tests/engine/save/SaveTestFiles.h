#pragma once
// A fresh save folder per test, and the few file helpers the save tests read and plant files with.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/save/SaveStore.h"
#include "support/TempDir.h"

namespace engine::testing {

// A fresh save folder per test, removed afterwards.
class TempSaveDirectory : public testing_support::TempDir {
public:
    TempSaveDirectory() : TempDir("save") {}
    const std::filesystem::path& Path() const { return path(); }
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two saves of "MONEY" through a store of their own: save.json holds `newer`, its backup `older`.
inline void WriteSaveWithBackup(const std::filesystem::path& directory, std::int64_t older, std::int64_t newer) {
    SaveStore store(directory);
    store.Open();
    store.Save("MONEY", older);
    ASSERT_TRUE(store.Flush());
    store.Save("MONEY", newer);
    ASSERT_TRUE(store.Flush());
}

// File names in the directory, sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine::testing
