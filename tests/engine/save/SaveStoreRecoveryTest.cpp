// A damaged save file is never a crash and never lost: it is kept aside, the backup
// is tried, and otherwise the game starts from defaults, with a log line each time.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/save/SaveStore.h"
#include "engine/support/Clock.h"
#include "engine/support/Log.h"
#include "SaveTestFiles.h"

namespace engine {
namespace {

using testing::FileNames;
using testing::ReadBytes;
using testing::TempSaveDirectory;
using testing::WriteBytes;
using testing::WriteSaveWithBackup;

struct SkinRecord {
    std::string id;
};
void from_json(const nlohmann::json& j, SkinRecord& r) { j.at("id").get_to(r.id); }

class SaveStoreRecovery : public ::testing::Test {
protected:
    void SetUp() override { Clock::Set(MakeDateTime(2026, 12, 30, 4, 36, 21)); }
    void TearDown() override { Clock::UseSystemClock(); }
    TempSaveDirectory dir;
};

TEST_F(SaveStoreRecovery, ACorruptFileIsKeptAsideWithItsBytesAndTheBackupLoads) {
    WriteSaveWithBackup(dir.Path(), 1, 2);
    const std::string firstDamage = "{\"MONEY\": 2, \"GE";
    WriteBytes(dir / "save.json", firstDamage);

    SaveStore store(dir.Path());
    {
        LogCapture log;
        store.Open();
        EXPECT_TRUE(log.Contains("kept as save.json.corrupt-20261230T043621Z"));
        EXPECT_TRUE(log.Contains("loaded the backup save.json.bak"));
    }
    EXPECT_EQ(store.Load<std::int64_t>("MONEY", 0), 1);
    EXPECT_EQ(ReadBytes(dir / "save.json.corrupt-20261230T043621Z"), firstDamage);
    {
        // A crash before the recovered document is written: the next start finds no
        // save.json and must still take the backup.
        SaveStore afterCrash(dir.Path());
        afterCrash.Open();
        EXPECT_EQ(afterCrash.Load<std::int64_t>("MONEY", 0), 1);
    }
    // The recovered document goes back to save.json, so the next start finds it.
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(dir / "save.json"))["MONEY"], 1);

    // Damaged again in the same second: the first kept file is not overwritten.
    const std::string secondDamage = "[\"not\", \"an\", \"object\"]";
    WriteBytes(dir / "save.json", secondDamage);
    SaveStore again(dir.Path());
    again.Open();
    EXPECT_EQ(again.Load<std::int64_t>("MONEY", 0), 1);
    EXPECT_EQ(ReadBytes(dir / "save.json.corrupt-20261230T043621Z"), firstDamage);
    EXPECT_EQ(ReadBytes(dir / "save.json.corrupt-20261230T043621Z-2"), secondDamage);

    // File and backup both damaged: defaults, and both are kept.
    WriteBytes(dir / "save.json", "\x01\x02");
    WriteBytes(dir / "save.json.bak", "");
    SaveStore neither(dir.Path());
    LogCapture log;
    neither.Open();
    EXPECT_TRUE(neither.Document().empty());
    EXPECT_EQ(neither.Load<std::int64_t>("MONEY", 77), 77);
    EXPECT_TRUE(log.Contains("the game starts from defaults"));
    EXPECT_EQ(ReadBytes(dir / "save.json.corrupt-20261230T043621Z-3"), "\x01\x02");
    EXPECT_TRUE(std::filesystem::exists(dir / "save.json.bak.corrupt-20261230T043621Z"));
    EXPECT_FALSE(neither.IsDirty());
}

