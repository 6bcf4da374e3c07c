// A folder of record files with every kind of mistake: the good parts load, each mistake is
// logged with its file, record and reason, and nothing crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/support/Log.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/Records.h"

namespace game {
namespace {

// Loads a folder of deliberately faulty JSON records anew for each fixture test, then checks both
// what the database holds and what was logged on the way. The log capture exists before SetUp runs
// the load, so the load's own messages can be examined. The test bodies only query the two. Their
// ids, counts and message texts mirror the contents of the fixtures folder, which is found from
// the path of this source, so an edit there means revisiting them here.
const std::filesystem::path kBrokenDir = std::filesystem::path(__FILE__).parent_path() / "fixtures" / "broken";

class BrokenRecordFiles : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object per test, so each test has its own log of one single
    // load. The exact counts of log lines below depend on that.
    void SetUp() override { database = RecordDatabase::LoadDirectory(kBrokenDir); }

    engine::LogCapture log;
    RecordDatabase database;
};

TEST_F(BrokenRecordFiles, LoadsExactlyTheGoodRecords) {
    // Eight equals the number of ids listed next, so the two checks together also rule out an
    // unlisted record, which Contains alone would not.
    EXPECT_EQ(database.Count(), 8);
    for (const char* id : {"boss_a", "boss_b", "skin_ok", "skin_typo", "level_x", "cp_ok", "cp_ok_2", "db_test"})
        EXPECT_TRUE(database.Contains(id)) << id;
    for (const char* id : {"skin_bad_price", "skin_bad_enum", "level_bad_nested", "boss_lost", "monster_1",
                           "boss_misspelt_list"})
        EXPECT_FALSE(database.Contains(id)) << id;

    // The first of two records with one id stays; the later one is skipped.
    EXPECT_NE(database.Find<BossSo>("boss_a"), nullptr);
    // Find respects the type: the id exists, but as a BossSo, so asking for a SkinSo gives null.
    // It also shows that the later skin with this id did not replace the boss.
    EXPECT_EQ(database.Find<SkinSo>("boss_a"), nullptr);
    EXPECT_EQ(database.Find<SkinSo>("skin_ok")->name, "Skin OK");
    EXPECT_EQ(database.KindOf("boss_a"), "BossSo");
    EXPECT_EQ(database.FileOf("skin_ok"), "b_skins.json");
}

// Some expected texts are only the start of a line. The overflow one breaks off inside its
// parenthesis, so the parser's wording after that point is not pinned down.
TEST_F(BrokenRecordFiles, LogsEachBadFileWithItsReason) {
    EXPECT_TRUE(log.Contains("Records: e_not_json.json: not valid JSON")) << "bad JSON";
    EXPECT_TRUE(log.Contains("Records: f_unknown_kind.json: unknown kind 'MonsterSo'; file skipped"));
    EXPECT_TRUE(log.Contains("Records: g_no_records.json: no \"records\" list; file skipped"));
    // A number past what a double holds stops the parser like a syntax error does.
    EXPECT_TRUE(log.Contains("Records: i_number_overflow.json: not valid JSON (number overflow"));
    // Failed parsing costs the whole file, not just the record holding the number.
    EXPECT_FALSE(database.Contains("skin_overflow"));
    EXPECT_FALSE(log.Contains("notes.txt"));
}

TEST_F(BrokenRecordFiles, LogsEachBadRecordAndSkipsOnlyIt) {
    // A record is named by its id if it has one, otherwise by a number such as #3. A nested field
    // is given as a path. An unknown field is the mild case: it is ignored and skin_typo still
    // loads.
    const char* expected[] = {
        "b_skins.json: SkinSo 'skin_bad_price': field 'gemPrice': expected an integer, got string \"100\"; record "
        "skipped",
        "b_skins.json: SkinSo 'skin_bad_enum': field 'skinCharacterWearer': unknown PlayableCharacters 'GHOST'; "
        "record skipped",
        "b_skins.json: SkinSo #3: no id; record skipped",
        "b_skins.json: SkinSo 'boss_a': duplicate id 'boss_a' (already a BossSo of a_good.json); record skipped",
        "b_skins.json: SkinSo 'skin_ok': duplicate id 'skin_ok' (already a SkinSo of b_skins.json); record skipped",
        "b_skins.json: SkinSo #6: expected an object, got number 42; record skipped",
        "b_skins.json: SkinSo 'skin_typo': unknown field 'gemPirce' ignored",
        "c_levels.json: LevelSO 'level_bad_nested': field 'levelBossArea.treasureNeeded': expected an integer, got "
        "string \"three\"; record skipped",
    };
    // Requiring exactly one match also catches a mistake that is reported twice.
    for (const char* line : expected) EXPECT_EQ(log.Count(line), 1) << line;
}

TEST_F(BrokenRecordFiles, UnresolvedReferencesReadAsNoneAndAreLogged) {
    const auto* level = database.Find<LevelSO>("level_x");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->nextLevelSo, nullptr);
    EXPECT_EQ(level->bossNeededToBeBeaten, nullptr);
    EXPECT_EQ(level->prevLevelSo, nullptr);  // left out: none, and nothing logged
    // A missing entry is left out of a list, so the list never holds none; a reference to a
    // record of a later file resolves.
    ASSERT_EQ(level->CheckpointSoList.size(), 2u);
    EXPECT_EQ(level->CheckpointSoList[0], database.Find<CheckpointSo>("cp_ok"));
    // The file lists cp_missing at index 1. Dropping it moves cp_ok_2 up from 2 to 1, while the
    // log message keeps the index as written.
    EXPECT_EQ(level->CheckpointSoList[1], database.Find<CheckpointSo>("cp_ok_2"));
    EXPECT_EQ(level->levelBossArea.bossSo, database.Find<BossSo>("boss_b"));
    EXPECT_EQ(level->levelBossArea.treasureNeeded, 3);

