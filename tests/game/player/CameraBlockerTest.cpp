// The see-through blocker: the first tagged mesh on the line from the camera to the player.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/CameraBlockerHandler.h"
#include "game/services/PotentialBlockerTag.h"
#include "support/WorldFixture.h"

namespace {

// Places walls in front of a probe and checks whose material turns see-through after a frame. Wall
// builds the scenery, AimAt slides the probe sideways to face another wall, and Frame lets the
// handler look again. The handler remembers the current blocker together with that wall's own
// material, and the tests check that both change hands together.
class CameraBlockerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::GameObject* go = engine::CreateObject("BlockerProbe");
        probe = go->AddComponent<game::CameraBlockerHandler>();
        probe->transparentMat = "see-through";
    }

    // A wall of 2 × 2 × 0.5 at the position, looked at along +z by the probe at the origin.
    engine::MeshRenderer* Wall(const std::string& name, const engine::Vec3& at, const std::string& material,
                               bool tagged = true, bool withMesh = true) {
        engine::GameObject* go = engine::CreateObject(name);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->size = {2.0f, 2.0f, 0.5f};
        if (tagged) go->AddComponent<game::PotentialBlockerTag>();
        // Null when withMesh is false, so a caller that asks for a wall without a mesh must not
        // use the result.
        engine::MeshRenderer* mesh = withMesh ? go->AddComponent<engine::MeshRenderer>() : nullptr;
        if (mesh != nullptr) mesh->material = material;
        // Pushes the new position to the physics side at once, so a ray in the next frame meets
        // the wall where it was put.
        engine::Physics::SyncTransforms();
        return mesh;
    }

    void AimAt(float x) { probe->transform().SetPosition({x, 0.0f, 0.0f}); }

    game::CameraBlockerHandler* probe = nullptr;
};

TEST_F(CameraBlockerTest, MovingFromOneWallToAnotherSwapsBothInOneFrame) {
    engine::MeshRenderer* a = Wall("Wall A", {0, 0, 5}, "brick");
    engine::MeshRenderer* b = Wall("Wall B", {10, 0, 5}, "stone");
    Frame();
    EXPECT_EQ(a->material, "see-through");
    EXPECT_EQ(probe->currentBlocker.Get(), a);
    EXPECT_EQ(probe->blockerOriginalMat, "brick");

    // A handler that stored the material again on these frames would remember "see-through" as the
    // original, and "brick" would be lost.
    Frame(3);
    EXPECT_EQ(a->material, "see-through") << "the same blocker is left as it is";

    AimAt(10);
    // One frame has to restore wall A and take over wall B, so "brick" must be written back before
    // "stone" replaces it as the remembered material.
    Frame();
    EXPECT_EQ(a->material, "brick") << "the first wall gets its material back in the same frame";
    EXPECT_EQ(b->material, "see-through");
    EXPECT_EQ(probe->blockerOriginalMat, "stone");

    // Nothing stands here: wall A spans x from -1 to 1 and wall B from 9 to 11.
    AimAt(-10);
    Frame();
    EXPECT_EQ(b->material, "stone") << "a clear line restores the wall";
    EXPECT_FALSE(probe->currentBlocker);
    EXPECT_FALSE(probe->hit.has_value());
}

TEST_F(CameraBlockerTest, OnlyTheFirstObjectOnTheLineCountsAndOnlyWhenItIsTaggedScenery) {
    struct Case {
        const char* what;
        bool tagged;
        bool withMesh;
    };
    const Case cases[] = {{"an untagged object in front", false, true}, {"a tagged object with no mesh", true, false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::MeshRenderer* wall = Wall("Wall", {x, 0, 6}, "brick");
        // The wall at z = 6 is tagged and has a mesh, so it would qualify on its own. That it
        // keeps its brick shows the search ends at the nearest object, even an unsuitable one.
        Wall("In front", {x, 0, 3}, "glass", c.tagged, c.withMesh);
        AimAt(x);
        Frame();
        EXPECT_EQ(wall->material, "brick") << "the wall behind stays as it is";
        EXPECT_FALSE(probe->currentBlocker);
        // The objects of the first case stay in the world, so the next case is built 20 units
        // along, out of their way.
        x += 20;
    }
}

TEST_F(CameraBlockerTest, BlockerDestroyedWhileSeeThroughReadsAsNone) {
    engine::MeshRenderer* a = Wall("Wall A", {0, 0, 5}, "brick");
    Frame();
    ASSERT_EQ(probe->currentBlocker.Get(), a);
    engine::Destroy(&a->gameObject());
    Frame();
    EXPECT_FALSE(probe->currentBlocker);

    engine::MeshRenderer* b = Wall("Wall B", {0, 0, 8}, "stone");
    Frame(2);
    EXPECT_EQ(b->material, "see-through");
    // The wall is still on the line here, so the material comes back through this call and not
    // because the line cleared.
    probe->ResetBlockerMat();
    EXPECT_EQ(b->material, "stone");
    EXPECT_FALSE(probe->currentBlocker);
}

TEST_F(CameraBlockerTest, RotationOffsetAimsTheRay) {
    // The centre lies exactly on the 45-degree line. A ray straight ahead along x = 0 would miss
    // the wall, whose near edge is at x = 4.
    engine::MeshRenderer* side = Wall("Side wall", {5, 0, 5}, "brick");
    probe->rotationOffset = {1, 0, 0};  // forward (0, 0, 1) plus this: 45 degrees to the right
    Frame();
    EXPECT_EQ(side->material, "see-through");
}

}  // namespace