TEST_F(SaveStoreRecovery, MalformedDocumentsStartFromDefaultsAndAreKeptAside) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::vector<Case> cases = {
        {"truncated", "{\"MONEY\": 12, \"UNLOCKED_LEVEL_ID\": [\"lv_01\", \"lv"},
        {"top level is a list", "[1, 2, 3]"},
        {"top level is text", "\"MONEY\""},
        {"top level is a number", "42"},
        {"top level is null", "null"},
        {"empty file", ""},
        {"only white space", "  \n\t"},
        {"binary junk", std::string("\x00\xff\xfePK\x03\x04\x00\x01", 9)},
        {"invalid UTF-8 in a key", "{\"\xff\xfe\": 1}"},
        {"two documents", "{\"MONEY\": 1} {\"MONEY\": 2}"},
        {"nested deeper than any save", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempSaveDirectory caseDir;
        WriteBytes(caseDir / "save.json", c.bytes);
        SaveStore store(caseDir.Path());
        LogCapture log;
        store.Open();
        EXPECT_TRUE(store.Document().is_object());
        EXPECT_TRUE(store.Document().empty());
        EXPECT_TRUE(log.Contains("the game starts from defaults"));
        const auto names = FileNames(caseDir.Path());
        ASSERT_EQ(names, std::vector<std::string>{"save.json.corrupt-20261230T043621Z"});
        EXPECT_EQ(ReadBytes(caseDir / names.front()), c.bytes);

        // The game goes on saving normally.
        store.Save<std::int64_t>("MONEY", 5);
        ASSERT_TRUE(store.Flush());
        SaveStore reopened(caseDir.Path());
        reopened.Open();
        EXPECT_EQ(reopened.Load<std::int64_t>("MONEY", 0), 5);
    }
}

// A save.json that is a pipe, a directory or a device holds no progress of ours; reading it
// must not wait (a pipe with no writer never ends) and it is kept aside like a corrupt file.
TEST_F(SaveStoreRecovery, WhatIsNotARegularFileIsKeptAsideWithoutWaitingOnIt) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> plant;
    };
    const std::vector<Case> cases = {
        {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a directory", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); }},
        {"a link to a device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempSaveDirectory caseDir;
        c.plant(caseDir / "save.json");
        SaveStore store(caseDir.Path());
        LogCapture log;
        store.Open();
        EXPECT_TRUE(store.Document().empty());
        EXPECT_TRUE(log.Contains("kept as save.json.corrupt-20261230T043621Z")) << c.name;
        EXPECT_EQ(FileNames(caseDir.Path()), std::vector<std::string>{"save.json.corrupt-20261230T043621Z"});

        store.Save<std::int64_t>("MONEY", 5);
        ASSERT_TRUE(store.Flush());
        SaveStore reopened(caseDir.Path());
        reopened.Open();
        EXPECT_EQ(reopened.Load<std::int64_t>("MONEY", 0), 5);
    }
    // The backup gets the same care.
    TempSaveDirectory backupDir;
    ASSERT_EQ(::mkfifo((backupDir / "save.json.bak").c_str(), 0600), 0);
    SaveStore store(backupDir.Path());
    store.Open();
    EXPECT_EQ(FileNames(backupDir.Path()), std::vector<std::string>{"save.json.bak.corrupt-20261230T043621Z"});
}

// Fails to open the files it is told to, as the system does for a file the player may not read.
class DenyingReader final : public SaveStore::FileReader {
public:
    explicit DenyingReader(std::vector<std::string> denied) : denied_(std::move(denied)) {}
    FileRead Read(const std::filesystem::path& path, std::size_t maxBytes) override {
        for (const std::string& name : denied_)
            if (path.filename() == name) return FileRead{ReadStatus::Inaccessible, {}, "open: Permission denied"};
        return ReadWholeFile(path, maxBytes);
    }

private:
    std::vector<std::string> denied_;
};

// A save.json that is there but cannot be opened may be perfectly good: it is not moved,
// and nothing is written over it (a write renames a new file over the old one).
TEST_F(SaveStoreRecovery, ASaveThatCannotBeOpenedIsLeftAloneAndNothingIsWrittenOverIt) {
    WriteSaveWithBackup(dir.Path(), 1, 2);
    const std::string progress = ReadBytes(dir / "save.json");
    const std::string backup = ReadBytes(dir / "save.json.bak");

    SaveStore store(dir.Path());
    store.SetReaderForTesting(std::make_unique<DenyingReader>(std::vector<std::string>{"save.json"}));
    LogCapture log;
    store.Open();
    EXPECT_EQ(log.Count("cannot be opened (open: Permission denied); it is left as it is and nothing is saved"), 1);
    // The backup is still read, so the player sees the progress they had.
    EXPECT_EQ(store.Load<std::int64_t>("MONEY", 0), 1);

    store.Save<std::int64_t>("MONEY", 3);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.LastWriteError(), "save.json cannot be opened (open: Permission denied)");
    EXPECT_EQ(log.Count("Permission denied"), 1) << "said once, not at every flush";
    EXPECT_EQ(ReadBytes(dir / "save.json"), progress);
    EXPECT_EQ(ReadBytes(dir / "save.json.bak"), backup);
    EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"save.json", "save.json.bak"}));

    // A backup that cannot be opened is not replaced either (it may be the only copy).
    TempSaveDirectory onlyBackup;
    WriteBytes(onlyBackup / "save.json.bak", "{\"MONEY\": 9}");
    SaveStore second(onlyBackup.Path());
    second.SetReaderForTesting(std::make_unique<DenyingReader>(std::vector<std::string>{"save.json.bak"}));
    second.Open();
    second.Save<std::int64_t>("MONEY", 4);
    EXPECT_FALSE(second.Flush());
    EXPECT_EQ(FileNames(onlyBackup.Path()), std::vector<std::string>{"save.json.bak"});
}

