// Checkpoint touches through their triggers: what the first touch of a run and a newly
// reached checkpoint pay, count, raise and save; the skill and character of the area; the
// goal volume; and the unlock of a further level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/support/Random.h"
#include "engine/support/Time.h"
#include "LevelRunFixture.h"

namespace {

using engine::Time;

// Runs whole levels and compares the game manager's state before and after each touch. Saves, gems
// and events add up over a run, so the tests take a reading first and check the difference.
class CheckpointTest : public level_testing::LevelRunFixture {
protected:
    CheckpointTest() {
        leap.id = "skill_leap";
        leap.skillEnum = game::BasicSkills::BOINK;
        gm->onChangeCharIcon.AddSceneListener([this] { ++iconEvents; });
        // Each skin gets a mesh name made from its id, so that a mesh found on the player can be
        // traced back to one skin.
        for (auto* skins : {&defaultSkins, &goldSkins})
            for (auto& s : *skins) s.skinModel = s.id + "_mesh";
    }
    // The skin whose mesh the player model wears.
    std::string Worn() const {
        // An empty mesh name matches nothing, and a mesh that belongs to no known skin gives an
        // empty string as well, which fails any comparison with a skin id.
        const auto& mesh = level.model->currentSkinMesh;
        for (const auto* skins : {&defaultSkins, &goldSkins})
            for (const auto& s : *skins)
                if (!mesh.empty() && s.skinModel == mesh) return s.id;
        return "";
    }

