// The dead follower and the Kuyang: when they start to chase, how they move, and how long.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/support/Math.h"
#include "game/hazards/HOSTILEDeadFollow.h"
#include "game/hazards/HOSTILEKuyang.h"
#include "game/hazards/CreatureFixture.h"

namespace {

using hazard_testing::CreatureFixture;
using testing_support::kFrame;

// Sets two kinds of creature near a player and checks when a chase begins, how the creature moves
// and what ends or outlasts it. Both fixtures build on CreatureFixture: MakePlayer and PlacePlayer
// handle the target, MakeFollower and MakeKuyang place a creature. A test then runs a counted
// number of frames and reads isChasing and the position, with distances picked so that the result
// can be worked out by hand. Speeds and lifetimes are set before the creature's first frame.
class DeadFollowTest : public CreatureFixture {
protected:
    game::HOSTILEDeadFollow* MakeFollower(const engine::Vec3& at) {
        engine::GameObject* o = engine::CreateObject("DeadFollower");
        o->transform().SetPosition(at);
        return o->AddComponent<game::HOSTILEDeadFollow>();
    }
};

TEST_F(DeadFollowTest, FliesStraightAtThePlayerWithoutTurningOnceWithinRange) {
    MakePlayer();
    game::HOSTILEDeadFollow* f = MakeFollower({0.0f, 3.0f, 4.0f});  // 5 units: exactly in range
    Frame();
    ASSERT_TRUE(f->isChasing);
    const engine::Vec3 step = f->transform().position() - engine::Vec3{0.0f, 3.0f, 4.0f};
    // The test sets no speed, so 8 units a second is what the component comes with. The same frame
    // that starts the chase also moves it.
    EXPECT_NEAR(glm::length(step), 8.0f * kFrame, 1e-4f);
    EXPECT_NEAR(step.y / step.z, 3.0f / 4.0f, 1e-3f);  // along the line to the player, height included
    EXPECT_EQ(f->transform().eulerAngles(), engine::kVecZero);
}

TEST_F(DeadFollowTest, KeepsChasingAPlayerWhoOutrunsItsRange) {
    MakePlayer();
    game::HOSTILEDeadFollow* f = MakeFollower({0.0f, 0.0f, 4.0f});
    f->moveSpeed = 1.0f;
    Frame();
    ASSERT_TRUE(f->isChasing);
    // About 54 units away, far beyond the 5 at which a chase starts. The player is now on the
    // negative side, so z must fall: ten frames at speed 1.
    PlacePlayer({0.0f, 0.0f, -50.0f});
    const float before = f->transform().position().z;
    Frame(10);
    EXPECT_TRUE(f->isChasing);
    EXPECT_NEAR(before - f->transform().position().z, 10.0f * kFrame, 1e-4f);
}

TEST_F(DeadFollowTest, SwitchesOffItsLifetimeAfterItsFirstFrameChaseOrNot) {
    MakePlayer();
    game::HOSTILEDeadFollow* idle = MakeFollower({0.0f, 0.0f, 20.0f});   // never sees the player
    game::HOSTILEDeadFollow* hunter = MakeFollower({0.0f, 0.0f, 2.0f});  // chases at once
    idle->lifeTime = hunter->lifeTime = 1.0f;
    Frame();
    EXPECT_FALSE(idle->isChasing);
    EXPECT_TRUE(hunter->isChasing);
    // With the frame above, this ends two frames short of the 1 s lifetime, and the four frames
    // further down end two frames past it. The switch-off is thus pinned to a narrow span.
    RunFor(1.0f - 3.0f * kFrame);
    EXPECT_TRUE(idle->gameObject().activeSelf());
    EXPECT_TRUE(hunter->gameObject().activeSelf());
    Frame(4);
    EXPECT_FALSE(idle->gameObject().activeSelf());
    EXPECT_FALSE(hunter->gameObject().activeSelf());
}

TEST_F(DeadFollowTest, StandsStillOnThePlayerAndWithoutOne) {
    game::HOSTILEDeadFollow* lonely = MakeFollower({0.0f, 0.0f, 1.0f});
    Frame(5);
    EXPECT_TRUE(log.Contains("HOSTILEDeadFollow on \"DeadFollower\": no player"));
    EXPECT_FALSE(lonely->isChasing);
    MakePlayer();
    // At distance zero there is no direction to fly in. Normalising a zero vector gives NaN, which
    // would fail the exact comparison below.
    game::HOSTILEDeadFollow* onTop = MakeFollower(engine::kVecZero);
    Frame(3);
    EXPECT_TRUE(onTop->isChasing);
    EXPECT_EQ(onTop->transform().position(), engine::kVecZero);
}

class KuyangTest : public CreatureFixture {
protected:
    game::HOSTILEKuyang* MakeKuyang(const engine::Vec3& at) {
        engine::GameObject* o = engine::CreateObject("Kuyang");
        o->transform().SetPosition(at);
        auto* k = o->AddComponent<game::HOSTILEKuyang>();
        // Counts how often the event is raised, not the frames during which the player is in
        // reach.
        k->onSpottingPlayer.AddSceneListener([this] { ++spotted; });
        return k;
    }
    int spotted = 0;
};

TEST_F(KuyangTest, WaitsUntilThePlayerIsInItsSphereThenSpotsOnce) {
    MakePlayer();
    game::HOSTILEKuyang* k = MakeKuyang({0.0f, 0.0f, 6.0f});  // 5.5 would touch the player's sphere
    Frame(5);
    EXPECT_EQ(spotted, 0);
    EXPECT_FALSE(k->isChasing);
    // Now 4.8 units away, inside the 5.5 at which the two spheres touch.
    PlacePlayer({0.0f, 0.0f, 1.2f});
    Frame(5);
    EXPECT_EQ(spotted, 1);
    EXPECT_TRUE(k->isChasing);
}

TEST_F(KuyangTest, HuntsForGoodFacingThePlayerAndStopsOnThem) {
    MakePlayer();
    game::HOSTILEKuyang* k = MakeKuyang({0.0f, 0.0f, 4.0f});
    Frame();
    ASSERT_TRUE(k->isChasing);
    PlacePlayer({0.0f, 10.0f, 100.0f});  // far off and above: it follows anyway
    Frame();
    // Taken after the move. Flying straight at the player shortens the line between them without
    // turning it, so the dot product of the two directions stays 1.
    const engine::Vec3 toPlayer = glm::normalize(PlayerAt() - k->transform().position());
    EXPECT_NEAR(glm::dot(k->transform().forward(), toPlayer), 1.0f, 1e-4f);
    PlacePlayer({0.0f, 0.0f, 4.1f});
    Frame(5);
    // Compared without tolerance: the last step must land on the player and not pass them.
    EXPECT_EQ(k->transform().position(), PlayerAt());
    EXPECT_EQ(spotted, 1);
}

}  // namespace
