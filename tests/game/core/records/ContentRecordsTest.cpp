// The shipped records pack: everything loads, every reference lands, and the designer data
// holds the shape the game relies on.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/support/Log.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/Records.h"

namespace game {
namespace {

// Loads the shipped records once for the whole suite, and lets each test check another part of
// them: currencies, tiers, skins, bundles, levels, tasks. The static fixture keeps that database
// and the lines its load logged; tests read it through a const reference, so they can share it and
// run in any order. Many checks are tied to fixed ids, names and counts, so adding content such as
// a sixth currency means changing the test too. The last test writes the records out as JSON,
// loads them into a second database and compares the two.
const std::filesystem::path kRecordsDir = std::filesystem::path(DUSKFALL_CONTENT_DIR) / "records";

class ContentRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to exist before LoadDirectory runs, or the messages of the load would be missed. It
        // ends with this function, so its lines are copied into loadLines_ for the tests.
        engine::LogCapture capture;
        database_ = new RecordDatabase(RecordDatabase::LoadDirectory(kRecordsDir));
        loadLines_ = new std::vector<std::string>(capture.Lines());
    }
    // Runs once after the last test of the suite. Clearing the pointers keeps them from dangling
    // until a repeated run sets the suite up again.
    static void TearDownTestSuite() {
        delete database_;
        delete loadLines_;
        database_ = nullptr;
        loadLines_ = nullptr;
    }
    // Valid only between SetUpTestSuite and TearDownTestSuite, since it dereferences the pointer
    // without a check.
    const RecordDatabase& db() const { return *database_; }

    static RecordDatabase* database_;
    static std::vector<std::string>* loadLines_;
};

RecordDatabase* ContentRecords::database_ = nullptr;
std::vector<std::string>* ContentRecords::loadLines_ = nullptr;

TEST_F(ContentRecords, LoadsEveryRecordOfEveryFileWithoutAComplaint) {
    // Any skipped record, unknown field or unresolved reference would have logged.
    for (const auto& line : *loadLines_) EXPECT_NE(line.find(" records from "), std::string::npos) << line;

    // Counts the records straight from the JSON, without the loader, so a record the loader
    // dropped shows up as a difference from Count().
    int written = 0;
    std::set<std::string> ids;
    for (const auto& item : std::filesystem::directory_iterator(kRecordsDir)) {
        if (item.path().extension() != ".json") continue;
        std::ifstream in(item.path());
        const auto file = nlohmann::json::parse(in);
        // at() throws when the list is absent, so a file without "records" fails the test instead
        // of counting as empty.
        for (const auto& record : file.at("records")) {
            ++written;
            // insert reports false in `second` when the id is already in the set. The set spans
            // all files, so an id must be unique across the folder, not just within its file.
            EXPECT_TRUE(ids.insert(record.at("id").get<std::string>()).second)
                << "id used twice: " << record.at("id") << " in " << item.path().filename();
        }
    }
    EXPECT_EQ(db().Count(), written);
    // Without this, a folder with no records would pass, as 0 equals 0.
    EXPECT_GT(written, 0);
}

