// Writing the save file never leaves half of one: a write that fails halfway keeps
// the old file whole, and the store keeps trying until a write succeeds.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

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
        EXPECT_EQ(store.LastWriteError(), "save.json.tmp: write: No space left on device");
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
    EXPECT_TRUE(store.LastWriteError().empty());
    EXPECT_TRUE(log.Contains("written after 2 failed attempts"));
    EXPECT_EQ(ReadBytes(saveFile.string() + ".bak"), before);
    EXPECT_FALSE(std::filesystem::exists(saveFile.string() + ".tmp"));
    SaveStore reopened(saveFile.parent_path());
    reopened.Open();
    EXPECT_EQ(reopened.Load<std::int64_t>("MONEY", 0), 250);
}

// The backup is a second copy; failing to refresh it must not stop the save, nor fill the
// log with one line per frame that saves.
TEST(SaveStoreDurability, ABackupThatCannotBeRefreshedIsReportedOncePerRunOfFailures) {
    TempSaveDirectory dir;
    SaveStore store(dir.Path());
    store.Open();
    store.Save<std::int64_t>("MONEY", 1);
    ASSERT_TRUE(store.Flush());
    // A directory in the backup's place: no file can be renamed over it.
    std::filesystem::create_directories(dir / "save.json.bak" / "in the way");

    LogCapture log;
    for (std::int64_t money = 2; money <= 4; ++money) {
        store.Save<std::int64_t>("MONEY", money);
        EXPECT_TRUE(store.Flush()) << "the save itself still goes through";
    }
    EXPECT_EQ(log.Count("could not refresh the backup save.json.bak"), 1);
    EXPECT_TRUE(store.LastWriteError().empty());
    SaveStore reopened(dir.Path());
    reopened.Open();
    EXPECT_EQ(reopened.Load<std::int64_t>("MONEY", 0), 4);

    std::filesystem::remove_all(dir / "save.json.bak");
    store.Save<std::int64_t>("MONEY", 5);
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(log.Contains("backup refreshed after 3 failed attempts"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "save.json.bak"));

    // A new run of failures is reported again.
    std::filesystem::remove(dir / "save.json.bak");
    std::filesystem::create_directories(dir / "save.json.bak" / "in the way");
    store.Save<std::int64_t>("MONEY", 6);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(log.Count("could not refresh the backup save.json.bak"), 2);
}

TEST(SaveStoreDurability, AnythingInTheTemporaryFilesPlaceIsReplacedWithoutWaitingOnIt) {
    TempSaveDirectory dir;
    SaveStore store(dir.Path());
    store.Open();
    // Opening a pipe to write waits for a reader; the store must not open this one.
    ASSERT_EQ(::mkfifo((dir / "save.json.tmp").c_str(), 0600), 0);
    store.Save<std::int64_t>("MONEY", 7);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.json"});
    SaveStore reopened(dir.Path());
    reopened.Open();
    EXPECT_EQ(reopened.Load<std::int64_t>("MONEY", 0), 7);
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
