// Carried treasures: where they sit, what banking pays and saves, and the VIP pop-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/support/Math.h"
#include "game/core/SaveManager.h"
#include "game/core/records/TreasureSo.h"
#include "game/player/PlayerPartsFixture.h"
#include "game/ui/CurrencyNotifier.h"
#include "game/ui/UIManager.h"

namespace {

// Follows a treasure from pickup to bank: Carry hands a model and its record to OnCollectTreasure,
// and OnHitCheckpointWithTreasure then pays VIP points, notes the id, saves and clears what is
// carried. The notifier here takes the pop-up's place and keeps the amounts in order, so a test
// can see each payment and not just the sum. Models are looked up by name after a frame has run,
// which is when a destroyed one is gone from the world.
class FakeNotifier : public engine::Component, public game::CurrencyNotifier {
public:
    std::vector<std::int64_t> amounts;
    void NotifGetNewCurrency(std::int64_t amount) override { amounts.push_back(amount); }
};

game::TreasureSo Treasure(const std::string& id) {
    game::TreasureSo t;
    t.id = id;
    t.name = id;
    return t;
}

class PlayerTreasureTest : public player_testing::PlayerPartsFixture {
protected:
    // The screens and the save manager are created before the level starts, so they are there when
    // the player's parts first run. Clearing the log last keeps start-up messages out of the
    // counts in the tests.
    void SetUp() override {
        engine::GameObject* screens = engine::CreateObject("GlobalUI");
        ui = screens->AddComponent<game::UIManager>();
        vipPopup = screens->AddComponent<FakeNotifier>();
        // The notifier has two bases, and the cast picks the Component one for this field.
        ui->notifCurrencyUIVIpXp = static_cast<engine::Component*>(vipPopup);
        engine::CreateObject("SaveManager")->AddComponent<game::SaveManager>();
        StartLevel();
        log.Clear();
    }
    // Placed away from the origin and at scale 2, so that a zero local position and a scale of 0.5
    // can only come from the pickup.
    engine::GameObject* Model(const std::string& name) {
        engine::GameObject* m = engine::CreateObject(name);
        m->transform().SetPosition({-2.5f, 0.5f, 0.0f});
        m->transform().localScale = engine::Vec3{2.0f};
        return m;
    }
    void Carry(const game::TreasureSo& t) { treasure->OnCollectTreasure(Model(t.id + " model"), &t); }