TEST_F(ContentRecords, HoldsOneCurrencyPerTypeWithItsSpriteCodeAndMessage) {
    const auto currencies = db().All<CurrencySo>();
    ASSERT_EQ(currencies.size(), 5u);
    // Five records and five distinct types together mean one record per type; two records sharing
    // a type would leave the set at 4.
    std::set<CurrencyType> types;
    for (const auto* c : currencies) {
        types.insert(c->currencyType);
        // rfind with start position 0 can only match at the very beginning, so this is a prefix
        // test.
        EXPECT_EQ(c->currencySpriteCode.rfind("<sprite name=", 0), 0u) << c->id;
        EXPECT_FALSE(c->messageOnNotEnough.empty()) << c->id;
        EXPECT_FALSE(c->currencyIcon.empty()) << c->id;
    }
    EXPECT_EQ(types.size(), 5u);
    const auto* gem = db().Find<CurrencySo>("currency_gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->currencyType, CurrencyType::GEM);
    EXPECT_EQ(gem->currencySpriteCode, "<sprite name=gem>");
}

TEST_F(ContentRecords, RaritiesAndVipTiersComeInValueOrder) {
    const auto rarities = db().All<RaritySo>();
    ASSERT_EQ(rarities.size(), 3u);
    // Index and enum value must agree for 0, 1 and 2, which pins the order in which All returns
    // the rarities.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<int>(rarities[i]->rarityType), i);

    // Element k is the tier of VIP level k + 1; effects only grow, since the largest claimed applies.
    const auto tiers = db().All<VIPLevelSo>();
    ASSERT_GE(tiers.size(), 6u);
    for (std::size_t k = 0; k < tiers.size(); ++k) {
        EXPECT_EQ(tiers[k]->vipLevel, static_cast<int>(k) + 1);
        EXPECT_FALSE(tiers[k]->otherUniqueReward.empty());
        // The first tier has no predecessor, and k - 1 would wrap around for an unsigned 0.
        if (k == 0) continue;
        // The XP needed must rise strictly, so that no two tiers share a threshold. The life
        // values below may stay equal from one tier to the next.
        EXPECT_GT(tiers[k]->vipXpNeeded, tiers[k - 1]->vipXpNeeded);
        EXPECT_GE(tiers[k]->vipLifeMaxCapacity, tiers[k - 1]->vipLifeMaxCapacity);
        EXPECT_GE(tiers[k]->vipLifeRechargeTimeNeeded, tiers[k - 1]->vipLifeRechargeTimeNeeded);
    }
}

TEST_F(ContentRecords, EveryCharacterHasItsDefaultSkinAndMoreInTheSkinDatabase) {
    const auto characters = db().All<PlayableCharacterSo>();
    ASSERT_EQ(characters.size(), 6u);
    const auto* skinDb = db().Find<BaseDatabaseSo>("db_skins");
    ASSERT_NE(skinDb, nullptr);
    // With equal counts, and each worn skin looked up in the list further down, a skin left out of
    // db_skins cannot go unnoticed.
    EXPECT_EQ(skinDb->baseItemList.Count(), db().Count<SkinSo>());

    std::set<PlayableCharacters> seen;
    for (const auto* character : characters) {
        seen.insert(character->playableCharacterType);
        std::string key(EnumName(character->playableCharacterType));
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values. The lowered name forms the skin id: a name like GHOST would give
        // skin_ghost_default.
        for (auto& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const auto* defaultSkin = db().Find<SkinSo>("skin_" + key + "_default");
        ASSERT_NE(defaultSkin, nullptr) << character->id;
        EXPECT_EQ(defaultSkin->skinCharacterWearer, character->playableCharacterType);
        // Includes the default skin, so the minimum of 2 checked after the loop means at least one
        // more besides it.
        int worn = 0;
        for (const auto* skin : db().All<SkinSo>()) {
            if (skin->skinCharacterWearer != character->playableCharacterType) continue;
            ++worn;
            EXPECT_EQ(skinDb->baseItemList.Find<SkinSo>(skin->id), skin);
            // A skin gems cannot buy says how it is obtained.
            if (!skin->canUseGemToUnlock && skin != defaultSkin) {
                EXPECT_FALSE(skin->specialUnlockCaseDesc.empty()) << skin->id;
            }
            if (skin->canUseGemToUnlock) {
                EXPECT_GT(skin->gemPrice, 0) << skin->id;
            }
        }
        EXPECT_GE(worn, 2) << character->id;
    }
    // Six records with six distinct characters: no character is described twice.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ContentRecords, BundlesListSkinsOfTheSkinDatabase) {
    const auto* skinDb = db().Find<BaseDatabaseSo>("db_skins");
    const auto* bundleDb = db().Find<BaseDatabaseSo>("db_skin_bundles");
    ASSERT_NE(skinDb, nullptr);
    ASSERT_NE(bundleDb, nullptr);
    EXPECT_EQ(bundleDb->baseItemList.Count(), db().Count<BundleSkinSo>());
    for (const auto* item : bundleDb->baseItemList.Items()) {
        // The list hands out base pointers, so the cast checks the real type of each entry;
        // anything other than a bundle gives null.
        const auto* bundle = dynamic_cast<const BundleSkinSo*>(item);
        ASSERT_NE(bundle, nullptr) << item->id;
        // An empty member list would make the loop below pass without checking anything.
        EXPECT_FALSE(bundle->memberSkinIds.empty());
        // Members are held as ids rather than record pointers, so each one is looked up in the
        // skin database here.
        for (const auto& member : bundle->memberSkinIds)
            EXPECT_NE(skinDb->baseItemList.Find<SkinSo>(member), nullptr) << bundle->id << " lists " << member;
    }
}

TEST_F(ContentRecords, LevelsLeadThroughTheirAreasToTheirBosses) {
    struct Case {
        const char* level;
        const char* boss;
        const char* firstArea;
    };
    for (const Case& c : {Case{"level_1", "Suster", "cp_l1_a1"}, Case{"level_2", "Si Manis", "cp_l2_a1"}}) {
        SCOPED_TRACE(c.level);
        const auto* level = db().Find<LevelSO>(c.level);
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(level->sceneName.empty());
        // Three areas and the boss area's checkpoint last.
        ASSERT_EQ(level->CheckpointSoList.size(), 4u);
        EXPECT_EQ(level->CheckpointSoList.front()->id, c.firstArea);
        for (const auto* cp : level->CheckpointSoList) EXPECT_NE(cp, nullptr);
        const auto& area = level->levelBossArea;
        ASSERT_NE(area.bossSo, nullptr);
        EXPECT_EQ(area.bossSo->name, c.boss);
        // The boss is given twice, as an id and as a resolved reference, and the two must agree.
        EXPECT_EQ(area.levelBossId, area.bossSo->id);
        EXPECT_FALSE(area.bossSceneName.empty());
        EXPECT_GE(area.treasureNeeded, 0);
    }
    // Both levels are known to exist at this point, since a failed ASSERT_NE in the loop would
    // have ended the test.
    const auto* one = db().Find<LevelSO>("level_1");
    const auto* two = db().Find<LevelSO>("level_2");
    EXPECT_EQ(one->nextLevelSo, two);
    EXPECT_EQ(two->prevLevelSo, one);
    // A level is a scene: the scene lookups find it.
    EXPECT_EQ(db().Find<SceneSO>("level_1"), one);

    std::set<std::string> bossNames;
    for (const auto* boss : db().All<BossSo>()) bossNames.insert(boss->name);
    // In a set the count is 0 or 1, so this proves the name is present, not that just one boss
    // bears it.
    for (const char* name : {"Si Manis", "Suster", "Genderuwo"}) EXPECT_EQ(bossNames.count(name), 1u) << name;
}

TEST_F(ContentRecords, EachLevelOpensAfterTheBossOfTheOneBefore) {
    struct Case {
        const char* level;
        const char* scene;
        std::size_t areas;
        const char* bossCheckpoint;
        const char* bossScene;
        const char* bossNeeded;  // null: open from the start
    };
    const Case cases[] = {
        {"level_1", "SCENE Level 1", 3, "cp_l1_boss", "SCENE Boss Suster", nullptr},
        {"level_2", "SCENE Level 2", 3, "cp_l2_boss", "SCENE Boss Si Manis", "boss_suster"},
        {"level_3", "SCENE Level 3", 4, "cp_l3_boss", "SCENE Boss Chase", "boss_si_manis"},
        {"level_4", "SCENE Level 4", 1, "cp_l4_boss", "SCENE Boss Genderuwo", "boss_chase"},
    };
    // Follows the chain of levels: null for level_1, which must have no previous level, then the
    // level checked just before. Each link is tested in both directions.
    const LevelSO* before = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const auto* level = db().Find<LevelSO>(c.level);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->sceneName, c.scene);
        EXPECT_EQ(level->prevLevelSo, before);
        if (before != nullptr) {
            EXPECT_EQ(before->nextLevelSo, level);
        }
        // For level_3 this is 4 + 1 = 5 checkpoints.
        ASSERT_EQ(level->CheckpointSoList.size(), c.areas + 1) << "the areas, then the boss area's checkpoint";
        for (const auto* cp : level->CheckpointSoList) ASSERT_NE(cp, nullptr);
        EXPECT_EQ(level->CheckpointSoList.back()->id, c.bossCheckpoint);
        EXPECT_EQ(level->levelBossArea.bossSceneName, c.bossScene);
        // A missing boss becomes an empty id on both sides, so level_1 compares "" with "" and no
        // null pointer is dereferenced.
        EXPECT_EQ(level->bossNeededToBeBeaten != nullptr ? level->bossNeededToBeBeaten->id : std::string(),
                  c.bossNeeded != nullptr ? c.bossNeeded : "");
        before = level;
    }
    // After the loop `before` is level_4, the end of the chain.
    EXPECT_EQ(before->nextLevelSo, nullptr) << "the last level leads nowhere";
}