    game::SkillSo leap;
    int iconEvents = 0;
};

// The spawn touch happens inside the level start (the player stands in the first trigger);
// the second and third are walked into.
TEST_F(CheckpointTest, TheFirstTouchOfARunPaysNothingAndANewlyReachedOnePaysCountsRaisesAndSaves) {
    // Not zero, so it shows that the spawn touch leaves the death count alone.
    gm->totalDeathThisCp = 3;
    // With Borvik already listed, the spawn touch has no character to unlock and its saves come to
    // 3 instead of 4.
    gm->unlockedCharsId = {borvik.id};
    const std::int64_t gemsAtStart = Gem();
    const int savesAtStart = saves;
    EnterLevel();

    struct Expect {
        std::int64_t gemsPaid;
        int deathsThisCp;
        int events;
        int saves;
    };
    // First: checkpoint new (its unlock save, the extra save, the touch's own save), Borvik listed.
    // Second: checkpoint new and Jev new (one more save for the character).
    const Expect first{0, 3, 1, 3};
    EXPECT_EQ(Gem() - gemsAtStart, first.gemsPaid);
    EXPECT_EQ(gm->totalDeathThisCp, first.deathsThisCp);
    EXPECT_EQ(checkpointEvents, first.events);
    EXPECT_EQ(saves - savesAtStart, first.saves);
    EXPECT_TRUE(level.run->canHitNewCheckpoint);
    EXPECT_EQ(level.run->currentCheckpointSo, &cpRecords[0]);
    EXPECT_EQ(gm->currentCpSo, &cpRecords[0]);
    EXPECT_TRUE(Listed(gm->unlockedCheckpointId, "cp_run_a1"));

    for (int k = 1; k < level_testing::kAreas; ++k) {
        SCOPED_TRACE(k);
        const auto i = static_cast<std::size_t>(k);
        // A count of 4 before each touch makes the reset to 0 visible every time.
        gm->totalDeathThisCp = 4;
        const std::int64_t gems = Gem();
        const int events = checkpointEvents;
        const int savesBefore = saves;
        // Default 3 + the extra range of the area just completed, at its middle.
        engine::Random::Script({0.5f, 0.5f});
        // The draws of 0.5 give 3 from the default range and 10k + 2 from the extra one: 15 gems
        // for k = 1, 25 for k = 2.
        const std::int64_t expectedPay = 3 + 10 * k + 2;
        EXPECT_FALSE(level.hitVfx[i]->activeSelf());
        EXPECT_FALSE(level.blockers[i]->activeSelf()) << "off until touched";
        TouchCheckpoint(k);
        EXPECT_EQ(Gem() - gems, expectedPay);
        EXPECT_EQ(gemPopUp->shown.back(), expectedPay);
        EXPECT_EQ(gm->totalDeathThisCp, 0);
        EXPECT_EQ(checkpointEvents - events, 2) << "a new checkpoint raises the event twice";
        // The checkpoint's unlock, the extra save, the new character and the touch's own save.
        EXPECT_EQ(saves - savesBefore, 4);
        EXPECT_EQ(gm->currentAreaIndex, k);
        EXPECT_EQ(level.run->currentCheckpointSo, &cpRecords[i]);
        EXPECT_TRUE(Listed(gm->unlockedCheckpointId, cpRecords[i].id));
        EXPECT_TRUE(level.hitVfx[i]->activeSelf());
        EXPECT_FALSE(level.loopVfx[i]->activeSelf());
        EXPECT_TRUE(level.blockers[i]->activeSelf());
        EXPECT_EQ(gm->currentSelectedChar, areaCharacters[i]);
        EXPECT_TRUE(Listed(gm->unlockedCharsId, areaCharacters[i]->id));
        // Live and ground: the areas next to this one and itself.
        for (int a = 0; a < level_testing::kAreas; ++a) {
            // For k = 1 areas 0, 1 and 2 are on; for k = 2 area 0 has to go off, so the loop also
            // checks that areas left behind are switched off.
            const bool near = a >= k - 1 && a <= k + 1;
            EXPECT_EQ(level.areas[static_cast<std::size_t>(a)]->dynamicObjParent->activeSelf(), near) << a;
            EXPECT_EQ(level.areas[static_cast<std::size_t>(a)]->groundAndDecorParent->activeSelf(), near) << a;
        }
    }

    // A death reloads the level at the last checkpoint: that touch is the run's first again.
    const std::int64_t gems = Gem();
    // The count of 1 must survive the reload, as the spawn touch at the last checkpoint neither
    // pays nor resets.
    gm->totalDeathThisCp = 1;
    gm->RestartScene();
    ASSERT_TRUE(RunUntil([this] { return level.run != nullptr && level.run->canHitNewCheckpoint; }, 2.0f));
    EXPECT_NEAR(level.player->transform().position().z, 60.0f, 0.01f);
    EXPECT_EQ(Gem(), gems);
    EXPECT_EQ(gm->totalDeathThisCp, 1);
}

TEST_F(CheckpointTest, TouchTable) {
    // A case names just what differs from the usual touch; the defaults describe a new checkpoint
    // without a skill that unlocks Jev and puts him on in his default skin.
    struct Case {
        const char* what;
        const game::SkillSo* areaSkill = nullptr;  // of the second checkpoint
        bool checkUnlockFirst = false;
        bool leapUnlocked = false;
        bool checkpointKnown = false;  // its id unlocked before
        bool allowChangeCharacter = false;
        bool goldJev = false;
        // expected
        int saves = 4;  // new checkpoint (unlock, extra save), Jev new, the touch's own
        const game::SkillSo* skill = nullptr;
        const char* selected = "CHAR_JEV";
        const char* worn = "SKIN_JEV_DEFAULT";
    };
    // Touches of the second checkpoint (Jev's area) in a fresh run; the first area gave Shaman Vision.
    const game::SkillSo* vision = &shamanVision;
    const std::vector<Case> cases = {
        {.what = "no skill in the area: the first area's goes"},
        {.what = "the area's skill", .areaSkill = &leap, .skill = &leap},
        {.what = "checkUnlockFirst, skill locked: the previous one stays", .areaSkill = &leap,
         .checkUnlockFirst = true, .skill = vision},
        {.what = "checkUnlockFirst, skill unlocked", .areaSkill = &leap, .checkUnlockFirst = true,
         .leapUnlocked = true, .skill = &leap},
        {.what = "checkpoint unlocked before: no unlock saves", .checkpointKnown = true, .saves = 2},
        {.what = "allowChangeCharacter: Jev unlocked, Borvik kept in his skin", .allowChangeCharacter = true,
         .selected = "CHAR_BORVIK", .worn = "SKIN_BORVIK_DEFAULT"},
        {.what = "Jev wears his current skin", .goldJev = true, .worn = "SKIN_JEV_GOLD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Going through the menu gives each case a newly built level. The game manager outlives
        // the change of scene, so the fields a case depends on are set again by hand below.
        gm->SwitchScene(core_testing::kMenuScene);
        ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 5.0f));
        gm->currentAreaIndex = 0;
        gm->currentSelectedChar = &borvik;
        gm->unlockedCharsId = {borvik.id};
        // The first checkpoint counts as known and Borvik as unlocked, which leaves the second
        // checkpoint and Jev as the possible news.
        gm->unlockedCheckpointId = {cpRecords[0].id};
        if (c.checkpointKnown) gm->unlockedCheckpointId.push_back(cpRecords[1].id);
        gm->unlockedSkillsId = c.leapUnlocked ? game::IdList{leap.id} : game::IdList{};
        gm->allowChangeCharacter = c.allowChangeCharacter;
        gm->curJevSkin = c.goldJev ? &GoldSkin(game::PlayableCharacters::JEV) : &DefaultSkin(game::PlayableCharacters::JEV);
        EnterLevel();
        ASSERT_EQ(level.skill->currentPlayerSkill, &shamanVision) << "the first area gives its skill";
        // These checkpoints belong to the level just entered, so they are changed after
        // EnterLevel; values set earlier would be on the previous level's objects.
        level.checkpoints[1]->skillActivatedOnThisCp = c.areaSkill;
        level.checkpoints[1]->checkUnlockFirst = c.checkUnlockFirst;
        // Read after the spawn touch, so its saves and icon event stay out of the result.
        const int savesBefore = saves;
        iconEvents = 0;

        TouchCheckpoint(1);
        // Four saves for a new checkpoint with a new character. A known checkpoint drops the
        // unlock and the extra save, which leaves 2.
        EXPECT_EQ(saves - savesBefore, c.saves);
        EXPECT_EQ(level.skill->currentPlayerSkill, c.skill);
        ASSERT_NE(gm->currentSelectedChar, nullptr);
        EXPECT_EQ(gm->currentSelectedChar->id, c.selected);
        EXPECT_TRUE(Listed(gm->unlockedCharsId, "CHAR_JEV"));
        EXPECT_EQ(Worn(), c.worn);
        // One event in each case, even when the player keeps Borvik.
        EXPECT_EQ(iconEvents, 1) << "the HUD icon follows";
    }
}

