// How field values are read: each JSON shape a field accepts, and the reason logged for each
// shape it refuses.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/support/Log.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/Records.h"

namespace game {
namespace {

using nlohmann::json;

// Feeds small JSON documents to RecordDatabase::LoadDocuments and checks what comes out: a record
// with its fields filled in, or no record and a logged reason. LoadOne wraps one record in the
// kind and records envelope and loads it as t.json, the name that the expected log lines start
// with. The test of references across files calls LoadDocuments itself because it needs several
// documents. The last test leaves the loader out and uses the plain JSON conversions.
RecordDatabase LoadOne(const std::string& kind, const json& record) {
    json file{{"kind", kind}, {"records", json::array({record})}};
    return RecordDatabase::LoadDocuments({{"t.json", file.dump()}});
}

// One field given one value it must refuse. The log is searched for the reason, so a row may give
// just the start of the message.
struct RefusedCase {
    const char* kind;
    const char* field;
    json value;
    const char* reason;
};

TEST(RecordFields, AWrongShapeSkipsTheRecordWithTheReason) {
    // A reason names the path to the bad value: a dot steps into an object and brackets hold a
    // zero-based list index, as in dialogueMatrices[0].camIndex. In a list of ids or texts the
    // position reads "item 1", which is the second entry. Range limits follow the field's type:
    // 3000000000 is above the 32-bit signed maximum of 2147483647, and 1e300 is far above the
    // largest float, about 3.4e38.
    const RefusedCase cases[] = {
        {"SkinSo", "canUseGemToUnlock", "yes", "field 'canUseGemToUnlock': expected true or false, got string"},
        {"SkinSo", "gemPrice", 1.5, "field 'gemPrice': expected an integer, got number 1.5"},
        {"SkinSo", "desc", 7, "field 'desc': expected a text, got number 7"},
        {"SkinSo", "rarityType", "MYTHIC", "field 'rarityType': unknown RarityType 'MYTHIC'"},
        {"SkinSo", "rarityType", 1.5, "field 'rarityType': expected a RarityType name or number, got number"},
        {"SkinSo", "nameLoc", "Records/key", "field 'nameLoc': expected a localized text"},
        {"SkinSo", "nameLoc", json{{"table", "T"}, {"key", 3}}, "field 'nameLoc': expected a localized text"},
        {"SkinSo", "nameLoc", json{{"table", "T"}, {"entry", "k"}}, "field 'nameLoc': expected a localized text"},
        {"VIPLevelSo", "vipLevel", 3000000000LL, "field 'vipLevel': integer 3000000000 is out of range"},
        {"HostileSo", "moveSpeed", "fast", "field 'moveSpeed': expected a number, got string"},
        {"HostileSo", "moveSpeed", 1e300, "field 'moveSpeed': number 1e+300 is out of range"},
        {"BossSo", "extraGemOnBeatBoss", json::array({1}), "field 'extraGemOnBeatBoss': expected a range [min, max]"},
        {"BossSo", "extraGemOnBeatBoss", json::array({1, 2, 3}),
         "field 'extraGemOnBeatBoss': expected a range [min, max], got array"},
        {"BossSo", "extraGemOnBeatBoss", json{{"min", 1}},
         "field 'extraGemOnBeatBoss': expected a range [min, max], got object"},
        {"BossSo", "extraGemOnBeatBoss", "1-2",
         "field 'extraGemOnBeatBoss': expected a range [min, max], got string \"1-2\""},
        {"RaritySo", "rarityColor", "#GGHHII", "field 'rarityColor': expected a colour \"#RRGGBBAA\""},
        {"RaritySo", "rarityColor", "#FFF",
         "field 'rarityColor': expected a colour \"#RRGGBBAA\", got string \"#FFF\""},
        {"RaritySo", "rarityColor", "red", "field 'rarityColor': expected a colour \"#RRGGBBAA\", got string \"red\""},
        {"LevelSO", "nextLevelSo", 5, "field 'nextLevelSo': expected a record id, got number 5"},
        {"LevelSO", "CheckpointSoList", "cp_1", "field 'CheckpointSoList': expected a list of record ids"},
        {"LevelSO", "CheckpointSoList", json::array({"cp_1", 2}), "field 'CheckpointSoList': item 1: expected a "
                                                                  "record id"},
        {"LevelSO", "levelBossArea", 5, "field 'levelBossArea': expected an object, got number 5"},
        {"LevelSO", "levelBossArea", json{{"bossSo", 1}}, "field 'levelBossArea.bossSo': expected a record id"},
        {"DialogueGroupSo", "dialogueMatrices", json::array({5}), "field 'dialogueMatrices[0]': expected an object"},
        {"DialogueGroupSo", "dialogueMatrices", json::array({json{{"camIndex", "near"}}}),
         "field 'dialogueMatrices[0].camIndex': expected an integer"},
        {"BundleSkinSo", "memberSkinIds", json::array({"skin_a", 2}), "field 'memberSkinIds': item 1: expected a "
                                                                      "text"},
        {"BaseDatabaseSo", "baseItemList", json{{"a", "b"}}, "field 'baseItemList': expected a list of record ids"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "." + c.field + " = " + c.value.dump());
        // Each row gets its own capture, so a message logged for an earlier row can't satisfy this
        // one.
        engine::LogCapture log;
        json record{{"id", "r1"}};
        // Apart from its id the record holds just the bad field, so nothing else in it can be the
        // cause of the refusal.
        record[c.field] = c.value;
        auto database = LoadOne(c.kind, record);
        // One bad field costs the whole record; it isn't kept with that field at its default.
        EXPECT_EQ(database.Count(), 0);
        EXPECT_TRUE(log.Contains(std::string("t.json: ") + c.kind + " 'r1': " + c.reason)) << log.Lines().front();
        EXPECT_TRUE(log.Contains("; record skipped"));
    }
}

TEST(RecordFields, AcceptedShapesReadAsWritten) {
    const json record = {
        {"id", "skin_x"},
        {"name", "X"},
        {"nameLoc", {{"table", "Records"}}},  // a half reference: the key stays empty
        {"rarityType", 2},                     // enums by number too
        {"skinCharacterWearer", "SELTO"},
        {"gemPrice", 9000000000LL},
        {"desc", nullptr},  // null reads as left out
    };
    auto database = LoadOne("SkinSo", record);
    const auto* skin = database.Find<SkinSo>("skin_x");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->rarityType, RarityType::LEGENDARY);
    EXPECT_EQ(skin->skinCharacterWearer, PlayableCharacters::SELTO);
    // 9000000000 needs more than 32 bits, so gemPrice has to be read and stored as a 64-bit
    // integer, unlike vipLevel, which refuses 3000000000.
    EXPECT_EQ(skin->gemPrice, 9000000000LL);
    EXPECT_EQ(skin->nameLoc.table, "Records");
    EXPECT_TRUE(skin->nameLoc.key.empty());
    EXPECT_TRUE(skin->desc.empty());
    // The record doesn't mention this field, so it keeps its default.
    EXPECT_FALSE(skin->canUseGemToUnlock);