    // The treasure part holds pointers to these records while they are carried, so they are
    // members and not temporaries passed to Carry.
    game::TreasureSo a = Treasure("treasure_a"), b = Treasure("treasure_b"), c = Treasure("treasure_c"),
                     d = Treasure("treasure_d");
    game::UIManager* ui = nullptr;
    FakeNotifier* vipPopup = nullptr;
};

TEST_F(PlayerTreasureTest, APickedUpTreasureSitsOnTheGrabPointAtHalfSize) {
    engine::GameObject* model = Model("Chest model");
    // The player is turned before the pickup: a model that kept its world rotation would then have
    // a local one 90 degrees off, and the identity check below would fail.
    player->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    treasure->OnCollectTreasure(model, &a);
    EXPECT_EQ(model->transform().parent(), &grabPoint->transform());
    EXPECT_EQ(model->transform().localPosition, engine::kVecZero);
    EXPECT_LT(engine::Angle(model->transform().localRotation, engine::QuatIdentity()), 1e-3f);
    EXPECT_EQ(model->transform().localScale, engine::Vec3{0.5f});
    ASSERT_EQ(treasure->currentHoldTreasureSo.size(), 1u);
    EXPECT_EQ(treasure->currentHoldTreasureSo[0], &a);
    // The two lists run side by side, with the record and its model at the same index.
    EXPECT_EQ(treasure->currentTreasureModel[0].Get(), model);
}

TEST_F(PlayerTreasureTest, WithoutAGrabPointTheTreasureSitsOnThePlayerAtHalfSize) {
    treasure->treasureGrabPoint.Reset();
    engine::GameObject* model = Model("Chest model");
    treasure->OnCollectTreasure(model, &a);
    EXPECT_EQ(model->transform().parent(), &player->transform());
    EXPECT_EQ(model->transform().localPosition, engine::kVecZero);
    EXPECT_EQ(model->transform().localScale, engine::Vec3{0.5f});
    EXPECT_EQ(log.Count("no grab point; the treasure sits on the player"), 1);
    ASSERT_EQ(treasure->currentHoldTreasureSo.size(), 1u);
    // Carrying without a grab point changes only where the model hangs; the treasure still banks
    // under its own id.
    treasure->OnHitCheckpointWithTreasure();
    EXPECT_EQ(gm->collectedTreasuresId, game::IdList{"treasure_a"});
}

// A pickup with no record would be read at the bank, and one with no id would be saved as the
// empty id, which every other nameless treasure would then count as already found.
TEST_F(PlayerTreasureTest, ATreasureWithoutItsRecordOrIdIsNotTakenAndBankingPaysNothing) {
    const game::TreasureSo nameless = Treasure("");
    engine::GameObject* noRecordModel = Model("No record model");
    engine::GameObject* noIdModel = Model("No id model");
    treasure->OnCollectTreasure(noRecordModel, nullptr);
    treasure->OnCollectTreasure(noIdModel, &nameless);
    EXPECT_EQ(log.Count("a treasure without its record or id is not taken"), 2);
    EXPECT_TRUE(treasure->currentHoldTreasureSo.empty());
    EXPECT_TRUE(treasure->currentTreasureModel.empty());
    EXPECT_EQ(noIdModel->transform().parent(), nullptr) << "the model is left where it lies";

    const std::int64_t xp = gm->VipXp();
    treasure->OnHitCheckpointWithTreasure();
    // Gives a wrongly requested destroy time to happen, so that finding the model below means it
    // was really left alone.
    Frame();
    EXPECT_EQ(gm->VipXp(), xp);
    EXPECT_TRUE(vipPopup->amounts.empty());
    EXPECT_TRUE(gm->collectedTreasuresId.empty());
    EXPECT_FALSE(gm->notifNewTreasure);
    EXPECT_NE(world().Find("No id model"), nullptr);
}

TEST_F(PlayerTreasureTest, EachNewTreasurePaysMoreThanTheLastAndOneSaveEach) {
    const std::int64_t xp = gm->VipXp();
    Carry(a);
    treasure->OnHitCheckpointWithTreasure();
    // The pay is 100 plus 300 for each treasure already found: 100, then 400, 700 and 1000.
    EXPECT_EQ(gm->VipXp(), xp + 100);
    Carry(b);
    treasure->OnHitCheckpointWithTreasure();
    // The total so far: 100 for the first and 400 for the second.
    EXPECT_EQ(gm->VipXp(), xp + 500);
    // Drops the messages of the first two saves, so the count of 2 below belongs to the third and
    // fourth treasures.
    log.Clear();

    // Two at once: the first new id already counts for the second.
    Carry(c);
    Carry(d);
    treasure->OnHitCheckpointWithTreasure();
    // Had both been priced before either id was added, each would have paid 700 and the sum would
    // be 300 short.
    EXPECT_EQ(gm->VipXp(), xp + 500 + 700 + 1000);
    EXPECT_EQ(vipPopup->amounts, (std::vector<std::int64_t>{100, 400, 700, 1000}));
    EXPECT_EQ(gm->collectedTreasuresId, (game::IdList{"treasure_a", "treasure_b", "treasure_c", "treasure_d"}));
    EXPECT_TRUE(gm->notifNewTreasure);
    EXPECT_TRUE(treasure->currentHoldTreasureSo.empty());
    EXPECT_TRUE(treasure->currentTreasureModel.empty());
    Frame();
    EXPECT_EQ(log.Count("SAVE EXCUTED"), 2) << "one save-all per new treasure";
    EXPECT_EQ(world().Find("treasure_c model"), nullptr) << "banked models are destroyed";
    // Reads the list back from storage, which shows that the ids were written and not just held by
    // the manager.
    EXPECT_EQ(ReadBack()->Load<game::IdList>(game::SaveManager::COLLECTED_TREASURE, {}).size(), 4u);
}

TEST_F(PlayerTreasureTest, ATreasureBankedBeforePaysAndSavesNothingButRaisesTheBadge) {
    Carry(a);
    treasure->OnHitCheckpointWithTreasure();
    // Lowered by hand, since the first banking raised it; only then does the check at the end
    // speak for the second banking.
    gm->notifNewTreasure = false;
    // Lets the first model go before another of the same name is made, as the search at the end is
    // by name.
    Frame();
    log.Clear();
    const std::int64_t xp = gm->VipXp();

    Carry(a);
    treasure->OnHitCheckpointWithTreasure();
    Frame();
    EXPECT_EQ(gm->VipXp(), xp);
    // The one amount is from the first banking; the repeat shows no pop-up.
    EXPECT_EQ(vipPopup->amounts.size(), 1u);
    EXPECT_EQ(log.Count("SAVE EXCUTED"), 0);
    EXPECT_TRUE(gm->notifNewTreasure);
    EXPECT_EQ(world().Find("treasure_a model"), nullptr);
}

TEST_F(PlayerTreasureTest, BankingWithNothingCarriedDoesNothing) {
    treasure->OnHitCheckpointWithTreasure();
    Frame();
    EXPECT_FALSE(gm->notifNewTreasure);
    EXPECT_EQ(log.Count("SAVE EXCUTED"), 0);
}

TEST_F(PlayerTreasureTest, ATreasureCarriedIntoADeathIsLost) {
    Carry(a);
    healthPart->Kill("fell");
    // Long enough for the death to run its course and the level to be loaded again with a new
    // player.
    RunFor(2.5f);
    EXPECT_TRUE(gm->collectedTreasuresId.empty());
    EXPECT_TRUE(treasure->currentHoldTreasureSo.empty()) << "the reloaded player carries nothing";
    EXPECT_EQ(world().Find("treasure_a model"), nullptr) << "the model went with the old player";
}

}  // namespace
