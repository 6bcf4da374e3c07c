// The launch of the game: every saved key with its default, the default ids with their
// saves, and the saved skins applied through the skin database scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgressFixture.h"

namespace {

using core_testing::ProgressFixture;
using game::GameManager;
using game::PlayableCharacters;
using game::SaveManager;

// The tests share one order of steps. Values the start-up should find go into the store before
// MakeManagers; fields and listeners on `gm` are set after it; the first frame then runs the
// start-up. StartAndSettle goes on through the loading of the skins, while a single Frame stops
// before that. Relaunch ends one run so that MakeManagers can begin the next on the same saved
// data.
class GameManagerStartupTest : public ProgressFixture {};

// A table of six tiers, one past the five the perks come with.
class VipRelaunchTest : public ProgressFixture {
protected:
    // The tier's six extra lives give a cap of 5 + 6 = 11, and its reduction of 170 seconds turns
    // 300 into 130, still above the lower limit of 120.
    VipRelaunchTest() {
        sixth.id = "VIP_6";
        sixth.vipLevel = 6;
        sixth.vipXpNeeded = 600;
        sixth.vipLifeMaxCapacity = 6;
        sixth.vipLifeRechargeTimeNeeded = 170;
    }
    // The extra tier must go in between the two calls. Before the first there is no manager to
    // hold it, and at start-up a stored level above the number of tiers is cut, so level 6 would
    // come back as 5.
    void Launch() {
        MakeManagers();
        gm->vipLevelSos.push_back(&sixth);
        StartAndSettle();
    }
    // The manager's table holds a pointer to this member, and both launches of a test use the same
    // object.
    game::VIPLevelSo sixth;
};

TEST_F(GameManagerStartupTest, FirstStartTakesTheDefaultsAndSavesOncePerDefaultId) {
    MakeManagers();
    StartAndSettle();

    EXPECT_EQ(gm->money, 100);
    EXPECT_EQ(gm->gem, 20);
    EXPECT_EQ(gm->life, 5) << "the default lives are capped";
    EXPECT_EQ(gm->currentAreaIndex, 0);
    EXPECT_EQ(gm->vipLevel, 0);
    EXPECT_EQ(gm->unlockedCheckpointId, (game::IdList{"CP_1"}));
    EXPECT_EQ(gm->unlockedLevelsId, (game::IdList{"LEVEL_1"}));
    EXPECT_EQ(gm->unlockedCharsId, (game::IdList{"CHAR_BORVIK"}));
    // One default skin for each of the six characters.
    EXPECT_EQ(gm->unlockedSkinsId.size(), 6u);
    // One checkpoint, one level, one character and six skins: nine new ids, nine runs.
    EXPECT_EQ(saves, 9);
    EXPECT_EQ(log.Count("SAVE EXCUTED"), 9);
    for (auto c : kCharacters) EXPECT_EQ(gm->GetCharacterSkin(c), &DefaultSkin(c)) << game::EnumName(c);
    // The database scene is loaded once and is gone again afterwards, as the zero count on the
    // next line shows.
    EXPECT_EQ(skinDatabaseLoads, 1);
    EXPECT_EQ(LoadedCount(GameManager::kSkinDatabaseScene), 0);

    auto file = ReadBack();
    // The fallback of -1 cannot be mistaken for a stored value, so a key that was not written
    // fails here.
    EXPECT_EQ(file->Load<std::int64_t>(SaveManager::MONEY, -1), 100);
    // The file holds the capped number of lives, not the larger default.
    EXPECT_EQ(file->Load<std::int64_t>(SaveManager::LIFE, -1), 5);
    EXPECT_EQ(file->Load<std::string>(SaveManager::CUR_TOV_SKIN, ""), "SKIN_TOV_DEFAULT");
    EXPECT_EQ(file->Load<game::IdList>(SaveManager::UNLOCKED_SKIN_ID, {}).size(), 6u);
}

TEST_F(GameManagerStartupTest, SecondStartLoadsTheProgressAndRunsNoSaveOfItsOwn) {
    MakeManagers();
    StartAndSettle();
    // Three changes of different kinds, a number, a skin and a list entry, each of which must come
    // back from the file.
    gm->SetGem(77);
    gm->ChangeSkin(&GoldSkin(PlayableCharacters::LUMEA));
    gm->UnlockNewCheckpoint("CP_2", true);
    // Gives the saves started by these changes time to reach the file before the relaunch.
    RunFor(1.0f);

    Relaunch();
    MakeManagers();
    int applied = 0;
    // Added before the start-up runs, or its one event would be missed.
    gm->onApplySkinLoad.AddListener([&] { ++applied; });
    StartAndSettle();

    // A save runs for a default id that is new to its list; all nine are stored by now.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(gm->gem, 77);
    EXPECT_EQ(gm->unlockedCheckpointId, (game::IdList{"CP_1", "CP_2"}));
    EXPECT_EQ(gm->curLumeaSkin, &GoldSkin(PlayableCharacters::LUMEA));
    // A character whose skin was not changed returns in its default, so the gold skin went to
    // Lumea alone.
    EXPECT_EQ(gm->curJevSkin, &DefaultSkin(PlayableCharacters::JEV));
    EXPECT_EQ(applied, 1);
}

// Every progress key holds a value of its own, none of them a default. A relaunch must give
// each back to its own field (a key read from the wrong list, or not read, shows here), raise
// no event the start-up must not raise, and the next save-all must write the same values.
TEST_F(GameManagerStartupTest, EveryProgressKeyComesBackToItsOwnFieldAndIsWrittenBackAsItWas) {
    using nlohmann::json;
    using Field = std::function<json()>;
    // Gives a reader for the skin of one character, with an empty string when there is none. Like
    // the other readers in the table it captures `this` and looks up `gm` when called, because the
    // manager is not made until the table is finished.
    const auto skinOf = [this](PlayableCharacters c) -> Field {
        return [this, c] { return json(gm->GetCharacterSkin(c) != nullptr ? gm->GetCharacterSkin(c)->id : ""); };
    };
    json skins = json::array();
    // All the default skins must be in the stored list. One left out would count as a new id at
    // start-up and set off a save, and the check for zero saves would fail.
    for (auto c : kCharacters) skins.push_back(DefaultSkin(c).id);
    skins.push_back("SKIN_BORVIK_GOLD");
    // Written out here rather than taken from the game's own table, so a wrong entry there shows.
    const std::vector<std::tuple<const char*, json, Field>> keys = {
        {SaveManager::CHECKPOINT, 2, [this] { return json(gm->currentAreaIndex); }},
        {SaveManager::TOTAL_DEATH, 41, [this] { return json(gm->totalDeath); }},
        {SaveManager::MONEY, 1234, [this] { return json(gm->money); }},
        {SaveManager::GEM, 567, [this] { return json(gm->gem); }},
        {SaveManager::LIFE, 6, [this] { return json(gm->life); }},  // the cap is 5 + 2 from VIP_2
        {SaveManager::VIP_XP, 50, [this] { return json(gm->vipXp); }},
        {SaveManager::VIP_LEVEL, 3, [this] { return json(gm->vipLevel); }},
        {SaveManager::UNLOCKED_LEVEL_ID, {"LEVEL_1", "LEVEL_9"}, [this] { return json(gm->unlockedLevelsId); }},
        {SaveManager::AVAIL_UNLOCKED_LEVEL_ID, {"BOSS_AVAILABLE"}, [this] { return json(gm->availUnlockBossLevelsId); }},
        {SaveManager::UNLOCKED_LEVEL_ID_BOSS, {"BOSS_OPEN"}, [this] { return json(gm->unlockedBossLevelsId); }},
        {SaveManager::BEATEN_BOSS_ID, {"BOSS_BEATEN"}, [this] { return json(gm->bossesBeatenId); }},
        {SaveManager::BEATEN_LEVEL_ID, {"LEVEL_BEATEN"}, [this] { return json(gm->levelsBeatenId); }},
        {SaveManager::UNLOCKED_SKIN_ID, skins, [this] { return json(gm->unlockedSkinsId); }},
        {SaveManager::UNLOCKED_BUNDLE_SKIN_ID, {"BUNDLE_1"}, [this] { return json(gm->unlockedBundleSkinsId); }},
        {SaveManager::UNLOCKED_CHAR_ID, {"CHAR_BORVIK", "CHAR_JEV"}, [this] { return json(gm->unlockedCharsId); }},
        {SaveManager::UNLOCKED_SKILL, {"SKILL_HOOK"}, [this] { return json(gm->unlockedSkillsId); }},
        {SaveManager::COLLECTED_TREASURE, {"TREASURE_1"}, [this] { return json(gm->collectedTreasuresId); }},
        {SaveManager::COLLECTED_CHECKPOINT, {"CP_1", "CP_2"}, [this] { return json(gm->unlockedCheckpointId); }},
        {SaveManager::UNLOCKED_WALKTHROUGH_CP, {"CP_WT"}, [this] { return json(gm->unlockedWalkthroughCpId); }},
        {SaveManager::VIP_REWARD_CLAIM, {"VIP_1", "VIP_2"}, [this] { return json(gm->vipRewardClaims); }},
        {SaveManager::UNLOCKED_WALKTHROUGH_TREASURE_CP, {"CP_TWT"},
         [this] { return json(gm->unlockedTreasureWalkthroughCpId); }},
        {SaveManager::WALKTHROUGH_PROGRESS_ADS, json{{"CP_1", 3}}, [this] { return json(gm->walkthroughAdsProgresses); }},
        {SaveManager::CUR_BORVIK_SKIN, "SKIN_BORVIK_GOLD", skinOf(PlayableCharacters::BORVIK)},
        {SaveManager::CUR_JEV_SKIN, "SKIN_JEV_GOLD", skinOf(PlayableCharacters::JEV)},
        {SaveManager::CUR_LUMEA_SKIN, "SKIN_LUMEA_GOLD", skinOf(PlayableCharacters::LUMEA)},
        {SaveManager::CUR_DOREK_SKIN, "SKIN_DOREK_GOLD", skinOf(PlayableCharacters::DOREK)},
        {SaveManager::CUR_TOV_SKIN, "SKIN_TOV_GOLD", skinOf(PlayableCharacters::TOV)},
        {SaveManager::CUR_SELTO_SKIN, "SKIN_SELTO_GOLD", skinOf(PlayableCharacters::SELTO)},
    };
    // Written before the managers exist, so the start-up finds a full set of progress. The stored
    // experience of 50 lies below the first threshold of 100, so it moves no level and the stored
    // level 3 stays as it is.
    for (const auto& [key, stored, field] : keys) store().Save(key, stored);
    MakeManagers();
    int deaths = 0;
    // In place before the start-up, which is where a wrongly raised death event would come from.
    gm->onDeath.AddListener([&] { ++deaths; });
    StartAndSettle();

    for (const auto& [key, stored, field] : keys) EXPECT_EQ(field(), stored) << key;
    EXPECT_EQ(deaths, 0) << "the stored total is taken as it is, without the death event";
    EXPECT_EQ(saves, 0) << "every default id was stored already";
    // Stored under no key of its own: it follows from VIP_2 being among the stored claims.
    EXPECT_TRUE(gm->allowChangeCharacter) << "rebuilt from the claimed tiers";

    // The second half of the round trip: the fields are written out, and the file must hold the
    // same values that went in.
    SaveManager::SaveAll();
    Frame();
    const auto file = ReadBack();
    // Compared as raw JSON, so a change of type or shape in the file shows as well as a change of
    // value.
    for (const auto& [key, stored, field] : keys) EXPECT_EQ(file->Load<json>(key, json()), stored) << key;
}

// A game update that adds a default skin saves at start-up before the stored skins are
// applied; the player's skins must come through that save.
TEST_F(GameManagerStartupTest, SavedSkinSurvivesAStartThatAddsANewDefaultId) {
    MakeManagers();
    StartAndSettle();
    gm->ChangeSkin(&GoldSkin(PlayableCharacters::BORVIK));
    gm->ChangeSkin(&GoldSkin(PlayableCharacters::SELTO));
    SaveManager::SaveAll();
    RunFor(1.0f);

    Relaunch();
    MakeManagers();
    // The gold skin is not in the saved list yet, so adding it as a default makes the start-up
    // unlock it and save.
    gm->defaultSkinSos.push_back(&GoldSkin(PlayableCharacters::DOREK));  // new in this version
    // One frame is enough for the unlocking and its save, but not for the skin database. The
    // checks below look at the store in just that gap.
    Frame();
    ASSERT_EQ(saves, 1) << "the new default id saves before the skin database has loaded";
    // At this moment the fields do not hold the saved skins yet. The save has to keep the stored
    // ids instead of writing the skins worn at the time.
    EXPECT_EQ(store().Load<std::string>(SaveManager::CUR_BORVIK_SKIN, ""), "SKIN_BORVIK_GOLD");
    EXPECT_EQ(store().Load<std::string>(SaveManager::CUR_SELTO_SKIN, ""), "SKIN_SELTO_GOLD");

    // From here on the stored skins have been applied to the fields, and the test can look at
    // those.
    ASSERT_TRUE(RunUntil([this] { return skinDatabaseUnloaded; }, 3.0f));
    EXPECT_EQ(gm->curBorvikSkin, &GoldSkin(PlayableCharacters::BORVIK));
    EXPECT_EQ(gm->curSeltoSkin, &GoldSkin(PlayableCharacters::SELTO));
    EXPECT_EQ(gm->curDorekSkin, &DefaultSkin(PlayableCharacters::DOREK)) << "unlocking is not equipping";
    // This save comes after the skins were applied, so it shows that the id also survives being
    // written from the field.
    SaveManager::SaveAll();
    Frame();
    EXPECT_EQ(ReadBack()->Load<std::string>(SaveManager::CUR_BORVIK_SKIN, ""), "SKIN_BORVIK_GOLD");
}

TEST_F(GameManagerStartupTest, StoredCheckpointAndVipStepsWithTheStartUpOverride) {
    // An `override` of zero or more replaces the stored checkpoint; a negative one leaves it
    // alone.
    struct Case {
        const char* what;
        std::int32_t storedCheckpoint;
        std::int32_t override;
        std::int32_t expectedArea;
    };
    const Case cases[] = {
        {"override wins", 5, 2, 2},
        {"negative override keeps the stored one", 5, -1, 5},
        {"a stored negative index is kept: the level starts it at its first area", -3, -1, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a manager that has not started yet, since the checkpoint and the level
        // are read at start-up.
        Relaunch();
        store().Save(SaveManager::CHECKPOINT, c.storedCheckpoint);
        // Past the first two thresholds (100 and 200) with level 0 stored.
        store().Save(SaveManager::VIP_XP, std::int64_t{250});
        // Written anew for each case, because the start-up of the case before has put 2 into this
        // key.
        store().Save(SaveManager::VIP_LEVEL, std::int64_t{0});
        MakeManagers();
        // Set before the first frame, which is when the start-up reads it.
        gm->overrideCheckpointFirstSpawn = c.override;
        // A single frame will do: progress is read without waiting for the skin database.
        Frame();
        EXPECT_EQ(gm->currentAreaIndex, c.expectedArea);
        // 250 points pass the thresholds of 100 and 200 but not the next, so the level goes from 0
        // to 2.
        EXPECT_EQ(gm->vipLevel, 2) << "the level steps write VIP_LEVEL before it is read";
        EXPECT_EQ(store().Load<std::int64_t>(SaveManager::VIP_LEVEL, -1), 2);
    }
}

// One start-up meets every bad value together, so the test also shows that one of them does not
// keep the others from being read.
TEST_F(GameManagerStartupTest, BadStoredValuesTakeSafeValuesWithALogLine) {
    store().Save(SaveManager::VIP_LEVEL, std::int64_t{99});
    store().Save(SaveManager::LIFE, std::int64_t{1000});
    // Text under a key that should hold a number; the index falls back to 0.
    store().Save(SaveManager::CHECKPOINT, std::string("abc"));
    // Two real tiers with a gap between them, and an id that names no tier and must be passed
    // over.
    store().Save(SaveManager::VIP_REWARD_CLAIM, game::IdList{"VIP_1", "VIP_4", "NO_SUCH_TIER"});
    store().Save(SaveManager::CUR_BORVIK_SKIN, std::string("NO_SUCH_SKIN"));
    // This id does exist in the database, but belongs to a checkpoint, so finding an entry is not
    // enough: its kind has to be checked too.
    store().Save(SaveManager::CUR_JEV_SKIN, std::string("CP_IN_SKIN_DB"));
    store().Save(SaveManager::CUR_TOV_SKIN, std::string("SKIN_LUMEA_GOLD"));  // another character's
    store().Save(SaveManager::CUR_DOREK_SKIN, std::string("SKIN_DOREK_GOLD"));
    store().Save(SaveManager::CUR_SELTO_SKIN, std::string());
    MakeManagers();
    // Gold rather than the default, so that a skin left alone can be told from one reset to the
    // default.
    gm->curBorvikSkin = &GoldSkin(PlayableCharacters::BORVIK);  // set before loading
    gm->curSeltoSkin = &GoldSkin(PlayableCharacters::SELTO);
    StartAndSettle();

    EXPECT_EQ(gm->vipLevel, 5) << "a level above the tier count becomes the count";
    EXPECT_EQ(gm->currentAreaIndex, 0);
    // The extra lives of the claimed tiers are not added up: tiers 1 and 4 give 4, not 5.
    EXPECT_EQ(gm->vipLifeMaxCapacity, 4) << "the largest of the claimed tiers";
    EXPECT_TRUE(gm->unlockedSkillRunToggle) << "tier 3 claimed";
    EXPECT_FALSE(gm->allowChangeCharacter);
    EXPECT_FALSE(gm->unlockedUnlimitedLife);
    // The stored 1000 is cut to the cap, so the claims must be rebuilt before the lives are
    // limited; with the plain cap of 5 the result would be 5.
    EXPECT_EQ(gm->life, 9) << "capped at 5 + 4 VIP lives";
    // The cut value goes back to the store as well, so the 1000 is not met again at the next
    // start.
    EXPECT_EQ(store().Load<std::int64_t>(SaveManager::LIFE, -1), 9);
    EXPECT_EQ(gm->curBorvikSkin, &GoldSkin(PlayableCharacters::BORVIK)) << "unknown id: the skin stays";
    EXPECT_EQ(gm->curJevSkin, &DefaultSkin(PlayableCharacters::JEV)) << "not a skin: the skin stays";
    // Taken as it stands, Tov would wear Lumea's skin and every later save would file it as his.
    EXPECT_EQ(gm->curTovSkin, &DefaultSkin(PlayableCharacters::TOV)) << "worn by another: the skin stays";
    EXPECT_TRUE(log.Contains("is not worn by TOV"));
    EXPECT_EQ(gm->curSeltoSkin, &GoldSkin(PlayableCharacters::SELTO)) << "an empty id names no skin: the skin stays";
    EXPECT_EQ(gm->curDorekSkin, &GoldSkin(PlayableCharacters::DOREK)) << "the others are applied";
    EXPECT_TRUE(log.Contains("NO_SUCH_SKIN"));
    EXPECT_TRUE(log.Contains("is not a skin"));

    // A negative level, and experience past every tier, never index outside the table.
    gm->SetVipLevel(-4);
    EXPECT_EQ(gm->vipLevel, 0);
    // The largest value the type can hold passes every threshold, and the level still stops at the
    // last of the five tiers.
    gm->SetVipXp(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(gm->vipLevel, 5);
}

TEST_F(GameManagerStartupTest, NoSkinDatabaseKeepsTheStoredSkinsForTheNextSave) {
    store().Save(SaveManager::CUR_LUMEA_SKIN, std::string("SKIN_LUMEA_GOLD"));
    // Registers an empty scene under the database's name: it loads as usual but has nothing in it
    // to look skins up in.
    world().registry().Register(GameManager::kSkinDatabaseScene, 10, [](engine::Scene&) {});
    MakeManagers();
    int applied = 0;
    gm->onApplySkinLoad.AddListener([&] { ++applied; });
    StartAndSettle();

    // The event comes even though no skin could be applied, so listeners waiting for it are not
    // held up.
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(gm->curLumeaSkin, &DefaultSkin(PlayableCharacters::LUMEA));
    EXPECT_TRUE(log.Contains("no skin database"));
    // Lumea wears the default now, yet the save must write the gold id that could not be looked
    // up. Otherwise one start without the database would lose the player's choice.
    SaveManager::SaveAll();
    EXPECT_EQ(store().Load<std::string>(SaveManager::CUR_LUMEA_SKIN, ""), "SKIN_LUMEA_GOLD");
    // Equipping a skin now replaces the stored one.
    gm->ChangeSkin(&DefaultSkin(PlayableCharacters::LUMEA));
    SaveManager::SaveAll();
    EXPECT_EQ(store().Load<std::string>(SaveManager::CUR_LUMEA_SKIN, ""), "SKIN_LUMEA_DEFAULT");
}

TEST_F(GameManagerStartupTest, StartSceneFlagSwitchesToTheFirstScene) {
    MakeManagers();
    // Read at start-up, so it has to be set before the first frame.
    gm->autoLoadFirstScene = true;
    Frame();
    // After one frame the switch is under way but not finished; the wait below covers the rest.
    EXPECT_TRUE(gm->IsSwitchingScene());
    ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 3.0f));
    EXPECT_EQ(gm->currentActiveScene, core_testing::kMenuScene);
    // The manager's own record and the engine's active scene are checked separately, as they could
    // disagree.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), core_testing::kMenuScene);
}

// What a claim gives must come back the same after a relaunch, at every level: the claims
// are all there is to rebuild from.
TEST_F(VipRelaunchTest, ARelaunchRebuildsTheSameCapRechargeAndLivesAtEveryLevel) {
    struct Case {
        std::int64_t level;
        std::int64_t cap;       // 5 + the tier's extra lives
        std::int64_t recharge;  // 300 − the tier's reduction, never below 120
        bool unlimitedLife;
    };
    // Level 1 gives 5 + 1 = 6 lives and 300 - 30 = 270 seconds, level 5 gives 10 and 300 - 150 =
    // 150, and level 6 gives 11 and 130. Unlimited life comes with tier 5 and stays at 6.
    for (const Case& c : {Case{1, 6, 270, false}, Case{5, 10, 150, true}, Case{6, 11, 130, true}}) {
        SCOPED_TRACE(c.level);
        Relaunch();
        // Deletes what the case before saved, so each case begins with no claims and earns its
        // own.
        store().DeleteFile();
        Launch();
        // The order matters: the level decides which tiers can be claimed, the claims raise the
        // cap, and only then can the lives be filled up to it.
        gm->SetVipLevel(c.level);
        gm->ApplyVipReward();
        gm->SetLife(gm->GetFinalLifeMaxCapacity());
        // Stops the case if the first run is already wrong; the comparison after the relaunch
        // would mean little then.
        ASSERT_EQ(gm->GetFinalLifeMaxCapacity(), c.cap);
        ASSERT_EQ(gm->GetFinalLifeRechargeTimeNeeded(), c.recharge);
        game::IdList claimed;
        for (std::int64_t k = 1; k <= c.level; ++k) claimed.push_back("VIP_" + std::to_string(k));
        EXPECT_EQ(gm->vipRewardClaims, claimed) << "every tier up to the level is claimed";
        // Lets the save finish, since the second launch has nothing but the file to go by.
        RunFor(1.0f);

        Relaunch();
        // Uses the six-tier table again, because the claims name tiers and are looked up in it.
        Launch();
        EXPECT_EQ(gm->vipLevel, c.level);
        EXPECT_EQ(gm->vipRewardClaims, claimed);
        EXPECT_EQ(gm->GetFinalLifeMaxCapacity(), c.cap);
        EXPECT_EQ(gm->GetFinalLifeRechargeTimeNeeded(), c.recharge);
        // Depends on the cap being rebuilt before the lives are limited. At level 6 the 11 stored
        // lives would otherwise fall to 5.
        EXPECT_EQ(gm->life, c.cap) << "no stored life is cut";
        // The file is checked too, because lives cut at start-up would also be written back.
        EXPECT_EQ(ReadBack()->Load<std::int64_t>(SaveManager::LIFE, -1), c.cap);
        // Tier 2 grants this, so it is off at level 1 and on at 5 and 6.
        EXPECT_EQ(gm->allowChangeCharacter, c.level >= 2);
        EXPECT_EQ(gm->unlockedUnlimitedLife, c.unlimitedLife);
    }
}

}  // namespace
