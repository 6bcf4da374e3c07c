/*
 * Drives coroutines and delayed calls through a simulated world, one frame at a time, and checks
 * when they resume and what ends them. A Steps component supplies small routine bodies that append
 * a word to seen at each stage, so the order and number of entries tell how far each one got.
 * Tests start a routine on an owner, advance time with Frame or RunFor, then read seen, the
 * scheduler's running count or the log. The second fixture does the same for Invoke,
 * InvokeRepeating and delayed Destroy.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/support/Time.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class Steps : public Component {
public:
    std::vector<std::string> seen;

    Routine Waits(float seconds) {
        seen.push_back("start");
        co_await WaitSeconds{seconds};
        // The frame number is part of the entry, so a test can tell the exact frame of the
        // resumption and not just that it happened.
        seen.push_back("after " + std::to_string(Time::frameCount));
    }
    Routine RealWait(float seconds) {
        co_await WaitRealSeconds{seconds};
        seen.push_back("real");
    }
    Routine Forever() {
        for (;;) {
            // The wait comes before the note, so a routine that has been started but not yet
            // resumed leaves seen untouched.
            co_await NextFrame{};
            seen.push_back("frame");
        }
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine UntilFlag() {
        // A named local lives in the coroutine frame, which keeps the condition and its captured
        // this alive for the whole wait.
        WaitUntil flagSet{[this] { return flag; }};
        co_await flagSet;
        seen.push_back("flag");
    }
    Routine Outer(RoutineHandle inner) {
        WaitRoutine w{inner};
        co_await w;
        seen.push_back("inner done");
    }
    // The name is taken by value: the coroutine keeps its own copy, where a reference to the
    // caller's temporary string would dangle after the first suspension.
    Routine LoadThenNote(std::string scene) {
        SceneOp op = SceneManager::LoadSceneAsync(scene);
        co_await op;
        // A failed load ends the wait just as a finished one does, so the result has to be read
        // from op afterwards.
        seen.push_back(op->failed ? "load failed" : "loaded");
    }
    void OnRoutineCutOff() override { seen.push_back("cut off"); }
    bool flag = false;
};

class RoutineTest : public testing_support::WorldFixture {
protected:
    // Base classes are constructed before member initializers run, so the fixture's part is
    // complete when this creates the owner.
    Steps* steps = CreateObject("owner")->AddComponent<Steps>();
};

TEST_F(RoutineTest, FirstStepRunsInsideTheCallAndGameTimeWaitsCountFrames) {
    StartRoutine(*steps, steps->Waits(0.5f));
    EXPECT_EQ(steps->seen, (std::vector<std::string>{"start"}));
    // 0.49 s is 29.4 frames at 60 a second, just short of the 30 that 0.5 s takes. The two frames
    // that follow carry the count past 30, and the entry must name frame 30 itself.
    RunFor(0.49f);
    EXPECT_EQ(steps->seen.size(), 1u);
    Frame(2);
    ASSERT_EQ(steps->seen.size(), 2u);
    EXPECT_EQ(steps->seen[1], "after 30");  // 0.5 s at 60 frames a second
}

TEST_F(RoutineTest, ZeroWaitResumesOnTheNextFrameNeverTheSame) {
    struct Starter : Component {
        Steps* target = nullptr;
        bool started = false;
        void Tick() override {
            // Waits writes "start" inside this call, in the middle of frame 1. A zero wait could
            // therefore end later in that same frame, which is the case the test rules out.
            if (!started) StartRoutine(*target, target->Waits(0.0f));
            started = true;
        }
    };
    CreateObject("starter")->AddComponent<Starter>()->target = steps;
    Frame();  // starts during Tick of frame 1; routines run later in the same frame
    EXPECT_EQ(steps->seen, (std::vector<std::string>{"start"}));
    Frame();
    EXPECT_EQ(steps->seen.back(), "after 2");
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    StartRoutine(*steps, steps->Waits(0.1f));
    StartRoutine(*steps, steps->RealWait(0.1f));
    Time::timeScale = 0.0f;
    RunFor(1.0f);
    // One second at scale 0 is ten times the real wait, yet it adds nothing to the game wait. That
    // one ends after the scale is back at 1, as the third entry.
    EXPECT_EQ(steps->seen, (std::vector<std::string>{"start", "real"}));
    Time::timeScale = 1.0f;
    RunFor(0.2f);
    EXPECT_EQ(steps->seen.size(), 3u);
}

TEST_F(RoutineTest, RoutineEndsWhenItsObjectGoesInactiveButNotWhenOnlyTheComponentIsDisabled) {
    StartRoutine(*steps, steps->Forever());
    Frame(2);
    EXPECT_EQ(steps->seen.size(), 2u);
    steps->SetEnabled(false);
    Frame(2);
    EXPECT_EQ(steps->seen.size(), 4u) << "disabling the component alone does not stop it";
    steps->gameObject().SetActive(false);
    Frame(2);
    steps->gameObject().SetActive(true);
    Frame(2);
    // Two entries from the first two frames, two more while the component was disabled, then "cut
    // off" as the fifth. Switching the object back on adds none, because the routine is not
    // resumed.
    ASSERT_EQ(steps->seen.size(), 5u) << "ended for good once its object was inactive";
    EXPECT_EQ(steps->seen.back(), "cut off") << "the disabled owner still hears of it";
    EXPECT_EQ(world().scheduler().RunningCount(), 0u);

    // A routine stopped, or one that ran to its end, is not cut off.
    steps->seen.clear();
    const RoutineHandle stopped = StartRoutine(*steps, steps->Forever());
    StartRoutine(*steps, steps->Waits(0.0f));
    Frame();
    StopRoutine(stopped);
    Frame(2);
    EXPECT_EQ(std::count(steps->seen.begin(), steps->seen.end(), "cut off"), 0);
}

TEST_F(RoutineTest, RoutineEndsWithItsDestroyedOwner) {
    StartRoutine(*steps, steps->Forever());
    Frame();
    Destroy(&steps->gameObject());
    Frame(3);
    // The scheduler is asked here and not seen, since steps goes away with its object.
    EXPECT_EQ(world().scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    steps->gameObject().SetActive(false);
    RoutineHandle h = StartRoutine(*steps, steps->Waits(1.0f));
    EXPECT_FALSE(h);
    // Calling Waits builds the routine without running its body; the first step belongs to
    // StartRoutine. A refusal therefore leaves not even "start" behind.
    EXPECT_TRUE(steps->seen.empty());
    EXPECT_TRUE(log.Contains("routine refused"));
}

TEST_F(RoutineTest, StopOneOrAllAndDetachedRoutinesSurvive) {
    RoutineHandle a = StartRoutine(*steps, steps->Forever());
    // The handle is dropped on purpose of the check below: StopAllRoutines has to find this one
    // through its owner.
    StartRoutine(*steps, steps->Forever());
    Steps* other = CreateObject("other")->AddComponent<Steps>();
    RoutineHandle detached = StartDetachedRoutine(other->Forever());
    EXPECT_TRUE(IsRoutineRunning(a));
    StopRoutine(a);
    EXPECT_FALSE(IsRoutineRunning(a));
    StopAllRoutines(*steps);
    Frame(2);
    EXPECT_TRUE(steps->seen.empty());
    Destroy(&other->gameObject());
    Frame();
    EXPECT_TRUE(IsRoutineRunning(detached)) << "a detached routine belongs to no object";
    StopRoutine(detached);
}

TEST_F(RoutineTest, ConditionsOtherRoutinesAndErrors) {
    StartRoutine(*steps, steps->UntilFlag());
    RoutineHandle inner = StartRoutine(*steps, steps->Waits(0.2f));
    StartRoutine(*steps, steps->Outer(inner));
    StartRoutine(*steps, steps->Throws());
    // After 0.1 s the inner routine, which waits 0.2 s, is still pending, so Outer is waiting on a
    // live routine. The next 0.3 s cover the flag, the inner end and the outer one.
    RunFor(0.1f);
    steps->flag = true;
    RunFor(0.3f);
    EXPECT_NE(std::find(steps->seen.begin(), steps->seen.end(), "flag"), steps->seen.end());
    EXPECT_NE(std::find(steps->seen.begin(), steps->seen.end(), "inner done"), steps->seen.end());
    // The exception from Throws ends up in the log and does not leave the frame loop; the other
    // routines still reached their ends.
    EXPECT_TRUE(log.Contains("routine failed"));
}

TEST_F(RoutineTest, AwaitingASceneLoadGoesOnAtTimeScaleZero) {
    world().registry().Register("Level", 1, [](Scene&) { CreateObject("level root"); });
    Time::timeScale = 0.0f;
    StartRoutine(*steps, steps->LoadThenNote("Level"));
    StartRoutine(*steps, steps->LoadThenNote("Nowhere"));
    Frame(4);
    // Searched for and not compared as a list, so the test does not depend on which of the two
    // loads ends first.
    EXPECT_NE(std::find(steps->seen.begin(), steps->seen.end(), "loaded"), steps->seen.end());
    EXPECT_NE(std::find(steps->seen.begin(), steps->seen.end(), "load failed"), steps->seen.end());
}

class InvokeTest : public testing_support::WorldFixture {};

TEST_F(InvokeTest, DelayedAndRepeatingCallsCountGameTimeAndOutliveDeactivation) {
    auto* c = CreateObject("caller")->AddComponent<Steps>();
    int once = 0, repeats = 0;
    c->Invoke([&] { ++once; }, 0.5f);
    c->InvokeRepeating([&] { ++repeats; }, 0.0f, 0.25f);
    c->gameObject().SetActive(false);
    // The extra 0.01 s puts the repeat due at 1.0 clearly inside the run.
    RunFor(1.01f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    c->CancelInvoke();
    RunFor(1.0f);
    EXPECT_EQ(repeats, 5);
    c->InvokeRepeating([&] { ++repeats; }, 0.0f, 0.25f);
    Destroy(&c->gameObject());
    Frame();
    // Sampled after the frame that handles the destruction, so a repeat that still fires within
    // that frame does not upset the comparison.
    const int atDestroy = repeats;
    RunFor(1.0f);
    EXPECT_EQ(repeats, atDestroy) << "ends with its component";
}

TEST_F(InvokeTest, DelayedDestroyIsNotCancelledWithTheCalls) {
    auto* c = CreateObject("temp")->AddComponent<Steps>();
    // The Ref can be tested after the object is gone, which a raw pointer cannot. It still holds
    // at 0.4 s and is empty at 0.6 s, either side of the 0.5 s delay.
    Ref<GameObject> go = &c->gameObject();
    Destroy(&c->gameObject(), 0.5f);
    c->CancelInvoke();
    RunFor(0.4f);
    EXPECT_TRUE(go);
    RunFor(0.2f);
    EXPECT_FALSE(go);
}

}  // namespace
