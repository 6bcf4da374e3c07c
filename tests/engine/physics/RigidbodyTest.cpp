// Bodies the fixed step moves: gravity, velocity, spin, and stopping at what is solid.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

class RigidbodyTest : public testing_support::PhysicsFixture {
protected:
    // Centred half a unit down and 1 thick, so its top is at y 0 and a unit crate rests with its
    // centre at 0.5.
    void Floor() { Box("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(100.0f, 1.0f, 100.0f)); }
    // The body goes on after the collider is in place and keeps its defaults, so gravity acts on
    // it unless a test switches that off.
    Rigidbody* Crate(const Vec3& at) {
        BoxCollider* box = Box("Crate", at, Vec3(1.0f));
        return box->gameObject().AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, FallsAndStopsOnTheFloor) {
    Floor();
    Rigidbody* body = Crate(Vec3(0.0f, 5.0f, 0.0f));
    // Few enough steps that the crate is still in the air; later its velocity would read zero.
    Steps(10);
    EXPECT_LT(body->transform().position().y, 5.0f);
    EXPECT_LT(body->velocity.y, 0.0f);
    RunFor(2.0f);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 5e-3f) << "resting on the floor's top";
    EXPECT_NEAR(body->velocity.y, 0.0f, 1e-4f) << "the velocity into the floor is gone";
    RunFor(1.0f);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 5e-3f) << "and it stays";
}

TEST_F(RigidbodyTest, AHitStopsOnlyThePartOfTheMotionIntoTheSurface) {
    Box("Wall", Vec3(0.0f, 0.0f, 5.5f), Vec3(20.0f, 20.0f, 1.0f));  // face at z 5
    Rigidbody* body = Crate(Vec3(0.0f));
    body->useGravity = false;
    body->velocity = Vec3(1.0f, 0.0f, 10.0f);
    // At 0.02 s a step this is one second. Unhindered the crate would reach z 10; it stops with
    // its centre at 4.5, half its size short of the face, while x still covers the full 1 unit.
    Steps(50);
    const Vec3 at = body->transform().position();
    EXPECT_NEAR(at.z, 4.5f, 5e-3f);
    EXPECT_NEAR(body->velocity.z, 0.0f, 1e-4f);
    EXPECT_NEAR(body->velocity.x, 1.0f, 1e-3f);
    EXPECT_NEAR(at.x, 1.0f, 2e-3f) << "it goes on along the wall";
}

TEST_F(RigidbodyTest, AKinematicBodyPassesThroughAndATriggerDoesNotStopIt) {
    Box("Wall", Vec3(0.0f, 0.0f, 5.5f), Vec3(20.0f, 20.0f, 1.0f));
    Rigidbody* ghost = Crate(Vec3(0.0f));
    // Gravity is left switched on here, so the check on y shows that being kinematic is enough to
    // stop it.
    ghost->isKinematic = true;
    ghost->velocity = Vec3(0.0f, 0.0f, 10.0f);
    Rigidbody* bullet = Crate(Vec3(3.0f, 0.0f, 0.0f));
    bullet->useGravity = false;
    bullet->GetComponent<BoxCollider>()->isTrigger = true;
    bullet->velocity = Vec3(0.0f, 0.0f, 10.0f);
    Steps(50);
    // Ten units a second for one second ends beyond the wall, which fills z 5 to 6. The two bodies
    // start 3 apart in x, so they do not meet each other.
    EXPECT_NEAR(ghost->transform().position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(ghost->transform().position().y, 0.0f, 1e-6f) << "no gravity on a kinematic body";
    EXPECT_NEAR(bullet->transform().position().z, 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, MovePositionAndRotationTakeEffectAtTheNextStep) {
    Rigidbody* body = Crate(Vec3(0.0f));
    body->useGravity = false;
    body->MovePosition(Vec3(0.0f, 0.0f, 3.0f));
    body->MoveRotation(QuatFromEuler(Vec3(0.0f, 90.0f, 0.0f)));
    EXPECT_EQ(body->transform().position(), Vec3(0.0f));
    Steps(1);
    // Compared exactly: one step lands on the target itself, with no velocity or gravity adding to
    // it.
    EXPECT_EQ(body->transform().position(), Vec3(0.0f, 0.0f, 3.0f));
    EXPECT_NEAR(body->transform().eulerAngles().y, 90.0f, 1e-3f);

    body->angularVelocity = Vec3(0.0f, glm::radians(90.0f), 0.0f);  // a quarter turn a second
    Steps(50);
    // The spin starts from the 90 degrees set above and adds 90 more. The tolerance is wider
    // because 50 small turns add up their rounding.
    EXPECT_NEAR(body->transform().eulerAngles().y, 180.0f, 0.05f);
}

TEST_F(RigidbodyTest, TheSameTwoSecondsGiveTheSamePlacesAtSixtyAndAtFiveFramesASecond) {
    struct Result {
        Vec3 crate, ball;
    };
    auto run = [this](float dt) {
        // Destroys the previous run's world and its objects, so the result has to carry positions,
        // not pointers.
        FreshWorld();
        Box("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(100.0f, 1.0f, 100.0f));
        Rigidbody* crate = Crate(Vec3(0.0f, 6.0f, 0.0f));
        crate->velocity = Vec3(2.0f, 0.0f, 1.0f);
        Rigidbody* ball = Ball("Ball", Vec3(3.0f, 1.0f, 0.0f))->gameObject().AddComponent<Rigidbody>();
        ball->angularVelocity = Vec3(0.0f, 1.0f, 0.0f);
        ball->velocity = Vec3(0.0f, 8.0f, -1.0f);
        // The half rounds to the nearest whole: 120 frames or 10. Plain truncation could drop a
        // frame when the division comes out just under.
        const int frames = static_cast<int>(2.0f / dt + 0.5f);
        for (int i = 0; i < frames; ++i) world().Step(dt);
        return Result{crate->transform().position(), ball->transform().position()};
    };
    const Result fast = run(1.0f / 60.0f);
    const Result slow = run(1.0f / 5.0f);
    // Exact equality on purpose. Frame length may change how the fixed steps are grouped, but not
    // their number or size; one step more or less would show here.
    EXPECT_EQ(fast.crate, slow.crate);
    EXPECT_EQ(fast.ball, slow.ball);
    EXPECT_NEAR(fast.crate.y, 0.5f, 5e-3f) << "the crate has landed";
    EXPECT_GT(fast.crate.x, 3.0f);
}

}  // namespace
