// The walker's collide-and-slide: walls stop and guide it, the ground holds it, triggers never block it.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

// The gap a walker keeps to whatever stops it. With the capsule's radius of 0.5, a wall face at z
// 5 stops the position at 5 - 0.5 - 0.08 = 4.42.
constexpr float kSkin = 0.08f;
constexpr float kNear = 5e-3f;  // how close a sweep stops to the exact touching point

class CharacterControllerTest : public testing_support::PhysicsFixture {
protected:
    // A floor whose top is y = 0.
    void Floor() { Box("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(100.0f, 1.0f, 100.0f)); }
    // The player's frame: walk, then the constant push down.
    CollisionFlags Walk(CharacterController& cc, const Vec3& perSecond, float dt = 1.0f / 60.0f) {
        // Each Move reports only its own hits, so the two results are joined. The push down has to
        // come last because isGrounded speaks of the latest move; in the other order a walker on
        // the floor would read as not grounded.
        const CollisionFlags side = cc.Move(perSecond * dt);
        return side | cc.Move(Vec3(0.0f, -20.0f * dt, 0.0f));
    }
};

TEST_F(CharacterControllerTest, StopsAtAWallItRunsInto) {
    Floor();
    Box("Wall", Vec3(0.0f, 1.0f, 5.5f), Vec3(10.0f, 2.0f, 1.0f));  // near face at z 5
    CharacterController* cc = Walker("Player", Vec3(0.0f));
    CollisionFlags flags = CollisionFlags::None;
    // The moves ask for 12 units where about 4.42 are free, so the last one is surely pressing on
    // the wall and its flags show a side hit. Nothing here moves down, hence no Below.
    for (int i = 0; i < 120; ++i) flags = cc->Move(Vec3(0.0f, 0.0f, 0.1f));
    EXPECT_NEAR(cc->transform().position().z, 5.0f - 0.5f - kSkin, kNear);
    EXPECT_TRUE(Has(flags, CollisionFlags::Sides));
    EXPECT_FALSE(Has(flags, CollisionFlags::Below));
    EXPECT_NEAR(cc->transform().position().x, 0.0f, 1e-4f) << "a head-on stop does not drift sideways";
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItMeetsAtAnAngle) {
    Floor();
    Box("WallEast", Vec3(4.0f, 1.0f, 0.0f), Vec3(1.0f, 2.0f, 100.0f));  // face at x 3.5
    CharacterController* cc = Walker("Player", Vec3(0.0f));
    // The moves ask for 10 units in x and in z. The wall cuts x at 3.5 - 0.5 - 0.08 = 2.92, while
    // z gets its full 10.
    for (int i = 0; i < 100; ++i) cc->Move(Vec3(0.1f, 0.0f, 0.1f));
    const Vec3 at = cc->transform().position();
    EXPECT_NEAR(at.x, 3.5f - 0.5f - kSkin, kNear);
    EXPECT_NEAR(at.z, 10.0f, 0.05f) << "the part of the move along the wall is kept";
    EXPECT_NEAR(at.y, kSkin, kNear) << "standing on the floor it first rose to a skin above it";
}

TEST_F(CharacterControllerTest, IsGroundedAfterAMoveDownThatWasStopped) {
    Floor();
    CharacterController* cc = Walker("Player", Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(cc->isGrounded());
    cc->Move(Vec3(0.0f, -0.3f, 0.0f));
    EXPECT_FALSE(cc->isGrounded()) << "still in the air";
    EXPECT_NEAR(cc->transform().position().y, 0.7f, 1e-4f);
    // From y 0.7 there are 0.62 free above the skin: two moves fit, the third is cut short, and
    // the others only press on the floor, where the walker has to stay grounded.
    for (int i = 0; i < 10; ++i) cc->Move(Vec3(0.0f, -0.3f, 0.0f));
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(Has(cc->collisionFlags(), CollisionFlags::Below));
    EXPECT_NEAR(cc->transform().position().y, kSkin, kNear) << "it rests a skin above the floor";

    cc->Move(Vec3(1.0f, 0.0f, 0.0f));
    // The walker is still at skin height, yet not grounded: the flag comes from the last move, not
    // from how near the floor is.
    EXPECT_FALSE(cc->isGrounded()) << "a move that is not stopped from below";
    EXPECT_NEAR(cc->transform().position().x, 1.0f, 1e-4f) << "walking over the floor meets nothing";
    EXPECT_EQ(cc->Move(Vec3(0.0f)), CollisionFlags::None);
}

TEST_F(CharacterControllerTest, AHeadHitsTheCeilingFromBelow) {
    Box("Ceiling", Vec3(0.0f, 3.5f, 0.0f), Vec3(10.0f, 1.0f, 10.0f));  // underside at y 3
    CharacterController* cc = Walker("Player", Vec3(0.0f));
    // The position is the capsule's foot and the capsule is 2 high, so the head meets the
    // underside at y 1. Less the skin, 0.92 of the 2 units asked for remain.
    const CollisionFlags flags = cc->Move(Vec3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(Has(flags, CollisionFlags::Above));
    EXPECT_NEAR(cc->transform().position().y, 1.0f - kSkin, kNear);
}

TEST_F(CharacterControllerTest, TriggersNeverBlockIt) {
    Floor();
    Box("Zone", Vec3(0.0f, 1.0f, 3.0f), Vec3(4.0f, 2.0f, 1.0f), true);
    CharacterController* cc = Walker("Player", Vec3(0.0f));
    for (int i = 0; i < 60; ++i) Walk(*cc, Vec3(0.0f, 0.0f, 5.0f));
    // Sixty walks of 5/60 make 5 units, which takes the walker right through the zone from z 2.5
    // to 3.5 and out behind it.
    EXPECT_NEAR(cc->transform().position().z, 5.0f, 1e-3f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, DisabledItNeitherMovesNorCollidesAndATeleportSticks) {
    Floor();
    CharacterController* cc = Walker("Player", Vec3(0.0f));
    Walk(*cc, Vec3(0.0f));
    Steps(1);
    // At height 1 the ray passes well above the floor, so the walker is the only thing it can hit.
    // That makes the ray a test of whether the capsule is in the physics world.
    ASSERT_TRUE(Physics::Raycast(Vec3(0.0f, 1.0f, -5.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value());

    cc->SetEnabled(false);
    cc->transform().SetPosition(Vec3(20.0f, 0.0f, 20.0f));
    EXPECT_EQ(cc->Move(Vec3(0.0f, 0.0f, 1.0f)), CollisionFlags::None);
    // Steps run after the teleport to show that none of them writes the earlier position back.
    Steps(2);
    EXPECT_EQ(cc->transform().position(), Vec3(20.0f, 0.0f, 20.0f)) << "the teleport sticks";
    EXPECT_FALSE(Physics::Raycast(Vec3(0.0f, 1.0f, -5.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value())
        << "out of the world while disabled";
    EXPECT_FALSE(Physics::Raycast(Vec3(20.0f, 1.0f, 15.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value());

    cc->SetEnabled(true);
    // One walk of 6/60 adds 0.1 to z 20. The ray below finds the capsule without a further fixed
    // step, so it is back in the world by then.
    Walk(*cc, Vec3(0.0f, 0.0f, 6.0f));
    EXPECT_NEAR(cc->transform().position().z, 20.1f, 1e-4f) << "it goes on from where it was put";
    EXPECT_TRUE(Physics::Raycast(Vec3(20.0f, 1.0f, 15.0f), Vec3(0.0f, 0.0f, 1.0f)).has_value());
}

TEST_F(CharacterControllerTest, StepsOntoALowLedgeButNotAHighOne) {
    Floor();
    Box("Kerb", Vec3(0.0f, 0.1f, 3.0f), Vec3(4.0f, 0.2f, 2.0f));   // 0.2 high, from z 2
    Box("Block", Vec3(6.0f, 0.3f, 3.0f), Vec3(4.0f, 0.6f, 2.0f));  // 0.6 high
    CharacterController* low = Walker("Low", Vec3(0.0f));
    CharacterController* high = Walker("High", Vec3(6.0f, 0.0f, 0.0f));
    // Three units of walking bring the low walker to the middle of the kerb, which spans z 2 to 4.
    // The obstacles are 2 apart in x, so neither walker meets the other's. The climbable height is
    // only shown to lie between 0.2 and 0.6.
    for (int i = 0; i < 60; ++i) {
        Walk(*low, Vec3(0.0f, 0.0f, 3.0f));
        Walk(*high, Vec3(0.0f, 0.0f, 3.0f));
    }
    EXPECT_NEAR(low->transform().position().z, 3.0f, 1e-3f);
    EXPECT_NEAR(low->transform().position().y, 0.2f + kSkin, kNear) << "up on the kerb";
    EXPECT_NEAR(high->transform().position().z, 2.0f - 0.5f - kSkin, kNear) << "stopped at the block";
    EXPECT_NEAR(high->transform().position().y, kSkin, kNear);
}

TEST_F(CharacterControllerTest, WalksUpAGentleRampButNotASteepOne) {
    Floor();
    // Ramps rising toward +z from z 2, at 20 and at 60 degrees.
    BoxCollider* gentle = Box("Gentle", Vec3(0.0f, 0.0f, 6.0f), Vec3(4.0f, 0.2f, 12.0f));
    // The slab's centre is at floor height, so its lower half is under the floor and the slope
    // comes out of it near z 6, ahead of the walkers at z 4.
    gentle->transform().SetEulerAngles(Vec3(-20.0f, 0.0f, 0.0f));
    BoxCollider* steep = Box("Steep", Vec3(8.0f, 0.0f, 6.0f), Vec3(4.0f, 0.2f, 12.0f));
    steep->transform().SetEulerAngles(Vec3(-60.0f, 0.0f, 0.0f));
    CharacterController* a = Walker("A", Vec3(0.0f, 0.0f, 4.0f));
    CharacterController* b = Walker("B", Vec3(8.0f, 0.0f, 4.0f));
    // The walk covers up to 7.5 units, about 5.8 of them past the foot of the ramp. At 20 degrees
    // that is a rise of about 2.1, so the limit of 1 leaves room for a slower climb.
    for (int i = 0; i < 150; ++i) {
        Walk(*a, Vec3(0.0f, 0.0f, 3.0f));
        Walk(*b, Vec3(0.0f, 0.0f, 3.0f));
    }
    EXPECT_GT(a->transform().position().y, 1.0f) << "climbed the gentle ramp";
    EXPECT_LT(b->transform().position().y, 0.5f) << "the steep ramp is a wall";
}

TEST_F(CharacterControllerTest, ATeleportIntoAWallIsPushedOutAtTheNextMove) {
    Floor();
    Box("Wall", Vec3(0.0f, 1.0f, 5.5f), Vec3(10.0f, 2.0f, 1.0f));  // z 5 to 6
    // At z 4.8 the capsule's front is at 5.3, which is 0.3 inside the wall. The next move points
    // only down, yet it has to bring z back to 4.42 before the floor stops it.
    CharacterController* cc = Walker("Player", Vec3(0.0f, kSkin, 4.8f));
    cc->Move(Vec3(0.0f, -0.1f, 0.0f));
    EXPECT_NEAR(cc->transform().position().z, 5.0f - 0.5f - kSkin, kNear);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, VelocityIsWhatTheFrameMovedPerSecond) {
    Floor();
    // Starting at skin height leaves the push down no room, so the frame's velocity has no
    // vertical part.
    CharacterController* cc = Walker("Player", Vec3(0.0f, kSkin, 0.0f));
    Frame();
    Walk(*cc, Vec3(0.0f, 0.0f, 5.0f));
    EXPECT_NEAR(cc->velocity().z, 5.0f, 1e-2f);
    EXPECT_NEAR(cc->velocity().y, 0.0f, 1e-2f);
    // A new frame without a Move must read zero, not the speed of the frame before.
    Frame();
    EXPECT_EQ(cc->velocity(), Vec3(0.0f)) << "no move this frame";
}

}  // namespace
