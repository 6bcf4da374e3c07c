// Patrols: the order of their targets, the start delay, the three ways of moving, stopping
// for good, and patrols that cannot move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/support/Random.h"
#include "engine/tween/Tween.h"
#include "game/hazards/DirectedMoveController.h"
#include "support/WorldFixture.h"

namespace {

using engine::Vec3;
using game::DirectedMoveController;
using game::MovementType;
using game::PatrolType;

// Movers are driven in two ways here: some tests run frames and measure positions, others call
// StartMovement and OnCompletePatrol by hand to step through targets without waiting for any
// movement.
class PatrolTest : public testing_support::WorldFixture {
protected:
    // The scripted draws are static state in the engine and would otherwise reach the next test.
    ~PatrolTest() override { engine::Random::ClearScript(); }

    // A mover at the origin with points 10 units apart along +x (the first at x = 10).
    DirectedMoveController* MakeMover(int points, MovementType type = MovementType::TRANSLATE,
                                      const std::function<void(engine::GameObject&)>& extra = {}) {
        mover = engine::CreateObject("Saw");
        mover->SetActive(false);
        // Runs before the controller is added, so a part such as a NavAgent is already on the
        // object when the controller arrives.
        if (extra) extra(*mover);
        DirectedMoveController* m = mover->AddComponent<DirectedMoveController>();
        m->movementType = type;
        // Equal bounds fix the speed at 5, so a leg of 10 units takes 2 s. The timings in the
        // tests below rest on this.
        m->randomMovementSpeed = {5.0f, 5.0f};
        m->lookAtTarget = false;
        for (int i = 0; i < points; ++i) {
            engine::GameObject* p = engine::CreateObject("Point" + std::to_string(i));
            p->transform().SetPosition({10.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
            m->patrolPoints.push_back(p);
        }
        // Activated last, with the points in place. The patrol itself starts in a later frame, so
        // tests can still change the returned controller before running one.
        mover->SetActive(true);
        return m;
    }
    Vec3 At() const { return mover->transform().position(); }

    // The newest mover. A later MakeMover call replaces the pointer but doesn't remove the earlier
    // object.
    engine::GameObject* mover = nullptr;
};

TEST_F(PatrolTest, TargetOrderOverThreeAndFourPointsBothWays) {
    struct Case {
        int points;
        bool backAndForth;
        std::vector<int> targets;
    };
    // Going back and forth, the far end is targeted twice in a row but the near end only once:
    // with three points, 2 is followed by 2 and then 1, while 0 is followed directly by 1.
    const std::vector<Case> cases = {
        {3, true, {0, 1, 2, 2, 1, 0, 1, 2, 2}},
        {4, true, {0, 1, 2, 3, 3, 2, 1, 0, 1, 2, 3, 3, 2}},
        {3, false, {0, 1, 2, 0, 1, 2, 0}},
        {4, false, {0, 1, 2, 3, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + (c.backAndForth ? " back and forth" : " in a loop"));
        DirectedMoveController* m = MakeMover(c.points);
        m->loopBackAndForth = c.backAndForth;
        // Started by hand and without any frames, so every change of target comes from the
        // OnCompletePatrol calls below.
        m->StartMovement();
        std::vector<int> targets = {m->currentIndex};
        while (targets.size() < c.targets.size()) {
            m->OnCompletePatrol();
            targets.push_back(m->currentIndex);
            // The index and the position being moved to are separate fields and must change
            // together.
            EXPECT_EQ(m->currentTargetVector3, m->patrolPointsVector[static_cast<std::size_t>(m->currentIndex)]);
        }
        EXPECT_EQ(targets, c.targets);
    }
}

TEST_F(PatrolTest, ARandomPatrolNeverPicksThePointItHasJustReached) {
    DirectedMoveController* m = MakeMover(4);
    m->patrolType = PatrolType::Random;
    m->StartMovement();
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 200; ++i) {
        const int before = m->currentIndex;
        m->OnCompletePatrol();
        ASSERT_NE(m->currentIndex, before);
        ++seen[static_cast<std::size_t>(m->currentIndex)];
    }
    // 200 picks over four points average 50 each, so more than 20 apiece shows that no point is
    // left out, with plenty of room for chance.
    for (const int count : seen) EXPECT_GT(count, 20);
}

TEST_F(PatrolTest, TheMoverWaitsItsStartDelayThenSlidesAtItsSpeedAndThePointsAreFixed) {
    DirectedMoveController* m = MakeMover(2);
    m->delayStartMovement = 2.0f;
    RunFor(1.95f);
    EXPECT_LT(glm::length(At()), 1e-5f);
    EXPECT_FALSE(m->canMove);
    // Stops in the frame the movement begins, so the waits below count from the start of the first
    // leg.
    ASSERT_TRUE(RunUntil([m] { return m->canMove; }, 0.1f));
    // Moved only after the start. The mover keeps to the position it stored then, (10, 0, 0), so z
    // stays 0.
    m->patrolPoints[0]->transform().SetPosition({0.0f, 0.0f, 50.0f});
    m->ShowMovePoint(false);
    EXPECT_FALSE(m->patrolPoints[1]->activeSelf());
    RunFor(1.0f);
    EXPECT_NEAR(At().x, 5.0f, 0.1f) << "5 units a second toward point 0, where it stood at the start";
    EXPECT_NEAR(At().z, 0.0f, 1e-4f);
    // 3.1 s of movement: point 0 was reached at 2 s, and the other 1.1 s at 5 a second leads to
    // about x = 15.5.
    RunFor(2.1f);
    EXPECT_EQ(m->currentIndex, 1) << "reached point 0 at 2 s, now heading for point 1";
    EXPECT_GT(At().x, 10.0f);
}

TEST_F(PatrolTest, EachLegRunsAtTheSpeedDrawnForItFromUnequalBounds) {
    DirectedMoveController* m = MakeMover(2);
    m->randomMovementSpeed = {2.0f, 8.0f};
    m->patrolPoints[1]->transform().SetPosition({10.0f, 0.0f, 10.0f});  // the second leg runs along +z
    // One draw is used for each leg: 0 gives the lower bound, 2, for the first and 1 gives the
    // upper bound, 8, for the second.
    engine::Random::Script({0.0f, 1.0f});  // the slowest, then the fastest
    ASSERT_TRUE(RunUntil([m] { return m->canMove; }, 0.1f));
    EXPECT_FLOAT_EQ(m->finalMovementSpeed, 2.0f);
    RunFor(1.0f);
    EXPECT_NEAR(At().x, 2.0f, 0.1f);
    // The first leg takes 10 / 2 = 5 s and 1 s of it has run, so about 4 s remain, within the
    // limit.
    ASSERT_TRUE(RunUntil([m] { return m->currentIndex == 1; }, 5.0f)) << "10 units at 2 a second";
    EXPECT_FLOAT_EQ(m->finalMovementSpeed, 8.0f);
    RunFor(1.0f);
    EXPECT_NEAR(At().z, 8.0f, 0.2f);
    EXPECT_NEAR(At().x, 10.0f, 1e-3f);
}

TEST_F(PatrolTest, EachLegTurnsTheMoverToItsPointInAFifthOfASecond) {
    // The angle from +z toward +x in degrees: 0 when facing +z, 90 when facing the first point.
    const auto yaw = [this] {
        const Vec3 f = mover->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    };
    for (const MovementType type : {MovementType::TRANSLATE, MovementType::JUMP}) {
        SCOPED_TRACE(static_cast<int>(type));
        DirectedMoveController* m = MakeMover(2, type);
        m->lookAtTarget = true;
        m->jumpPower = 1.0f;
        m->patrolPoints[0]->transform().SetPosition({10.0f, 0.0f, 0.0f});  // a quarter turn from facing +z
        ASSERT_TRUE(RunUntil([m] { return m->canMove; }, 0.1f));  // the leg's first frame has run
        // A steady turn over 12 frames of 1/60 s.
        for (int frame = 1; frame <= 14; ++frame) {
            // A quarter turn over 12 frames is 90 / 12 = 7.5 degrees a frame. The check comes
            // before Frame() because RunUntil has already run the first step. Frames 13 and 14
            // show that the turn stops at 90.
            EXPECT_NEAR(yaw(), std::min(7.5f * static_cast<float>(frame), 90.0f), 0.01f) << "frame " << frame;
            Frame();
        }
        engine::Destroy(mover);
        // Lets the destruction take effect before the next type's mover is made.
        Frame();
    }
}

TEST_F(PatrolTest, StopMovementEarlyOrInAJumpPauseEndsThePatrolAndLeavesOtherTweensAlone) {
    DirectedMoveController* early = MakeMover(2);
    early->delayStartMovement = 1.0f;
    Frame();
    early->StopMovement();
    RunFor(2.0f);
    EXPECT_LT(glm::length(At()), 1e-5f) << "it never started";
    // Asked of the object, because StopMovement removes the controller and `early` no longer
    // points at anything.
    EXPECT_EQ(mover->GetComponent<DirectedMoveController>(), nullptr) << "the mover is removed";

    DirectedMoveController* jumper = MakeMover(2, MovementType::JUMP);
    jumper->jumpPower = 2.0f;
    jumper->delayBetweenJump = {1.0f, 1.0f};
    // The raw pointer can't be tested after the controller is destroyed. The Ref turns false then.
    const engine::Ref<DirectedMoveController> held = jumper;
    // The jump lands at 2 s and its pause lasts until 3 s, so at 2.2 s the next jump is still
    // pending.
    RunFor(2.2f);  // the first jump (10 units at 5 a second) lands at 2 s
    ASSERT_NEAR(At().x, 10.0f, 1e-3f);
    ASSERT_NEAR(At().y, 0.0f, 1e-3f);
    // A tween on the same transform that the patrol doesn't own. Stopping must end the patrol's
    // own tweens only, not everything running on the object.
    engine::Tween::Scale(mover->transform(), {2.0f, 2.0f, 2.0f}, 1.0f);
    jumper->StopMovement();
    RunFor(2.0f);
    EXPECT_NEAR(At().x, 10.0f, 1e-3f) << "no jump after the pause";
    EXPECT_FALSE(held);
    EXPECT_NEAR(mover->transform().localScale.x, 2.0f, 1e-3f) << "another tween on the object ran on";
}

TEST_F(PatrolTest, AJumperSwitchedOffInItsPauseTakesItsNextLegWhenSwitchedOn) {
    DirectedMoveController* jumper = MakeMover(2, MovementType::JUMP);
    jumper->jumpPower = 2.0f;
    jumper->delayBetweenJump = {1.0f, 1.0f};
    // Inside the pause from 2 s to 3 s. The index is still 0, because the target advances when the
    // pause is over, not on landing.
    RunFor(2.3f);
    ASSERT_EQ(jumper->currentIndex, 0);
    mover->SetActive(false);
    RunFor(2.0f);
    EXPECT_EQ(jumper->currentIndex, 0);
    mover->SetActive(true);
    // No frame has run since the switch, so the activation itself takes the next leg and the rest
    // of the pause is dropped.
    EXPECT_EQ(jumper->currentIndex, 1);
    RunFor(1.0f);
    EXPECT_NEAR(At().x, 15.0f, 0.2f) << "halfway to point 1";
    EXPECT_GT(At().y, 1.0f) << "in the air";
}

TEST_F(PatrolTest, ANavigationWalkerAdvancesTwiceInAFrameAndStopsWhenStopped) {
    engine::NavAgent* agent = nullptr;
    DirectedMoveController* walker = MakeMover(0, MovementType::NAVMESH, [&](engine::GameObject& go) {
        // Added through `extra`, so the controller finds the agent when it is created.
        agent = go.AddComponent<engine::NavAgent>();
        agent->stoppingDistance = 2.0f;  // the agent stops 2 units short of point 0 (x = 8)...
    });
    walker->stoppingDistance = 1.0f;
    walker->loopBackAndForth = false;
    // Where the agent halts, x = 8, is only 0.5 from point 1, so that point counts as reached
    // without another step.
    for (const float x : {10.0f, 8.5f, 30.0f}) {  // ...which is within 1 of point 1
        engine::GameObject* p = engine::CreateObject("NavPoint");
        p->transform().SetPosition({x, 0.0f, 0.0f});
        walker->patrolPoints.push_back(p);
    }
    ASSERT_EQ(walker->_navigationAgent.Get(), agent);
    std::vector<int> targets;
    // 150 frames are 2.5 s. At 5 a second the agent gets to x = 8 after about 1.6 s and is still
    // on its way to x = 30 at the end, so StopMovement has a moving agent to stop.
    for (int i = 0; i < 150; ++i) {
        Frame();
        // Notes the target once a frame and only when it changes. A point 1 that lasted to the end
        // of any frame would appear between 0 and 2.
        if (targets.empty() || targets.back() != walker->currentIndex) targets.push_back(walker->currentIndex);
    }
    EXPECT_EQ(targets, (std::vector<int>{0, 2})) << "point 1 was reached in the frame that point 0 was";
    EXPECT_FLOAT_EQ(agent->speed, 5.0f);
    walker->StopMovement();
    const Vec3 stoppedAt = At();
    RunFor(1.0f);
    EXPECT_LT(engine::Distance(At(), stoppedAt), 1e-5f) << "the agent stands";
}

TEST_F(PatrolTest, APatrolThatCannotMoveStandsStillWithOneLogLine) {
    struct Case {
        const char* name;
        int points;
        PatrolType order;
        bool backAndForth;
        engine::Vec2 speed;
        MovementType type;
    };
    const std::vector<Case> cases = {
        {"one point back and forth", 1, PatrolType::SortOrder, true, {5, 5}, MovementType::TRANSLATE},
        {"one point at random", 1, PatrolType::Random, false, {5, 5}, MovementType::JUMP},
        {"no points", 0, PatrolType::SortOrder, false, {5, 5}, MovementType::TRANSLATE},
        {"no speed", 3, PatrolType::SortOrder, true, {0, 0}, MovementType::TRANSLATE},
        {"a walker without an agent", 3, PatrolType::SortOrder, true, {5, 5}, MovementType::NAVMESH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        DirectedMoveController* m = MakeMover(c.points, c.type);
        // The case's settings go in after MakeMover but before the first frame, in time for the
        // patrol's start.
        m->patrolType = c.order;
        m->loopBackAndForth = c.backAndForth;
        m->randomMovementSpeed = c.speed;
        RunFor(3.0f);
        EXPECT_LT(glm::length(At()), 1e-5f);
        EXPECT_FALSE(m->canMove);
        // Exactly one line after 3 s of frames: the problem is reported once, not on each update.
        EXPECT_EQ(log.Count("DirectedMoveController"), 1);
        engine::Destroy(mover);
    }
}

}  // namespace
