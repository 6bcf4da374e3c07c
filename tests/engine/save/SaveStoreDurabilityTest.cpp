// Writing the save file never leaves half of one: a write that fails halfway keeps
// the old file whole, and the store keeps trying until a write succeeds.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/save/SaveStore.h"
#include "engine/support/Log.h"
#include "SaveTestFiles.h"

namespace engine {
namespace {

using testing::FileNames;
using testing::ReadBytes;
using testing::TempSaveDirectory;
using testing::WriteBytes;

// Writes the first half of the bytes and reports a full disk, like a crash or an
// ENOSPC in the middle of write(2).
class HalfWayFailingWriter final : public SaveStore::FileWriter {
public:
    explicit HalfWayFailingWriter(int& calls) : calls_(calls) {}
    bool Write(const std::filesystem::path& path, std::string_view bytes) override {
        ++calls_;
        WriteBytes(path, std::string(bytes.substr(0, bytes.size() / 2)));
        return false;
    }
    std::string LastError() const override { return "write: No space left on device"; }

private:
    int& calls_;
};

TEST(SaveStoreDurability, AWriteFailingHalfwayKeepsTheOldFileAndIsRetriedAtTheNextFlush) {
    TempSaveDirectory dir;
    SaveStore store(dir.Path() / "nested" / "saves");  // created at the first flush
    store.Open();
    store.Save<std::int64_t>("MONEY", 100);
    store.Save("UNLOCKED_LEVEL_ID", std::vector<std::string>{"lv_01", "lv_02"});
    ASSERT_TRUE(store.Flush());
    const auto saveFile = dir.Path() / "nested" / "saves" / "save.json";
    const std::string before = ReadBytes(saveFile);

    store.Save<std::int64_t>("MONEY", 250);
    int failedWrites = 0;
    store.SetWriterForTesting(std::make_unique<HalfWayFailingWriter>(failedWrites));
    {
        LogCapture log;
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(failedWrites, 2);
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(log.Count("could not write"), 1) << "one line per run of failures, not one per frame";
        EXPECT_TRUE(log.Contains("No space left on device"));
    }
    EXPECT_EQ(ReadBytes(saveFile), before);
    EXPECT_EQ(FileNames(saveFile.parent_path()), std::vector<std::string>{"save.json"}) << "the half file is removed";

    // A crash between writing the temporary file and renaming it leaves one behind.
    WriteBytes(saveFile.string() + ".tmp", "{\"MONEY\": 2");
    {
        SaveStore afterCrash(saveFile.parent_path());
        afterCrash.Open();
        EXPECT_EQ(afterCrash.Load<std::int64_t>("MONEY", 0), 100);
        EXPECT_EQ(afterCrash.Load("UNLOCKED_LEVEL_ID", std::vector<std::string>{}).size(), 2u);
    }

    store.SetWriterForTesting(nullptr);
    LogCapture log;
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(log.Contains("written after 2 failed attempts"));
    EXPECT_EQ(ReadBytes(saveFile.string() + ".bak"), before);
    EXPECT_FALSE(std::filesystem::exists(saveFile.string() + ".tmp"));
    SaveStore reopened(saveFile.parent_path());
    reopened.Open();
    EXPECT_EQ(reopened.Load<std::int64_t>("MONEY", 0), 250);
}

TEST(SaveStoreDurability, DeleteFileRemovesTheSaveAndItsBackupButKeepsCorruptFilesAside) {
    TempSaveDirectory dir;
    SaveStore store(dir.Path());
    store.Open();
    store.Save<std::int64_t>("MONEY", 100);
    ASSERT_TRUE(store.Flush());
    store.Save<std::int64_t>("MONEY", 200);
    ASSERT_TRUE(store.Flush());
    WriteBytes(dir / "save.json.tmp", "half");
    WriteBytes(dir / "save.json.corrupt-20260101T000000Z", "kept for the player");
    ASSERT_TRUE(std::filesystem::exists(dir / "save.json.bak"));

    store.DeleteFile();
    EXPECT_FALSE(store.KeyExists("MONEY"));
    EXPECT_TRUE(store.Document().empty());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.json.corrupt-20260101T000000Z"});

    // A new save after the reset, then damaged: the deleted progress must not come
    // back through an old backup.
    store.Save<std::int32_t>("CHECKPOINT", 1);
    ASSERT_TRUE(store.Flush());
    WriteBytes(dir / "save.json", "{\"CHECKPOINT\": ");
    SaveStore reopened(dir.Path());
    reopened.Open();
    EXPECT_FALSE(reopened.KeyExists("MONEY"));
    EXPECT_TRUE(reopened.Document().empty());
}

}  // namespace
}  // namespace engine
