// A vanishing field: its layout, obstacles that hide and stop harming inside the hide box and
// come back outside it, and obstacles that lack what the field needs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/support/Random.h"
#include "game/hazards/DisappearableObstacle.h"
#include "game/player/BaseTrigger.h"
#include "support/WorldFixture.h"

namespace {

using game::BaseTrigger;
using game::DisappearableObstacle;

// Lays out a field of thorns and checks how they react to a box that hides what is inside it. The
// fixture puts the thorns' parent at x = 20 and the box at z = 50, so the two start well apart. A
// test fills the parent through SpawnObstacles() or by hand, moves a thorn or the box, runs a few
// frames and reads back the renderer, the first tag of the trigger and outisedColliders. The
// builder here serves both the field's template and the thorns made by hand.
engine::GameObject* MakeThorn(engine::GameObject* parent, bool withCollider = true) {
    engine::GameObject* go = engine::CreateObject("Thorn", parent);
    if (withCollider) go->AddComponent<engine::BoxCollider>()->isTrigger = true;
    go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<BaseTrigger>()->tags = {"Player"};
    return go;
}

class DisappearableObstacleTest : public testing_support::WorldFixture {
protected:
    DisappearableObstacleTest() {
        engine::GameObject* go = engine::CreateObject("VanishingField");
        field = go->AddComponent<DisappearableObstacle>();
        field->obstaclesParent = engine::CreateObject("Obstacles", go);
        field->obstaclesParent->transform().SetPosition({20.0f, 0.0f, 0.0f});
        // Wrapped in a lambda because a builder is called with the parent alone, and a default
        // argument does not carry over when a function is stored.
        field->obstacleTemplate = {"thorn", [](engine::GameObject* parent) { return MakeThorn(parent); }};
        field->numberOfObstacles = 4;
        field->hideBox = engine::CreateObject("HideBox");
        field->hideBox->transform().SetPosition({0.0f, 0.0f, 50.0f});
        field->hideBox->transform().localScale = {3.0f, 3.0f, 3.0f};
    }
    ~DisappearableObstacleTest() override { engine::Random::ClearScript(); }

    // A snapshot of the direct children in their order. Its pointers do not follow later changes,
    // so take it again after another layout.
    std::vector<engine::GameObject*> Obstacles() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : field->obstaclesParent->transform().children()) out.push_back(&t->gameObject());
        return out;
    }

    DisappearableObstacle* field = nullptr;
};

TEST_F(DisappearableObstacleTest, TheLayoutReplacesTheFieldWithTaggedObstaclesInsideTheArea) {
    MakeThorn(field->obstaclesParent.Get());
    field->SpawnObstacles();
    // With the thorn made by hand, two layouts of four would add up to nine if nothing were
    // cleared. No frame runs before the count, so the old ones must have left the parent by the
    // time the call returns.
    field->SpawnObstacles();
    const std::vector<engine::GameObject*> thorns = Obstacles();
    ASSERT_EQ(thorns.size(), 4u) << "the earlier ones went first";
    for (const engine::GameObject* t : thorns) {
        EXPECT_EQ(t->tag, "Enemy");
        // Measured from the parent, so its offset of 20 drops out: a thorn at local x = 5 stands
        // at 25 in the world.
        const engine::Vec3 local = t->transform().localPosition;
        EXPECT_LE(std::abs(local.x), 5.0f);
        EXPECT_LE(std::abs(local.y), 1.0f);
        EXPECT_LE(std::abs(local.z), 5.0f);
    }
}

TEST_F(DisappearableObstacleTest, InsideTheHideBoxAnObstacleHidesAndHarmsNoOneOutsideItComesBack) {
    field->SpawnObstacles();
    const std::vector<engine::GameObject*> thorns = Obstacles();
    // A world position, which takes this thorn from the area around x = 20 to the middle of the
    // box.
    thorns[0]->transform().SetPosition({0.0f, 0.0f, 50.0f});
    Frame(2);
    auto* renderer = thorns[0]->GetComponent<engine::MeshRenderer>();
    auto* trigger = thorns[0]->GetComponent<BaseTrigger>();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(trigger->tags[0], "");
    // Four thorns less the one inside the box.
    EXPECT_EQ(field->outisedColliders.size(), 3u);
    for (std::size_t i = 1; i < thorns.size(); ++i) EXPECT_TRUE(thorns[i]->GetComponent<engine::MeshRenderer>()->enabled());

    // This time the box moves and the thorn stays, so coming back depends on where the two are to
    // each other and not on the thorn moving.
    field->hideBox->transform().SetPosition({0.0f, 0.0f, 80.0f});
    Frame(2);
    EXPECT_TRUE(renderer->enabled());
    // The tag it had before hiding, put back by the field: the test does not set it again.
    EXPECT_EQ(trigger->tags[0], "Player");
    EXPECT_EQ(field->outisedColliders.size(), 4u);
}

TEST_F(DisappearableObstacleTest, AnObstacleWithoutColliderOrTagsIsLoggedOnceAndLeftAlone) {
    engine::GameObject* bare = MakeThorn(field->obstaclesParent.Get(), false);
    engine::GameObject* untagged = MakeThorn(field->obstaclesParent.Get());
    untagged->GetComponent<BaseTrigger>()->tags.clear();
    untagged->transform().SetPosition({0.0f, 0.0f, 50.0f});
    // Five frames against an expected count of one: a message repeated on each frame would show up
    // here.
    Frame(5);
    EXPECT_EQ(log.Count("has no collider"), 1);
    EXPECT_TRUE(bare->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(log.Count("has no tag to clear"), 1);
    // The missing tag stops the clearing of tags and not the hiding.
    EXPECT_FALSE(untagged->GetComponent<engine::MeshRenderer>()->enabled());
}

}  // namespace