// The same with the system's own refusal; root reads any file, so it only runs as a user.
TEST_F(SaveStoreRecovery, ASaveWithoutReadPermissionIsLeftAlone) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may read a file without read permission";
    WriteBytes(dir / "save.json", "{\"MONEY\": 8}");
    std::filesystem::permissions(dir / "save.json", std::filesystem::perms::none);
    SaveStore store(dir.Path());
    LogCapture log;
    store.Open();
    EXPECT_TRUE(log.Contains("cannot be opened (open: Permission denied)"));
    store.Save<std::int64_t>("MONEY", 3);
    EXPECT_FALSE(store.Flush());
    std::filesystem::permissions(dir / "save.json", std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadBytes(dir / "save.json"), "{\"MONEY\": 8}");
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.json"});
}

TEST_F(SaveStoreRecovery, AValueOfTheWrongKindGivesTheDefaultAndLogsItsKey) {
    WriteBytes(dir / "save.json", R"({
        "FLOAT_AS_INT": 2.0, "PAST_INT32": 3000000000, "BELOW_INT32": -3000000000, "BOOL_AS_INT": true,
        "TEXT_AS_INT": "7", "PAST_INT64": 18446744073709551615, "INT_AS_BOOL": 1, "TEXT_AS_FLOAT": "0.5", "BOOL_AS_FLOAT": false,
        "PAST_FLOAT": 1e300, "NUMBER_AS_TEXT": 3, "NOT_A_DATE": "yesterday", "NUMBER_AS_DATE": 1767000000,
        "MIXED_LIST": ["lv_01", 1], "OBJECT_AS_LIST": {"a": "b"}, "BAD_MAP_VALUE": {"cp_01": "x"},
        "LIST_AS_MAP": [1], "RECORD_FIELD_TYPE": {"id": 5}, "TEXT_AS_RECORD": "task", "TEXT_AS_LIST": "1,2",
        "INT": 3, "BIG": 9000000000, "NEGATIVE": -5
    })");
    struct Case {
        const char* key;
        std::function<bool(const SaveStore&, const std::string&)> gotDefault;
    };
    using Ints = std::vector<std::int32_t>;
    using Texts = std::vector<std::string>;
    using Counts = std::map<std::string, std::int32_t>;
    const std::vector<Case> cases = {
        {"FLOAT_AS_INT", [](const SaveStore& s, const std::string& k) { return s.Load<std::int32_t>(k, -1) == -1; }},
        {"PAST_INT32", [](const SaveStore& s, const std::string& k) { return s.Load<std::int32_t>(k, -1) == -1; }},
        {"BELOW_INT32", [](const SaveStore& s, const std::string& k) { return s.Load<std::int32_t>(k, -1) == -1; }},
        {"BOOL_AS_INT", [](const SaveStore& s, const std::string& k) { return s.Load<std::int64_t>(k, -1) == -1; }},
        {"TEXT_AS_INT", [](const SaveStore& s, const std::string& k) { return s.Load<std::int32_t>(k, -1) == -1; }},
        {"PAST_INT64", [](const SaveStore& s, const std::string& k) { return s.Load<std::int64_t>(k, -1) == -1; }},
        {"INT_AS_BOOL", [](const SaveStore& s, const std::string& k) { return !s.Load(k, false); }},
        {"TEXT_AS_FLOAT", [](const SaveStore& s, const std::string& k) { return s.Load(k, -1.0f) == -1.0f; }},
        {"BOOL_AS_FLOAT", [](const SaveStore& s, const std::string& k) { return s.Load(k, -1.0) == -1.0; }},
        {"PAST_FLOAT", [](const SaveStore& s, const std::string& k) { return s.Load(k, -1.0f) == -1.0f; }},
        {"NUMBER_AS_TEXT", [](const SaveStore& s, const std::string& k) { return s.Load(k, "def") == "def"; }},
        {"NOT_A_DATE", [](const SaveStore& s, const std::string& k) { return s.Load(k, DateTime{}) == DateTime{}; }},
        {"NUMBER_AS_DATE", [](const SaveStore& s, const std::string& k) { return s.Load(k, DateTime{}) == DateTime{}; }},
        {"MIXED_LIST", [](const SaveStore& s, const std::string& k) { return s.Load(k, Texts{"d"}) == Texts{"d"}; }},
        {"OBJECT_AS_LIST", [](const SaveStore& s, const std::string& k) { return s.Load(k, Texts{"d"}) == Texts{"d"}; }},
        {"BAD_MAP_VALUE", [](const SaveStore& s, const std::string& k) { return s.Load(k, Counts{}).empty(); }},
        {"LIST_AS_MAP", [](const SaveStore& s, const std::string& k) { return s.Load(k, Counts{}).empty(); }},
        {"TEXT_AS_LIST", [](const SaveStore& s, const std::string& k) { return s.Load(k, Ints{9}) == Ints{9}; }},
        {"RECORD_FIELD_TYPE",
         [](const SaveStore& s, const std::string& k) { return s.Load(k, SkinRecord{"d"}).id == "d"; }},
        {"TEXT_AS_RECORD", [](const SaveStore& s, const std::string& k) { return s.Load(k, SkinRecord{"d"}).id == "d"; }},
    };
    SaveStore store(dir.Path());
    store.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LogCapture log;
        EXPECT_TRUE(c.gotDefault(store, c.key));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines().front().find(std::string("\"") + c.key + "\""), std::string::npos) << log.Lines().front();
    }

    // Widening is fine: an int reads as a float or double, a large one as int64.
    LogCapture log;
    EXPECT_EQ(store.Load("INT", 0.0f), 3.0f);
    EXPECT_EQ(store.Load("INT", 0.0), 3.0);
    EXPECT_EQ(store.Load<std::int64_t>("BIG", 0), 9'000'000'000LL);
    EXPECT_EQ(store.Load<std::int32_t>("NEGATIVE", 0), -5);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(store.IsDirty()) << "reading a wrong value does not rewrite the file";
}

}  // namespace
}  // namespace engine
