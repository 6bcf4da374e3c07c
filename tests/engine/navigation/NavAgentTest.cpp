// Navigation agents walk straight in x/z at their speed, in the animation phase, until they
// are within their stopping distance.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/support/Time.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Notes where the agent stands when Tick and LateTick run.
class Watcher : public Component {
public:
    // Must be set before the first frame, since both callbacks use it unchecked.
    NavAgent* agent = nullptr;
    // One entry is added to each list per frame, so equal indices belong to the same frame.
    std::vector<float> ticks, lates;
    void Tick() override { ticks.push_back(agent->transform().position().z); }
    void LateTick() override { lates.push_back(agent->transform().position().z); }
};

class NavAgentTest : public testing_support::WorldFixture {
protected:
    NavAgentTest() {
        ghost = CreateObject("Ghost");
        ghost->transform().SetPosition({0, 1.5f, 0});
        agent = ghost->AddComponent<NavAgent>();
        agent->speed = 3.0f;
        // One frame passes before the test body, so the agent's first frame is already behind it
        // when a destination is set.
        Frame();
    }
    Vec3 At() const { return ghost->transform().position(); }
    float Yaw() const { return ghost->transform().eulerAngles().y; }

    GameObject* ghost = nullptr;
    NavAgent* agent = nullptr;
};

TEST_F(NavAgentTest, WalksAStraightLineOnItsOwnHeightAndHasAPathUntilItArrives) {
    ASSERT_TRUE(agent->SetDestination({0, 40, 6}));  // the destination's height is ignored
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 6.0f);
    // One second at speed 3 covers 3 of the 6 units, which leaves a remaining distance of 3.
    RunFor(1.0f);
    EXPECT_NEAR(At().z, 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(At().y, 1.5f);
    EXPECT_NEAR(agent->remainingDistance(), 3.0f, 1e-3f);
    EXPECT_NEAR(agent->velocity().z, 3.0f, 1e-3f);
    EXPECT_TRUE(agent->hasPath());

    RunFor(1.0f);
    EXPECT_FALSE(agent->hasPath()) << "arrived after 2 s";
    EXPECT_NEAR(At().z, 6.0f, 1e-4f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->velocity(), Vec3(0, 0, 0));
    RunFor(1.0f);
    EXPECT_NEAR(At().z, 6.0f, 1e-4f) << "and stays";

    // Asking for the place it stands: a path until its next step finds it there.
    agent->SetDestination(At());
    EXPECT_TRUE(agent->hasPath());
    Frame();
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavAgentTest, ItStopsAtItsStoppingDistanceAndHoldsWhenToldWithoutLosingThePath) {
    // With the target at x 8 the agent may stop at x 6. That takes 2 of the 3 seconds, so the rest
    // of the run also shows that it does not creep closer.
    agent->stoppingDistance = 2.0f;
    agent->SetDestination({8, 0, 0});
    RunFor(3.0f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(At().x, 6.0f, 1e-4f) << "2 units short";

    agent->stoppingDistance = 0.0f;
    agent->SetDestination({-6, 0, 6});
    // The destination is set once and must survive each hold below. Every hold is lifted before or
    // as the next begins, so only one cause at a time keeps the agent at x 6.
    agent->isStopped = true;
    RunFor(1.0f);
    EXPECT_NEAR(At().x, 6.0f, 1e-4f);
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped = false;
    agent->speed = 0.0f;  // a chaser that gave up keeps its destination but no longer moves
    RunFor(1.0f);
    EXPECT_NEAR(At().x, 6.0f, 1e-4f);
    EXPECT_TRUE(agent->hasPath());
    agent->speed = 3.0f;
    // The time scale is shared by everything that runs on game time, so it goes back to 1 before
    // the next check.
    Time::timeScale = 0.0f;
    RunFor(1.0f);
    EXPECT_NEAR(At().x, 6.0f, 1e-4f) << "game time";
    Time::timeScale = 1.0f;

    // Switched off it stands; on again it walks on.
    agent->SetEnabled(false);
    RunFor(1.0f);
    EXPECT_NEAR(At().x, 6.0f, 1e-4f);
    agent->SetEnabled(true);
    // The way from (6, 0) to (-6, 6) is about 13.4 long, 12 of it in x. One second at speed 3
    // therefore moves x by about 2.7, to roughly 3.3, which is below the limit of 4.
    RunFor(1.0f);
    EXPECT_LT(At().x, 6.0f - 2.0f);
}

TEST_F(NavAgentTest, WarpAndResetPathDropThePathAndBadPointsAreRefused) {
    agent->SetDestination({0, 0, 10});
    RunFor(0.5f);
    ASSERT_TRUE(agent->Warp({5, 0, 5}));
    // Unlike walking, a warp takes the height as given: y goes from 1.5 to 0.
    EXPECT_EQ(At(), Vec3(5, 0, 5));
    EXPECT_FALSE(agent->hasPath());
    RunFor(0.5f);
    EXPECT_EQ(At(), Vec3(5, 0, 5));

    agent->SetDestination({5, 0, 10});
    RunFor(0.5f);
    agent->ResetPath();
    const Vec3 stood = At();
    RunFor(0.5f);
    EXPECT_EQ(At(), stood);
    // With no path left, the destination reads as the place where the agent stands.
    EXPECT_EQ(agent->destination(), stood);

    const float nan = std::nanf("");
    EXPECT_FALSE(agent->SetDestination({nan, 0, 0}));
    // Here the bad number is in y, which a warp does use. Each refusal logs one line, hence the
    // count of 2 below, and leaves position and path as they were.
    EXPECT_FALSE(agent->Warp({0, nan, 0}));
    EXPECT_EQ(At(), stood);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(log.Count("is no number"), 2);
}

TEST_F(NavAgentTest, ItTurnsToFaceItsMotionAtItsAngularSpeedUnlessToldNotTo) {
    agent->angularSpeed = 90.0f;
    agent->SetDestination({10, 0, 0});  // due east: yaw 90
    RunFor(0.5f);
    EXPECT_NEAR(Yaw(), 45.0f, 1.0f) << "half a second at 90 degrees a second";
    // After 1.5 s the agent has covered at most 4.5 of the 10 units, so it is still under way when
    // the finished turn is checked.
    RunFor(1.0f);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-2f);

    agent->updateRotation = false;
    // Keeping the current x makes the motion purely southward. Turning toward it would take the
    // yaw away from 90, so an unchanged yaw shows that updateRotation is respected.
    agent->SetDestination({At().x, 0, -10});  // due south
    RunFor(1.0f);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-2f) << "still facing east while it walks south";
}

TEST_F(NavAgentTest, AgentsMoveAfterTickAndBeforeLateTick) {
    auto* watcher = CreateObject("Watcher")->AddComponent<Watcher>();
    watcher->agent = agent;
    // This frame fills index 0 with the agent at rest. The next one fills index 1, where Tick must
    // still see z 0 and LateTick one step of 3/60 = 0.05.
    Frame();
    agent->SetDestination({0, 0, 10});
    Frame();
    ASSERT_EQ(watcher->ticks.size(), 2u);
    EXPECT_EQ(watcher->ticks[1], 0.0f) << "not yet moved in Tick";
    EXPECT_NEAR(watcher->lates[1], 3.0f / 60.0f, 1e-5f) << "moved by LateTick";
}

}  // namespace
