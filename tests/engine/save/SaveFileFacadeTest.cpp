// The static facade the game calls, the memory-only store, and where the save file
// lives by default.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/save/SaveFile.h"
#include "engine/save/SaveLocation.h"
#include "engine/save/SaveStore.h"
#include "engine/support/Log.h"
#include "SaveTestFiles.h"

namespace engine {
namespace {

using testing::FileNames;
using testing::TempSaveDirectory;

TEST(SaveFileFacade, ReachesTheCurrentStoreAndWithoutOneGivesDefaultsAndLogsOnce) {
    // Clears whatever store may be current, so the test does not depend on what ran before it.
    SaveStore::SetCurrent(nullptr);
    {
        LogCapture log;
        EXPECT_EQ(SaveFile::Load<std::int64_t>("MONEY", 15), 15);
        EXPECT_FALSE(SaveFile::KeyExists("MONEY"));
        SaveFile::Save<std::int64_t>("MONEY", 20);
        SaveFile::Save("CUR_TOV_SKIN", "skin_tov_01");
        SaveFile::DeleteKey("MONEY");
        // Five calls were made without a store, and they share one line. The key it names is that
        // of the first.
        EXPECT_EQ(log.Count("no save store"), 1);
        EXPECT_TRUE(log.Contains("\"MONEY\""));
    }
    {
        // Destroyed at the end of this block while still current, which is what the null check
        // after the block relies on.
        SaveStore store("");
        SaveStore::SetCurrent(&store);
        SaveFile::Save<std::int64_t>("MONEY", 20);
        SaveFile::Save("CUR_TOV_SKIN", "skin_tov_01");
        // Written through the facade and read from the store itself; the later checks on the store
        // confirm deletions the same way.
        EXPECT_EQ(store.Load<std::int64_t>("MONEY", 0), 20);
        EXPECT_EQ(SaveFile::Load("CUR_TOV_SKIN", "skin_tov_default"), "skin_tov_01");
        EXPECT_TRUE(SaveFile::KeyExists("MONEY"));
        SaveFile::DeleteKey("MONEY");
        EXPECT_FALSE(store.KeyExists("MONEY"));
        SaveFile::DeleteFile();
        EXPECT_TRUE(store.Document().empty());
    }
    EXPECT_EQ(SaveStore::Current(), nullptr) << "a destroyed store does not stay current";
    LogCapture log;
    // Having had a store in between rearms the message, so the first call without one is logged
    // anew.
    SaveFile::Save<std::int32_t>("CHECKPOINT", 1);
    EXPECT_EQ(log.Count("no save store"), 1) << "a new stretch without a store logs again";
}

// Reports success without writing anything, so a store that did use it would flush happily and
// only the count would tell.
class CountingWriter final : public SaveStore::FileWriter {
public:
    explicit CountingWriter(int& calls) : calls_(calls) {}
    bool Write(const std::filesystem::path&, std::string_view) override { return ++calls_, true; }

private:
    // Refers to the test's own counter because the store owns the writer and destroys it. The
    // counter must therefore be declared outside the store's block.
    int& calls_;
};

TEST(SaveStoreMemoryOnly, NeverTouchesTheDisk) {
    TempSaveDirectory dir;
    // The working directory belongs to the whole process. It is put back before the temporary
    // folder goes away, and the checks in between do not end the test early.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());  // where a relative "save.json" would land
    int writes = 0;
    {
        SaveStore store("");
        store.SetWriterForTesting(std::make_unique<CountingWriter>(writes));
        store.Open();
        store.Save<std::int64_t>("MONEY", 5);
        store.Save("UNLOCKED_LEVEL_ID", std::vector<std::string>{"lv_01"});
        EXPECT_TRUE(store.IsDirty());
        // With nowhere to write, a flush still succeeds and clears the dirty mark, while the
        // values stay readable.
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(store.Load<std::int64_t>("MONEY", 0), 5);
        store.DeleteFile();
        store.Save<std::int64_t>("MONEY", 6);
        EXPECT_TRUE(store.Flush());
    }
    std::filesystem::current_path(previous);
    EXPECT_EQ(writes, 0);
    // The counter sees just what goes through the writer; looking at the folder also catches a
    // file made some other way.
    EXPECT_TRUE(FileNames(dir.Path()).empty());
}

// The folder and variable names are the program's, handed in; none is built into the engine.
TEST(SaveLocation, PrefersTheProgramsVariableThenXdgThenHome) {
    const SaveFolderNames program{"nightgame", "NIGHTGAME_SAVE_DIR"};
    // Same order as the values of each case below, since both are walked with one index.
    const char* names[] = {"NIGHTGAME_SAVE_DIR", "XDG_DATA_HOME", "HOME"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // Copied at once, because a later setenv may invalidate the pointer getenv gave. An unset
        // variable is kept apart from an empty one so it can be unset again.
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    struct Case {
        const char* saveDir;
        const char* dataHome;
        const char* home;
        std::filesystem::path expected;
    };
    // The program's own variable is used as it stands, with no folder name added: /srv/saves. The
    // other two get one, as in /xdg/nightgame. A relative XDG path is passed over in favour of the
    // home folder.
    const std::vector<Case> cases = {
        {"/srv/saves", "/xdg", "/home/p", "/srv/saves"},
        {nullptr, "/xdg", "/home/p", "/xdg/nightgame"},
        {"", "/xdg", "/home/p", "/xdg/nightgame"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/nightgame"},
        {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/nightgame"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        const char* values[] = {c.saveDir, c.dataHome, c.home};
        for (int i = 0; i < 3; ++i) {
            if (values[i]) ::setenv(names[i], values[i], 1);
            else ::unsetenv(names[i]);
        }
        EXPECT_EQ(DefaultSaveDirectory(program), c.expected) << c.expected;
    }
    // Reached even when a case fails, since the loop uses EXPECT and not ASSERT; otherwise later
    // tests would inherit the last case's environment.
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) ::setenv(names[i], saved[i]->c_str(), 1);
        else ::unsetenv(names[i]);
    }
}

}  // namespace
}  // namespace engine