// The touch still moves the run on to the new area but has nothing to unlock, pay out by or wear.
// The current checkpoint becomes null instead of staying on the first one.
TEST_F(CheckpointTest, ACheckpointWithoutItsRecordOrCharacterStillRecordsTheArea) {
    EnterLevel();
    level.checkpoints[1]->checkpointSo = nullptr;
    level.checkpoints[1]->characterSo = nullptr;
    // Copies, not references, so the comparison after the touch is with the old state.
    const auto unlocked = gm->unlockedCheckpointId;
    const std::string wornBefore = level.model->currentSkinMesh;
    TouchCheckpoint(1);
    EXPECT_TRUE(log.Contains("has no character; the player keeps character and skin"));
    EXPECT_EQ(gm->currentSelectedChar, &borvik);
    EXPECT_EQ(level.model->currentSkinMesh, wornBefore);
    EXPECT_EQ(gm->currentAreaIndex, 1);
    EXPECT_EQ(gm->unlockedCheckpointId, unlocked);
    EXPECT_EQ(gm->currentCpSo, nullptr);
    EXPECT_EQ(level.run->currentCheckpointSo, nullptr);

    // The next new checkpoint pays the default range and the extra (1, 1).
    engine::Random::Script({0.0f, 0.0f});
    const std::int64_t gems = Gem();
    TouchCheckpoint(2);
    // Draws of 0 take the low end of both ranges; the extra gives 1, the default the other 2.
    EXPECT_EQ(Gem() - gems, 3);
}