    const char* expected[] = {
        "c_levels.json: LevelSO 'level_x': field 'nextLevelSo': no record 'level_missing'; reads as none",
        "c_levels.json: LevelSO 'level_x': field 'CheckpointSoList[1]': no record 'cp_missing'; left out",
        "c_levels.json: LevelSO 'level_x': field 'bossNeededToBeBeaten': 'skin_ok' is a SkinSo, not a BossSo; reads "
        "as none",
        "h_database.json: BaseDatabaseSo 'db_test': field 'baseItemList[1]': no record 'missing_skin'; left out",
        "h_database.json: BaseDatabaseSo 'db_test': field 'baseItemList[2]': 'skin_ok' is listed twice",
        "h_database.json: BaseDatabaseSo 'db_test': field 'baseItemList[3]': 'db_test' is a BaseDatabaseSo, not a "
        "BaseSo; left out",
    };
    for (const char* line : expected) EXPECT_EQ(log.Count(line), 1) << line;
    EXPECT_EQ(log.Count("prevLevelSo"), 0);
}

TEST_F(BrokenRecordFiles, ADatabaseRecordFindsOnlyWhatItLists) {
    const auto* db = database.Find<BaseDatabaseSo>("db_test");
    ASSERT_NE(db, nullptr);
    // The entries at 1 (missing), 2 (a repeat of skin_ok) and 3 (not a BaseSo) are dropped, which
    // leaves skin_ok and skin_typo in their written order.
    ASSERT_EQ(db->baseItemList.Count(), 2);
    EXPECT_EQ(db->baseItemList.Items()[0]->id, "skin_ok");
    EXPECT_EQ(db->baseItemList.Items()[1]->id, "skin_typo");
    // Comparing pointers shows that the list refers to the database's own record, not to a copy.
    EXPECT_EQ(db->baseItemList.Find<SkinSo>("skin_ok"), database.Find<SkinSo>("skin_ok"));
    EXPECT_EQ(db->baseItemList.Find("missing_skin"), nullptr);
    // Present but not a skin: no skin.
    EXPECT_EQ(db->baseItemList.Find<BossSo>("skin_ok"), nullptr);
    // boss_a is loaded, but this list does not name it, so the list's lookup must not reach into
    // the whole database.
    EXPECT_EQ(db->baseItemList.Find("boss_a"), nullptr);
}

TEST_F(BrokenRecordFiles, AnEnumNumberOutsideItsNamesIsKeptForItsReader) {
    const auto* skin = database.Find<SkinSo>("skin_typo");
    ASSERT_NE(skin, nullptr);
    // An unknown enum name such as 'GHOST' drops the record, but an unnamed number like 9 survives
    // the load, so code that reads this field can meet it.
    EXPECT_EQ(static_cast<int>(skin->skinCharacterWearer), 9);
}

// Uses no fixture, because the fixture would load the broken folder first and mix its messages
// into the log.
TEST(RecordDatabaseFolder, AMissingFolderGivesAnEmptyDatabase) {
    engine::LogCapture log;
    auto database = RecordDatabase::LoadDirectory(kBrokenDir / "no_such_folder");
    EXPECT_EQ(database.Count(), 0);
    EXPECT_TRUE(log.Contains("Records: no record folder"));
}

}  // namespace
}  // namespace game
