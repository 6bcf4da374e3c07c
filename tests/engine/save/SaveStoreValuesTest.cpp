// Every kind of value the game saves comes back the same from a new store on the
// same directory, and only real changes make the store write.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/save/SaveStore.h"
#include "engine/support/Clock.h"
#include "engine/support/Log.h"
#include "SaveTestFiles.h"

namespace engine {
namespace {

using testing::ReadBytes;
using testing::TempSaveDirectory;

// QuestRecord's to_json hands this enum straight to nlohmann, which stores an enum without a
// mapping of its own as its number: Epic goes into a record as 2. Reordering the names would
// therefore change what a stored record means.
enum class Rank { Common, Rare, Epic };

// The defaulted comparison covers each field, so a round trip that loses one of them shows up as
// unequal. A new field needs a line in to_json and in from_json, and a value other than its
// default in the test's `quest`; otherwise a forgotten line goes unnoticed.
struct QuestRecord {
    std::string id;
    Rank rank = Rank::Common;
    bool completed = false;
    std::int32_t progress = 0;
    std::int64_t reward = 0;
    std::vector<std::string> tags;
    bool operator==(const QuestRecord&) const = default;
};

// nlohmann finds this by argument-dependent lookup, so it has to stay in the same namespace as
// QuestRecord. A braced list made up of pairs that each start with a string becomes a JSON object,
// not a list.
void to_json(nlohmann::json& j, const QuestRecord& r) {
    j = {{"id", r.id},           {"rank", r.rank},     {"completed", r.completed},
         {"progress", r.progress}, {"reward", r.reward}, {"tags", r.tags}};
}
// at() throws when a key is missing and get_to() when the type does not fit, so a record is read
// completely or not at all. The keys must match those in to_json letter for letter.
void from_json(const nlohmann::json& j, QuestRecord& r) {
    j.at("id").get_to(r.id);
    j.at("rank").get_to(r.rank);
    j.at("completed").get_to(r.completed);
    j.at("progress").get_to(r.progress);
    j.at("reward").get_to(r.reward);
    j.at("tags").get_to(r.tags);
}

// One store writes and a second one reads, so each value has to travel through save.json and
// cannot come from memory.
TEST(SaveStoreValues, EveryValueKindSurvivesANewStoreOnTheSameDirectory) {
    TempSaveDirectory dir;
    const DateTime exit = MakeDateTime(2026, 12, 30, 4, 36, 21);
    const std::vector<std::string> levels{"lv_forest_01", "lv_forest_02", "lv_cave_01"};
    const std::vector<std::int32_t> scores{3, -1, 0, std::numeric_limits<std::int32_t>::max()};
    const std::map<std::string, std::int32_t> adsProgress{{"cp_01", 2}, {"cp_07", 0}};
    // Each field differs from its default, so a field that got lost cannot pass for one that was
    // read. The reward of 9,000,000,000 is past the 32-bit limit of 2,147,483,647 and shows any
    // narrowing on the way.
    const QuestRecord quest{"task_kill_10", Rank::Epic, true, 7, 9'000'000'000LL, {"daily", "combat"}};
    const std::vector<QuestRecord> quests{quest, QuestRecord{"task_walk", Rank::Rare, false, 0, 15, {}}};
    // Quotes, the backslash, the line break and the tab must be escaped in JSON, and the other
    // symbols take several bytes in UTF-8.
    const std::string tricky = "Ümlaut ✓ \"quoted\" back\\slash\nnew line\ttab";

    {
        SaveStore store(dir.Path());
        store.Open();
        store.Save<std::int32_t>("CHECKPOINT", 5);
        store.Save<std::int32_t>("INT32_MIN", std::numeric_limits<std::int32_t>::min());
        store.Save<std::int64_t>("MONEY", std::numeric_limits<std::int64_t>::max());
        store.Save<std::int64_t>("DEBT", -9'000'000'000LL);
        store.Save("VIP", true);
        store.Save("MUTED", false);
        store.Save("SFX_VOLUME", 0.8f);
        store.Save("TINY", 1e-30f);
        store.Save("RATIO", 0.1);
        store.Save("HUGE", -2.5e300);
        store.Save("CUR_SKIN", std::string("skin_borvik_red"));
        store.Save("GREETING", tricky);
        store.Save("EMPTY_TEXT", "");
        store.Save("EXIT_TIME", exit);
        store.Save("UNLOCKED_LEVEL_ID", levels);
        store.Save("SCORES", scores);
        store.Save("EMPTY_LIST", std::vector<std::string>{});
        store.Save("WALKTHROUGH_PROGRESS_ADS", adsProgress);
        store.Save("EMPTY_MAP", std::map<std::string, std::int32_t>{});
        store.Save("RANK", Rank::Rare);
        store.Save("QUEST", quest);
        store.Save("TASK_PROGRESS", quests);
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsDirty());
    }

    const std::string onDisk = ReadBytes(dir / "save.json");
    EXPECT_NE(onDisk.find("\"EXIT_TIME\": \"2026-12-30T04:36:21Z\""), std::string::npos) << onDisk;
    // 0.8f widened to double would print as 0.800000011920929. The comma in the searched text
    // makes sure the number ends right after 0.8.
    EXPECT_NE(onDisk.find("\"SFX_VOLUME\": 0.8,"), std::string::npos) << "floats are stored as written";
    ASSERT_TRUE(nlohmann::json::parse(onDisk).is_object());

    SaveStore reopened(dir.Path());
    LogCapture log;
    reopened.Open();
    // The default in each of these loads differs from the saved value, so a key that was lost or
    // refused fails its check. That is why MUTED is read with true and EMPTY_LIST with a list
    // holding "x".
    EXPECT_EQ(reopened.Load<std::int32_t>("CHECKPOINT", 0), 5);
    EXPECT_EQ(reopened.Load<std::int32_t>("INT32_MIN", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.Load<std::int64_t>("MONEY", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reopened.Load<std::int64_t>("DEBT", 0), -9'000'000'000LL);
    EXPECT_TRUE(reopened.Load("VIP", false));
    EXPECT_FALSE(reopened.Load("MUTED", true));
    EXPECT_EQ(reopened.Load("SFX_VOLUME", 0.0f), 0.8f);
    EXPECT_EQ(reopened.Load("TINY", 0.0f), 1e-30f);
    EXPECT_EQ(reopened.Load("RATIO", 0.0), 0.1);
    EXPECT_EQ(reopened.Load("HUGE", 0.0), -2.5e300);
    EXPECT_EQ(reopened.Load("CUR_SKIN", "none"), "skin_borvik_red");
    EXPECT_EQ(reopened.Load("GREETING", ""), tricky);
    EXPECT_EQ(reopened.Load("EMPTY_TEXT", "unset"), "");
    EXPECT_EQ(reopened.Load("EXIT_TIME", DateTime{}), exit);
    EXPECT_EQ(reopened.Load("UNLOCKED_LEVEL_ID", std::vector<std::string>{"x"}), levels);
    EXPECT_EQ(reopened.Load("SCORES", std::vector<std::int32_t>{}), scores);
    EXPECT_TRUE(reopened.Load("EMPTY_LIST", std::vector<std::string>{"x"}).empty());
    EXPECT_EQ(reopened.Load("WALKTHROUGH_PROGRESS_ADS", std::map<std::string, std::int32_t>{}), adsProgress);
    EXPECT_TRUE(reopened.Load("EMPTY_MAP", std::map<std::string, std::int32_t>{{"x", 1}}).empty());
    EXPECT_EQ(reopened.Load("RANK", Rank::Common), Rank::Rare);
    EXPECT_EQ(reopened.Load("QUEST", QuestRecord{}), quest);
    EXPECT_EQ(reopened.Load("TASK_PROGRESS", std::vector<QuestRecord>{}), quests);
    // The message after << is only evaluated when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_FALSE(reopened.IsDirty());

    // Absent keys give the default; a deleted key stays deleted across stores.
    EXPECT_FALSE(reopened.KeyExists("GEM"));
    EXPECT_EQ(reopened.Load<std::int64_t>("GEM", 42), 42);
    EXPECT_TRUE(reopened.KeyExists("CHECKPOINT"));
    reopened.DeleteKey("CHECKPOINT");
    EXPECT_FALSE(reopened.KeyExists("CHECKPOINT"));
    // Deleting a key counts as a change: this flush has to write the document without CHECKPOINT,
    // while the untouched MONEY stays in it.
    ASSERT_TRUE(reopened.Flush());
    SaveStore third(dir.Path());
    third.Open();
    EXPECT_FALSE(third.KeyExists("CHECKPOINT"));
    EXPECT_TRUE(third.KeyExists("MONEY"));
    // The file the last flush replaced is the backup.
    EXPECT_EQ(ReadBytes(dir / "save.json.bak"), onDisk);
}

TEST(SaveStoreValues, OnlyARealChangeMarksTheStoreDirty) {
    SaveStore store("");
    store.Save("SFX_VOLUME", 5.0);
    store.Save("IDS", std::vector<double>{1.0, 2.0});
    // Flushing clears the dirty mark, so the check further down answers only for the repeated
    // saves.
    ASSERT_TRUE(store.Flush());

    store.Save("SFX_VOLUME", 5.0);
    store.Save("IDS", std::vector<double>{1.0, 2.0});
    EXPECT_FALSE(store.IsDirty()) << "saving the same values again writes nothing";

    // 5 and 5.0 compare equal as JSON numbers, but an int saved over a stored float
    // must replace it, or it would read back as the wrong type.
    LogCapture log;
    store.Save<std::int32_t>("SFX_VOLUME", 5);
    EXPECT_TRUE(store.IsDirty());
    // If the stored 5.0 had been kept, this load would find a float under an int key, give -1 and
    // log a line.
    EXPECT_EQ(store.Load<std::int32_t>("SFX_VOLUME", -1), 5);
    ASSERT_TRUE(store.Flush());
    // The same rule inside a list: [1.0, 2.0] and [1, 2] compare equal element by element, yet the
    // list must be replaced for the int load to work.
    store.Save("IDS", std::vector<std::int32_t>{1, 2});
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.Load("IDS", std::vector<std::int32_t>{}), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SaveStoreValues, NotANumberIsRefusedAndTheOldValueStays) {
    SaveStore store("");
    store.Save("MUSIC_VOLUME", 0.5f);
    // With the first value flushed, a store that is still not dirty at the end proves that the
    // refused saves changed nothing.
    ASSERT_TRUE(store.Flush());
    LogCapture log;
    store.Save("MUSIC_VOLUME", std::nanf(""));
    // One infinite element refuses the whole list; no shortened list with just 1.0 is stored, so
    // the key does not exist afterwards.
    store.Save("SPEEDS", std::vector<double>{1.0, std::numeric_limits<double>::infinity()});
    EXPECT_EQ(store.Load("MUSIC_VOLUME", 0.0f), 0.5f);
    EXPECT_FALSE(store.KeyExists("SPEEDS"));
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(log.Count("\"MUSIC_VOLUME\" not saved"), 1);
    EXPECT_EQ(log.Count("\"SPEEDS\" not saved"), 1);
}

TEST(SaveStoreValues, TextThatIsNotUtf8IsStillWrittenWithItsBadBytesReplaced) {
    TempSaveDirectory dir;
    SaveStore store(dir.Path());
    store.Open();
    // The bytes FF and FE never occur in valid UTF-8. By default nlohmann throws when it writes
    // such text, which would keep the other keys, such as MONEY, from being saved too.
    store.Save("PLAYER_NAME", std::string("Rin\xff\xfe"));
    store.Save<std::int64_t>("MONEY", 10);
    LogCapture log;
    ASSERT_TRUE(store.Flush());
    // This change makes the second flush write again with the bad name still in the document. The
    // count of 1 below therefore means one report for two writes.
    store.Save<std::int64_t>("MONEY", 11);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(log.Count("\"PLAYER_NAME\" holds text that is not valid UTF-8"), 1);

    SaveStore reopened(dir.Path());
    reopened.Open();
    // Each bad byte becomes one replacement character, so three letters and two bytes read back as
    // five characters.
    EXPECT_EQ(reopened.Load("PLAYER_NAME", ""), "Rin\uFFFD\uFFFD");
    EXPECT_EQ(reopened.Load<std::int64_t>("MONEY", 0), 11);
}

}  // namespace
}  // namespace engine