TEST_F(CheckpointTest, TheGoalTakesThePlayerOnlyOnceAndStartsTheGoalSequence) {
    EnterLevel();
    // A collider that is not the player's, placed in the goal first, so the goal is still unused
    // when the player arrives.
    engine::GameObject* rock = engine::CreateObject("Rock");
    rock->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    rock->transform().SetPosition({0.0f, 1.0f, 90.0f});
    Frame(4);
    EXPECT_EQ(beatLevelEvents, 0) << "only the player counts";
    EXPECT_FALSE(level.teleportVfx->activeSelf());

    PlaceAt(90.0f);
    Frame(4);
    EXPECT_EQ(beatLevelEvents, 1);
    EXPECT_TRUE(level.teleportVfx->activeSelf());
    // The effect moves under the player and sits at its centre, so it follows the player from then
    // on.
    EXPECT_EQ(level.teleportVfx->transform().parent(), &level.player->transform());
    EXPECT_NEAR(glm::length(level.teleportVfx->transform().localPosition), 0.0f, 1e-5f);
    EXPECT_TRUE(level.hub->freezePlayer);

    // Out and in again raises a second trigger entry, which the goal has to ignore.
    PlaceAt(80.0f);
    Frame(4);
    PlaceAt(90.0f);
    Frame(4);
    EXPECT_EQ(beatLevelEvents, 1) << "once only";
    // The finish screen follows about three seconds after the goal and stops game time with it.
    RunFor(3.1f);
    EXPECT_TRUE(level.canvas.finishPanel->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(CheckpointTest, CarriedTreasuresAreBankedAtTheNextCheckpointAndAtTheGoal) {
    // Set before EnterLevel, because the level is built from the layout.
    layout.treasureCount = 2;
    EnterLevel();
    // Hands a treasure straight to the collecting component with a stand-alone model, so no pickup
    // has to be walked into.
    auto carry = [this](int i) {
        engine::GameObject* model = engine::CreateObject("TreasureModel" + std::to_string(i));
        level.treasure->OnCollectTreasure(model, &treasureRecords[static_cast<std::size_t>(i)]);
    };
    carry(0);
    TouchCheckpoint(1);
    EXPECT_TRUE(Listed(gm->collectedTreasuresId, "treasure_0"));
    // The number covers the whole run, so it is 1 here and 2 after the goal, not 1 each time.
    EXPECT_EQ(level.run->GetCurrentCollectedTreasure(), 1);

    carry(1);
    PlaceAt(90.0f);
    Frame(4);
    EXPECT_TRUE(Listed(gm->collectedTreasuresId, "treasure_1"));
    EXPECT_EQ(level.run->GetCurrentCollectedTreasure(), 2) << "banked before the finish screen counts";
}

// Calls the unlock directly, without a touch, three times: with a new level, with the same level
// again and with none.
TEST_F(CheckpointTest, UnlockLevelOpensANewLevelOnceAndRefusesNone) {
    EnterLevel();
    game::LevelSO level2;
    level2.id = "level_2";
    game::ITEMCheckpoint& cp = *level.checkpoints[0];

    int savesBefore = saves;
    cp.UnlockLevel(&level2);
    // A frame passes before each check, so work that a call leaves for the next frame is counted
    // too.
    Frame();
    EXPECT_TRUE(Listed(gm->unlockedLevelsId, "level_2"));
    EXPECT_EQ(saves - savesBefore, 1);
    EXPECT_TRUE(log.Contains("UNLOCKED NEW LEVEL: level_2"));

    savesBefore = saves;
    cp.UnlockLevel(&level2);
    Frame();
    EXPECT_EQ(saves - savesBefore, 0) << "already open: nothing new to save";
    // Checks the list itself as well, since a second entry for the same id could be added without
    // a save.
    EXPECT_EQ(std::count(gm->unlockedLevelsId.begin(), gm->unlockedLevelsId.end(), "level_2"), 1);

    const auto levels = gm->unlockedLevelsId;
    cp.UnlockLevel(nullptr);
    Frame();
    EXPECT_EQ(gm->unlockedLevelsId, levels);
    EXPECT_TRUE(log.Contains("UnlockLevel has no level; nothing is unlocked"));
}

}  // namespace