    auto actors = LoadOne("DialogueActorSo", {{"id", "a"}, {"nameColor", "#FF000080"}, {"messageColor", "#00ff00"}});
    const auto* actor = actors.Find<DialogueActorSo>("a");
    ASSERT_NE(actor, nullptr);
    // The fourth pair of digits is the alpha: hex 80 is 128.
    EXPECT_EQ(actor->nameColor, (Color32{255, 0, 0, 128}));
    // Six digits leave the alpha out and it becomes 255, fully opaque. Lower-case digits are read
    // too.
    EXPECT_EQ(actor->messageColor, (Color32{0, 255, 0, 255}));
    // Writing normalizes the text: upper case, with the alpha spelled out even where the input had
    // none.
    EXPECT_EQ(actor->messageColor.ToHex(), "#00FF00FF");

    // A range may also be an object, but it needs both ends: one with min alone is among the
    // refused shapes above. The integer 2 is accepted for a float.
    auto bosses = LoadOne("BossSo", {{"id", "b"}, {"extraGemOnBeatBoss", {{"min", 2}, {"max", 4.5}}}});
    ASSERT_NE(bosses.Find<BossSo>("b"), nullptr);
    EXPECT_EQ(bosses.Find<BossSo>("b")->extraGemOnBeatBoss, (FloatRange{2.0f, 4.5f}));
}

TEST(RecordFields, ARecordWithoutIdOrWithAnEmptyOneIsSkipped) {
    // The null stands for a record with no id key at all, since the key is added just for the
    // other two values.
    for (const json& id : {json(nullptr), json(""), json(5)}) {
        engine::LogCapture log;
        json record{{"name", "nameless"}};
        if (!id.is_null()) record["id"] = id;
        auto database = LoadOne("TreasureSo", record);
        EXPECT_EQ(database.Count(), 0) << id.dump();
        // Without a usable id the message names the record by its kind and its position in the
        // list, counted from 0.
        EXPECT_TRUE(log.Contains("TreasureSo #0: ")) << id.dump();
    }
}

TEST(RecordFields, ReferencesMayPointAcrossFilesInAnyOrder) {
    const json levels{{"kind", "LevelSO"},
                      {"records", {{{"id", "l1"}, {"nextLevelSo", "l2"}}, {{"id", "l2"}, {"prevLevelSo", "l1"}}}}};
    const json groups{{"kind", "DialogueGroupSo"},
                      {"records", {{{"id", "g"}, {"dialogueMatrices", {{{"actorSo", "actor"}, {"message", "Hai"}}}}}}}};
    const json actors{{"kind", "DialogueActorSo"}, {"records", {{{"id", "actor"}}}}};
    // The group in a.json names an actor that comes only in c.json, so its reference can't be
    // resolved while a.json is being read; it has to wait until the later documents are in.
    auto database = RecordDatabase::LoadDocuments({{"a.json", groups.dump()}, {"b.json", levels.dump()},
                                                   {"c.json", actors.dump()}});
    // l1 and l2 refer to each other, so no order of loading would have both targets ready in time.
    // Comparing pointers shows that a reference leads to the stored record itself and not to a
    // copy.
    EXPECT_EQ(database.Find<LevelSO>("l1")->nextLevelSo, database.Find<LevelSO>("l2"));
    EXPECT_EQ(database.Find<LevelSO>("l2")->prevLevelSo, database.Find<LevelSO>("l1"));
    const auto* group = database.Find<DialogueGroupSo>("g");
    ASSERT_EQ(group->dialogueMatrices.size(), 1u);
    EXPECT_EQ(group->dialogueMatrices[0].actorSo, database.Find<DialogueActorSo>("actor"));
    EXPECT_EQ(group->dialogueMatrices[0].message, "Hai");
}

TEST(RecordFields, PlainConversionsRoundTrip) {
    SkinSo skin;
    skin.id = "skin_a";
    skin.name = "A";
    skin.nameLoc = {"Records", "skin_a.name"};
    skin.rarityType = RarityType::EPIC;
    skin.skinCharacterWearer = static_cast<PlayableCharacters>(7);  // unnamed values keep their number
    skin.gemPrice = 250;
    json j = skin;
    EXPECT_EQ(j["rarityType"], "EPIC");
    EXPECT_EQ(j["skinCharacterWearer"], 7);
    auto back = j.get<SkinSo>();
    // The two JSON forms are compared, which covers each field the writer puts out without needing
    // an equality operator on SkinSo.
    EXPECT_EQ(json(back), j);

    BossSo boss;
    boss.id = "boss";
    LevelSO level;
    level.id = "lv";
    level.levelBossArea.bossSo = &boss;
    // The level refers to itself. References are written as ids, so this comes out as "lv" and
    // writing doesn't recurse without end.
    level.nextLevelSo = &level;
    json lj = level;
    EXPECT_EQ(lj["levelBossArea"]["bossSo"], "boss");
    EXPECT_EQ(lj["nextLevelSo"], "lv");
    EXPECT_TRUE(lj["prevLevelSo"].is_null());
    // Plain reading leaves references to the database.
    auto plain = lj.get<LevelSO>();
    EXPECT_EQ(plain.id, "lv");
    EXPECT_EQ(plain.nextLevelSo, nullptr);
    EXPECT_EQ(plain.levelBossArea.bossSo, nullptr);
}

}  // namespace
}  // namespace game
