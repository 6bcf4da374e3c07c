/*
 * Steps the world with chosen frame lengths and compares how often Tick and FixedTick run.
 * Physical counts both and keeps the delta it saw inside a fixed step, so the tests can tell step
 * time from frame time. Counts accumulate within a test, so each expected number includes the
 * earlier phases. The last test uses the same stepping to follow key presses from frame to frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "engine/input/Input.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class Physical : public Component {
public:
    void FixedTick() override {
        ++fixed;
        // Read inside the step, because Time::deltaTime goes back to the frame's own length
        // outside it.
        stepDelta = Time::deltaTime;
    }
    void Tick() override { ++ticks; }
    int fixed = 0;
    int ticks = 0;
    float stepDelta = 0.0f;
};

class TimeTest : public testing_support::WorldFixture {};

TEST_F(TimeTest, FixedStepsRunAtFiftyHertzOfGameTime) {
    auto* p = CreateObject("body")->AddComponent<Physical>();
    RunFor(1.0f);
    EXPECT_EQ(p->ticks, 60);
    EXPECT_EQ(p->fixed, 50);
    EXPECT_FLOAT_EQ(p->stepDelta, 0.02f);

    Time::timeScale = 0.5f;
    RunFor(1.0f);
    // One real second at half scale is 0.5 s of game time, or 25 steps of 0.02 s on top of the
    // first 50.
    EXPECT_EQ(p->fixed, 75);
    EXPECT_NEAR(Time::deltaTime, 0.5f / 60.0f, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime, 1.0f / 60.0f, 1e-6);

    Time::timeScale = 0.0f;
    RunFor(1.0f);
    EXPECT_EQ(p->fixed, 75) << "no physics at time scale 0";
    // Three runs of one real second at 60 frames each, whatever the time scale.
    EXPECT_EQ(p->ticks, 180) << "frames still tick";
}

TEST_F(TimeTest, ALongFrameRunsEveryStepItsGameTimeNeedsUpToOneSecond) {
    auto* p = CreateObject("body")->AddComponent<Physical>();
    for (int i = 0; i < 10; ++i) world().Step(0.2f);  // 5 frames a second
    EXPECT_EQ(p->fixed, 100) << "two seconds of game time are a hundred steps at any frame rate";
    EXPECT_FLOAT_EQ(p->stepDelta, 0.02f) << "FixedTick sees its own step";
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.2f) << "the frame keeps its own time outside the steps";

    world().Step(3.0f);
    // Three seconds would need 150 steps, but the cap allows 50, so the count goes from 100 to
    // 150. The 0.02 s frame after it adds exactly one.
    EXPECT_EQ(p->fixed, 150) << "a frame runs at most one second of steps";
    world().Step(0.02f);
    EXPECT_EQ(p->fixed, 151) << "what a long frame drops does not pile up";
}

TEST_F(TimeTest, KeysGoDownAndUpForOneFrameEach) {
    // The test sets just the held keys; down and up come from the change between one frame and the
    // next, so a Frame is needed before each is read.
    world().input.held.insert(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    world().input.held.clear();
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(KeyFromName("back"), KeyCode::Escape);
    EXPECT_EQ(KeyFromName("Q"), KeyCode::Q);
    EXPECT_FALSE(KeyFromName("no-such-key").has_value());
}

}  // namespace
