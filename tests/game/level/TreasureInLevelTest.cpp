// Treasures lying in a level: the look of one still to be banked and of one banked before,
// the pick-up into the player's hand, banking at the next checkpoint, and the reminder
// dialogue of the level run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Objects.h"
#include "engine/render/MeshRenderer.h"
#include "LevelRunFixture.h"

namespace {

using level_testing::kTreasureMaterial;
using level_testing::kTreasureSeeThrough;

// The tests build a level with a single treasure and follow it from where it lies, through
// Interact into the player's hand, to the id list that gm keeps of banked treasures. The hand is
// the list currentHoldTreasureSo on level.treasure, and it is emptied into gm when TouchCheckpoint
// runs. Whatever decides the treasure's first look, the banked ids above all, has to be set before
// EnterLevel.
class TreasureInLevelTest : public level_testing::LevelRunFixture {
protected:
    // Set in the constructor so that it is in place before a test calls EnterLevel; Treasure()
    // relies on there being at least one entry.
    TreasureInLevelTest() { layout.treasureCount = 1; }

    game::TreasureInteractable& Treasure() { return *level.treasures.at(0); }
    // Goes through the model, not the treasure's own object, so it still answers after the pick-up
    // has moved the model into the hand.
    const std::string& Material() { return Treasure().treasureModel->GetComponent<engine::MeshRenderer>()->material; }
    // Counts instead of searching, so an id banked twice shows as 2 and does not pass for banked.
    long Banked(const std::string& id) const {
        return std::count(gm->collectedTreasuresId.begin(), gm->collectedTreasuresId.end(), id);
    }
};

TEST_F(TreasureInLevelTest, PickedUpItBurstsGoesIntoTheHandAndIsBankedAtTheNextCheckpoint) {
    EnterLevel();
    game::TreasureInteractable& treasure = Treasure();
    EXPECT_FALSE(treasure.hasCollected);
    EXPECT_EQ(Material(), kTreasureMaterial);
    EXPECT_TRUE(treasure.vfxLoop->activeSelf());
    // Held from before the pick-up, so the checks follow these same two objects wherever Interact
    // moves them.
    engine::GameObject* model = treasure.treasureModel.Get();
    engine::GameObject* burst = treasure.vfxBurst.Get();

    treasure.Interact();
    // Switching the treasure off hides everything still below it. The burst therefore has to lose
    // its parent and the model has to move under the player, or both would fail the
    // activeInHierarchy checks.
    EXPECT_FALSE(treasure.gameObject().activeSelf());
    EXPECT_EQ(burst->transform().parent(), nullptr) << "the burst outlives the treasure";
    EXPECT_TRUE(burst->activeInHierarchy());
    EXPECT_TRUE(model->activeInHierarchy()) << "the model, in the hand, stays visible";
    EXPECT_TRUE(model->transform().IsChildOf(level.player->transform()));
    EXPECT_FLOAT_EQ(model->transform().localScale.x, 0.5f);
    ASSERT_EQ(level.treasure->currentHoldTreasureSo.size(), 1u);
    EXPECT_EQ(level.treasure->currentHoldTreasureSo[0], treasure.treasureSo);

    // Measured after the pick-up, so the 100 is earned at the checkpoint. The next test shows that
    // the checkpoint adds nothing for a treasure already banked.
    const std::int64_t xp = gm->VipXp();
    TouchCheckpoint(1);
    EXPECT_EQ(Banked("treasure_0"), 1);
    EXPECT_EQ(gm->VipXp() - xp, 100);
    EXPECT_TRUE(gm->notifNewTreasure);
}

TEST_F(TreasureInLevelTest, OneBankedBeforeLiesSeeThroughWithoutGlowAndPaysNothingAgain) {
    // Has to be there before EnterLevel, since the treasure compares its id with this list as the
    // level starts.
    gm->collectedTreasuresId = {"treasure_0"};
    EnterLevel();
    game::TreasureInteractable& treasure = Treasure();
    EXPECT_TRUE(treasure.hasCollected);
    EXPECT_EQ(Material(), kTreasureSeeThrough);
    // The material the model came with is kept aside here; Interact puts it back on.
    EXPECT_EQ(treasure.defaultMat, kTreasureMaterial);
    EXPECT_FALSE(treasure.vfxLoop->activeSelf());
    EXPECT_TRUE(log.Contains("TREASURE COLLECTED: treasure_0"));

    treasure.Interact();  // it can still be picked up, and wears its own look in the hand
    EXPECT_EQ(Material(), kTreasureMaterial);
    EXPECT_TRUE(treasure.vfxBurst->activeInHierarchy());
    // A treasure banked before enters the hand like a new one. It is told apart at the checkpoint,
    // which empties the hand but neither pays nor adds the id again.
    ASSERT_EQ(level.treasure->currentHoldTreasureSo.size(), 1u);

    const std::int64_t xp = gm->VipXp();
    TouchCheckpoint(1);
    EXPECT_EQ(gm->VipXp(), xp) << "banking it again pays nothing";
    EXPECT_EQ(Banked("treasure_0"), 1);
    EXPECT_TRUE(level.treasure->currentHoldTreasureSo.empty());
}

TEST_F(TreasureInLevelTest, AModelWithoutARendererKeepsItsLook) {
    gm->collectedTreasuresId = {"treasure_0"};
    // Added before EnterLevel so that it runs during that load. DestroyImmediate takes the
    // renderer away on the spot.
    world().sceneLoaded.AddListener([this](engine::Scene&) {
        for (game::TreasureInteractable* t : level.treasures)
            engine::DestroyImmediate(t->treasureModel->GetComponent<engine::MeshRenderer>());
    });
    EnterLevel();
    game::TreasureInteractable& treasure = Treasure();
    EXPECT_EQ(treasure.treasureMr.Get(), nullptr);
    // Only the change of material needs a renderer: the treasure is still recognised as banked and
    // its glow still goes out.
    EXPECT_TRUE(treasure.hasCollected);
    EXPECT_FALSE(treasure.vfxLoop->activeSelf());
    treasure.Interact();
    EXPECT_TRUE(treasure.treasureModel->activeInHierarchy());
}

// Switched off with nothing to carry it, the treasure and its model would be gone from the
// level until a reload, never banked.
TEST_F(TreasureInLevelTest, WithNoPlayerToCarryItTheTreasureStaysWhereItLiesAndCanBeTakenLater) {
    EnterLevel();
    engine::GameObject* model = Treasure().treasureModel.Get();
    // Removes the component that carries treasures while the player object itself stays.
    engine::DestroyImmediate(level.treasure);
    Treasure().Interact();
    EXPECT_TRUE(Treasure().gameObject().activeSelf());
    EXPECT_TRUE(model->activeInHierarchy()) << "still to be seen where it lies";
    // A refused pick-up leaves the model under its treasure, which is what lets the second
    // Interact below succeed.
    EXPECT_TRUE(model->transform().IsChildOf(Treasure().transform()));
    EXPECT_TRUE(log.Contains("no player to carry the treasure"));

    level.treasure = level.player->AddComponent<game::PlayerTreasureCollect>();
    level.hub->playerTreasure = level.treasure;
    Treasure().Interact();
    EXPECT_FALSE(Treasure().gameObject().activeSelf());
    EXPECT_TRUE(model->transform().IsChildOf(level.player->transform()));
    TouchCheckpoint(1);
    EXPECT_EQ(Banked("treasure_0"), 1);
}

// The tenth death since the last new checkpoint brings the reminder, once a trip.
TEST_F(TreasureInLevelTest, TheReminderDialogueComesOnTheTenthDeathAndFreesThePlayerAtItsEnd) {
    layout.reminderDialogue = true;
    game::DialogueMatrix line;
    line.message = "Butuh bantuan? Coba lihat walkthrough.";
    reminderRecord.dialogueMatrices = {line};
    // The count is already at ten when the level starts, so the reminder is open right after
    // EnterLevel with no further death.
    gm->totalDeathThisCp = 10;
    EnterLevel();
    ASSERT_NE(level.reminder, nullptr);
    // Set when the dialogue opens, not when it ends.
    EXPECT_TRUE(gm->hasShownWTDialogeThisPlaythrough);
    EXPECT_TRUE(level.reminder->gameObject().activeSelf());
    EXPECT_TRUE(level.canvas.dialoguePanel->activeSelf());
    EXPECT_TRUE(level.hub->freezePlayer);

    // One line takes two clicks: after the first the text is the whole message, after the second
    // no line is left, so the panel closes and the player is freed.
    level.canvas.dialogueContinue->Click();
    EXPECT_EQ(level.canvas.dialogueCanvas->dialogueText->text, line.message);
    level.canvas.dialogueContinue->Click();
    EXPECT_FALSE(level.canvas.dialoguePanel->activeSelf());
    EXPECT_FALSE(level.hub->freezePlayer);
    EXPECT_FALSE(level.reminder->gameObject().activeSelf());
}

}  // namespace
