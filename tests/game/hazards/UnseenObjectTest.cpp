// Hidden things the vision reveals for 2 s: the model shown, or the tree taken off "Unseen".
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/physics/LayerMask.h"
#include "game/hazards/UnseenObject.h"
#include "support/WorldFixture.h"

namespace {

using game::UnseenObject;

// Three levels, bridge, model and plank, so the layer tests can show that a change reaches
// grandchildren. UnseenObject sits on the root and gets the model by hand.
class UnseenObjectTest : public testing_support::WorldFixture {
protected:
    UnseenObjectTest() {
        bridge = engine::CreateObject("HiddenBridge");
        model = engine::CreateObject("HiddenBridgeModel", bridge);
        plank = engine::CreateObject("Plank", model);
        unseen = bridge->AddComponent<UnseenObject>();
        unseen->modelParent = model;
    }
    engine::GameObject* bridge = nullptr;
    engine::GameObject* model = nullptr;
    engine::GameObject* plank = nullptr;
    UnseenObject* unseen = nullptr;
};

// Every reveal starts its own 2 s timer, and each timer hides the model when it ends, whatever
// came later. Reveals at 0, 1 and 2.05 s therefore meet hides at 2 and 3 s, and the third reveal
// lasts less than a second.
TEST_F(UnseenObjectTest, ARevealShowsTheModelForTwoSecondsAndASecondRevealDoesNotExtendTheFirst) {
    unseen->SetUnseenGo(true);
    EXPECT_FALSE(model->activeSelf());
    unseen->SetUnseenGo(false);
    EXPECT_TRUE(model->activeSelf());
    RunFor(1.0f);
    unseen->SetUnseenGo(false);
    RunFor(0.95f);
    EXPECT_TRUE(model->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(model->activeSelf()) << "hidden at the first reveal's 2 s mark";
    unseen->SetUnseenGo(false);
    RunFor(1.0f);
    EXPECT_FALSE(model->activeSelf()) << "the second reveal's own 2 s mark (at 3 s) hides it again";
}

TEST_F(UnseenObjectTest, TheLayerRevealPutsTheWholeTreeOnDefaultForTwoSeconds) {
    // The layer is looked up by its name, so it needs one before the first call.
    ASSERT_TRUE(engine::LayerMask::SetLayerName(8, "Unseen"));
    unseen->SetUnseenLayer(true);
    for (engine::GameObject* go : {bridge, model, plank}) EXPECT_EQ(go->layer, 8) << go->name;
    unseen->SetUnseenLayer(false);
    for (engine::GameObject* go : {bridge, model, plank}) EXPECT_EQ(go->layer, 0) << go->name;
    // The two waits, 1.95 s and 0.1 s, lie on either side of the 2 s mark.
    RunFor(1.95f);
    EXPECT_EQ(plank->layer, 0);
    RunFor(0.1f);
    for (engine::GameObject* go : {bridge, model, plank}) EXPECT_EQ(go->layer, 8) << go->name;
}

TEST_F(UnseenObjectTest, WithoutAnUnseenLayerOrAModelItSaysSoAndChangesNothing) {
    // A value that is neither Default nor 8 shows that the tree was left alone and not moved to
    // some fallback layer.
    plank->layer = 5;
    unseen->SetUnseenLayer(true);
    EXPECT_EQ(plank->layer, 5);
    EXPECT_TRUE(log.Contains("no layer named \"Unseen\""));

    unseen->modelParent = nullptr;
    unseen->SetUnseenGo(false);
    EXPECT_TRUE(log.Contains("no modelParent"));
}

}  // namespace