TEST_F(ContentRecords, SkillsScenesAndTasksCoverWhatTheGameAsksFor) {
    std::set<BasicSkills> skills;
    for (const auto* skill : db().All<SkillSo>()) {
        skills.insert(skill->skillEnum);
        EXPECT_GT(skill->skillCooldownDuration, 0.0f) << skill->id;
    }
    EXPECT_EQ(skills.size(), 6u);

    std::set<std::string> sceneNames;
    for (const auto* scene : db().All<SceneSO>()) sceneNames.insert(scene->sceneName);
    for (const char* name : {"Base Scene", "SCENE Inventory", "SCENE Skin", "SCENE Skin Database", "SCENE Walkthrough"})
        EXPECT_EQ(sceneNames.count(name), 1u) << name;

    std::set<TaskType> taskTypes;
    for (const auto* task : db().All<TaskSo>()) {
        taskTypes.insert(task->taskType);
        EXPECT_GT(task->baseTaskAmountRequirement, 0) << task->id;
        // The base amount must not start above its own maximum; the reward below follows the same
        // rule.
        EXPECT_LE(task->baseTaskAmountRequirement, task->taskAmountRequirementMaxVal) << task->id;
        EXPECT_LE(task->baseRewardAmount, task->rewardAmountMaxVal) << task->id;
        // Looks for the placeholder literally in the record's own text. A description without it
        // would have no place for the required amount.
        EXPECT_NE(task->taskDesc.find("{0.reqString}"), std::string::npos) << task->id;
    }
    EXPECT_EQ(taskTypes.size(), 6u);
    EXPECT_GE(db().Count<TreasureSo>(), 3);

    for (const auto* group : db().All<DialogueGroupSo>())
        for (const auto& line : group->dialogueMatrices) EXPECT_NE(line.actorSo, nullptr) << group->id;
}

