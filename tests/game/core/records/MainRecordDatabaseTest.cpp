// The process-wide database that components look records up in.
#include <gtest/gtest.h>

#include "engine/support/Log.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/Records.h"

namespace game {
namespace {

// Builds databases by hand, looks records up by id and type, and checks what Add refuses. The main
// database is shared by the whole process, so TearDown clears it after each test, or a later test
// would find the records of an earlier one. Tests that need no main database work on a local one.
class MainRecordDatabase : public ::testing::Test {
protected:
    void TearDown() override { RecordDatabase::ClearMain(); }
};

TEST_F(MainRecordDatabase, IsEmptyUntilSetSoLookupsGiveNone) {
    EXPECT_FALSE(RecordDatabase::HasMain());
    EXPECT_EQ(RecordDatabase::Main().Count(), 0);
    EXPECT_EQ(RecordDatabase::Main().Find<SkinSo>("skin_borvik_default"), nullptr);
}

TEST_F(MainRecordDatabase, RecordsKeepTheirAddressesWhenTheDatabaseMovesIn) {
    RecordDatabase database;
    CheckpointSo cp;
    cp.id = "cp_1";
    const CheckpointSo* added = database.Add(cp);
    LevelSO level;
    level.id = "level_1";
    // The level keeps the address that Add returned, so the move into the main database must not
    // relocate stored records.
    level.CheckpointSoList = {added};
    database.Add(level);

    RecordDatabase::SetMain(std::move(database));
    ASSERT_TRUE(RecordDatabase::HasMain());
    const auto& main = RecordDatabase::Main();
    EXPECT_EQ(main.Find<CheckpointSo>("cp_1"), added);
    EXPECT_EQ(main.Find<LevelSO>("level_1")->CheckpointSoList.front(), added);
    // Found by its base too, but never as another kind.
    EXPECT_EQ(main.Find<BaseSo>("cp_1"), added);
    EXPECT_EQ(main.Find<LevelSO>("cp_1"), nullptr);
    EXPECT_EQ(main.Count<BaseSo>(), 2);
}

TEST_F(MainRecordDatabase, AddRefusesAnEmptyOrTakenId) {
    engine::LogCapture log;
    RecordDatabase database;
    BossSo boss;
    boss.id = "boss";
    EXPECT_NE(database.Add(boss), nullptr);
    // Ids are unique across kinds: a skin can't take an id that a boss holds.
    SkinSo skin;
    skin.id = "boss";
    EXPECT_EQ(database.Add(skin, "test"), nullptr);
    EXPECT_EQ(database.Add(SkinSo{}, "test"), nullptr);
    EXPECT_EQ(database.Count(), 1);
    EXPECT_TRUE(log.Contains("Records: test: duplicate id 'boss' (already a BossSo of code) refused"));
    EXPECT_TRUE(log.Contains("Records: test: SkinSo without id refused"));
}

TEST_F(MainRecordDatabase, AllKeepsLoadOrder) {
    RecordDatabase database;
    // The ids are out of alphabetical order on purpose: sorting by id would give "abc" instead of
    // "cab".
    for (const char* id : {"c", "a", "b"}) {
        TreasureSo t;
        t.id = id;
        database.Add(t);
    }
    std::string order;
    for (const auto* t : database.All<TreasureSo>()) order += t->id;
    EXPECT_EQ(order, "cab");
}

}  // namespace
}  // namespace game