// Writes every record of one class back out in the file layout the loader reads.
template <class T>
void WriteKind(const RecordDatabase& db, std::vector<RecordDatabase::Document>& documents) {
    // Created as an array from the start: a default json value would stay null for a kind without
    // records and be written as null instead of [].
    nlohmann::json records = nlohmann::json::array();
    // All<T> also returns records of derived kinds, so the filter keeps only those whose own kind
    // is T. Without it level_1 would be written under both LevelSO and SceneSO, and the second
    // copy would be refused as a duplicate id.
    for (const T* record : db.All<T>())
        if (db.KindOf(record->id) == T::kKind) records.push_back(*record);
    nlohmann::json file{{"kind", std::string(T::kKind)}, {"records", records}};
    documents.push_back({std::string(T::kKind) + ".json", file.dump()});
}

// Compares the JSON forms, because references in the two databases point to different objects even
// when the data is the same. Pairing by index relies on All returning both sides in the same
// order.
template <class T>
void ExpectSameRecords(const RecordDatabase& a, const RecordDatabase& b) {
    const auto left = a.All<T>();
    const auto right = b.All<T>();
    // Keeps the loop from reading past the end of `right`. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(left.size(), right.size()) << T::kKind;
    for (std::size_t i = 0; i < left.size(); ++i)
        EXPECT_EQ(nlohmann::json(*left[i]), nlohmann::json(*right[i])) << T::kKind << " " << left[i]->id;
}

TEST_F(ContentRecords, WrittenBackOutTheRecordsLoadTheSame) {
    std::vector<RecordDatabase::Document> documents;
    // Derived kinds first, so a base kind's list holds only its own records.
    WriteKind<LevelSO>(db(), documents);
    WriteKind<SceneSO>(db(), documents);
    WriteKind<BossSo>(db(), documents);
    WriteKind<CheckpointSo>(db(), documents);
    WriteKind<CutsceneBaseSO>(db(), documents);
    WriteKind<DialogueActorSo>(db(), documents);
    WriteKind<DialogueGroupSo>(db(), documents);
    WriteKind<CurrencySo>(db(), documents);
    WriteKind<RaritySo>(db(), documents);
    WriteKind<VIPLevelSo>(db(), documents);
    WriteKind<HostileSo>(db(), documents);
    WriteKind<SkinSo>(db(), documents);
    WriteKind<BundleSkinSo>(db(), documents);
    WriteKind<ObstacleSo>(db(), documents);
    WriteKind<PlayableCharacterSo>(db(), documents);
    WriteKind<SkillSo>(db(), documents);
    WriteKind<TaskSo>(db(), documents);
    WriteKind<TreasureSo>(db(), documents);
    WriteKind<BaseDatabaseSo>(db(), documents);

    // Created after the writing is done, so it holds only what LoadDocuments logs. A clean load
    // gives a single line, and a second one would be a complaint.
    engine::LogCapture log;
    const auto again = RecordDatabase::LoadDocuments(documents);
    EXPECT_EQ(log.Lines().size(), 1u) << log.Lines().front();
    // A kind forgotten in the WriteKind calls above would show up here as a lower total.
    EXPECT_EQ(again.Count(), db().Count());
    ExpectSameRecords<LevelSO>(db(), again);
    ExpectSameRecords<SceneSO>(db(), again);
    ExpectSameRecords<SkinSo>(db(), again);
    ExpectSameRecords<DialogueGroupSo>(db(), again);
    ExpectSameRecords<BaseDatabaseSo>(db(), again);
    ExpectSameRecords<VIPLevelSo>(db(), again);
    ExpectSameRecords<TaskSo>(db(), again);
    const auto* level = again.Find<LevelSO>("level_1");
    ASSERT_NE(level, nullptr);
    // The reference must lead to the new database's own boss, not back to the one in the shared
    // database.
    EXPECT_EQ(level->levelBossArea.bossSo, again.Find<BossSo>("boss_suster"));
}

}  // namespace
}  // namespace game
