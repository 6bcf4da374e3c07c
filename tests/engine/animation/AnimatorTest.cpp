// Animation state machines: transitions, clip events, restarts and bad names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

using Mode = AnimatorConditionMode;

// Records the clip events it is sent; `onEvent` lets a test act from inside a handler.
class EventLog : public Component, public AnimationEventReceiver {
public:
    // Every call as text with its argument, in order of arrival, so a test can compare one list.
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onEvent;

    // The number comes from the clip event, as in WithInt(1), which is recorded as "Step 1".
    void Step(int foot) { Record("Step " + std::to_string(foot)); }
    void Swing() { Record("Swing"); }
    void Hit() { Record("Hit"); }
    void Recover() { Record("Recover"); }
    void Say(const std::string& line) { Record("Say " + line); }

    // The table is built once and shared by all instances. Its names must match those used in the
    // controllers' ClipEvents, since that is how a handler is found.
    const AnimationEventTable& AnimationEvents() const override {
        static const auto table = AnimationEventTable::Of<EventLog>({
            {"Step", &EventLog::Step},
            {"Swing", &EventLog::Swing},
            {"Hit", &EventLog::Hit},
            {"Recover", &EventLog::Recover},
            {"Say", &EventLog::Say},
        });
        return table;
    }

private:
    // Stores the call before running the hook, so the event is on record even when the hook
    // changes state or destroys the animator.
    void Record(const std::string& call) {
        calls.push_back(call);
        if (onEvent) onEvent(call);
    }
};

// A second handler of "Hit" on the same object, with a table extending the first.
class LouderLog : public EventLog {
public:
    int shouts = 0;
    void Shout() { ++shouts; }
    const AnimationEventTable& AnimationEvents() const override {
        // The base table is fetched with a qualified call. A plain AnimationEvents() would be
        // virtual and come back to this function while its static is still being initialised.
        static const auto table = AnimationEventTable::Of<LouderLog>({{"Shout", &LouderLog::Shout}}, &EventLog::AnimationEvents());
        return table;
    }
};

// The machine used by most tests: Idle leads to Attack, Yawn or Walk, Attack and Yawn return by
// themselves, and Dead can be entered from any state. Event times are fractions of the state's
// length, not seconds.
const AnimatorController* GuardController() {
    AnimatorController c("Test Guard", "Idle");
    c.AddParameter(AnimatorParameter::Trigger("Attack"));
    c.AddParameter(AnimatorParameter::Bool("Stunned"));
    c.AddParameter(AnimatorParameter::Bool("Bored"));
    c.AddParameter(AnimatorParameter::Bool("Dead"));
    c.AddParameter(AnimatorParameter::Float("WalkSpeed", 1.0f));
    c.AddParameter(AnimatorParameter::Int("Combo"));
    c.AddState("Idle", "idle", 1.0f, true);
    // Half a second at speed 1, so the steps fall at 0 and 0.25 s of each loop. The playing speed
    // is 1 × WalkSpeed.
    c.AddState("Walk", "walk", 0.5f, true)
        .Speed(1.0f, "WalkSpeed")
        .AddEvent(ClipEvent(0.0f, "Step").WithInt(0))
        .AddEvent(ClipEvent(0.5f, "Step").WithInt(1));
    c.AddState("Attack", "attack", 1.0f)
        .AddEvent(ClipEvent(0.3f, "Swing"))
        .AddEvent(ClipEvent(0.6f, "Hit"))
        .AddEvent(ClipEvent(0.9f, "Recover"));
    c.AddState("Hurt", "hurt", 0.5f);
    c.AddState("Yawn", "yawn", 0.5f).AddEvent(ClipEvent(0.5f, "Say").WithText("hoaam"));
    c.AddState("Dead", "dead", 1.0f);
    // Both conditions must hold, so a trigger set while stunned has to wait.
    c.AddTransition("Idle", "Attack").When("Attack", Mode::If).When("Stunned", Mode::IfNot);
    c.AddTransition("Attack", "Idle").ExitTime(1.0f);
    // Needs the bool and also the halfway point of a loop; neither is enough alone.
    c.AddTransition("Idle", "Yawn").When("Bored", Mode::If).ExitTime(0.5f);
    c.AddTransition("Yawn", "Idle").ExitTime(1.0f);
    // Strictly greater: 2 does not start the walk, 3 does.
    c.AddTransition("Idle", "Walk").When("Combo", Mode::Greater, 2.0f);
    c.AddAnyStateTransition("Dead").When("Dead", Mode::If);
    return AnimatorControllers::Register(std::move(c));
}

class AnimatorTest : public testing_support::WorldFixture {
protected:
    // The hooks are added before the first frame, because the entry state is entered in that
    // update and "enter Idle" would be missed otherwise. Tests therefore begin in Idle, one frame
    // in.
    AnimatorTest() {
        guard = CreateObject("Guard");
        events = guard->AddComponent<EventLog>();
        animator = guard->AddComponent<Animator>();
        animator->SetController(GuardController());
        animator->onStateEnter.AddListener([this](const std::string& s) { hooks.push_back("enter " + s); });
        animator->onStateExit.AddListener([this](const std::string& s) { hooks.push_back("exit " + s); });
        Frame();
    }
    float Normalized() const { return animator->GetCurrentState().normalizedTime; }
    // Frames until the animator is in `state`; -1 when it never gets there.
    int FramesUntil(const std::string& state, int limit = 600) {
        // Gives the number of frames waited, 0 when the state is already current. The state is
        // looked at once more after the last frame, and the default limit is 600 frames, 10 s at
        // 60 a second.
        for (int i = 0; i <= limit; ++i) {
            if (animator->currentStateName() == state) return i;
            Frame();
        }
        return -1;
    }

    GameObject* guard = nullptr;
    EventLog* events = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> hooks;
};

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceTheOtherConditionsHoldAndIsUsedUp) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(hooks, std::vector<std::string>{"enter Idle"}) << "the entry state is entered at the first update";

    animator->SetBool("Stunned", true);
    animator->SetTrigger("Attack");
    Frame(10);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "a stunned guard does not attack";
    EXPECT_TRUE(animator->GetBool("Attack")) << "the trigger waits, still set";

    animator->SetBool("Stunned", false);
    Frame();
    EXPECT_EQ(animator->currentStateName(), "Attack") << "taken in the same frame's animation phase";
    EXPECT_FALSE(animator->GetBool("Attack")) << "the transition used the trigger up";
    EXPECT_EQ(hooks, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Attack"}));

    // Attack leaves at its exit time, 1 s after it began, and does not attack again.
    const double start = Time::time;
    ASSERT_GE(FramesUntil("Idle"), 0);
    // The state can change only on a frame, so the time may be off by about one; the tolerance is
    // one and a half.
    EXPECT_NEAR(Time::time - start, 1.0, 1.5 / 60.0);
    // Two more seconds, in which a trigger that had not been used up would start a second attack.
    Frame(120);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Swing", "Hit", "Recover"}));
}

TEST_F(AnimatorTest, ExitTimeOnALoopWaitsForTheNextPassAndAnyStateDoesNotReenterItself) {
    // Idle loops every second; the yawn may only start halfway through a loop.
    Frame(41);  // about 0.7 into the first loop
    animator->SetBool("Bored", true);
    const double asked = Time::time;
    ASSERT_GE(FramesUntil("Yawn"), 0);
    // At 0.7 the exit time of 0.5 has already passed in this loop. The next chance is at 1.5,
    // which is 0.8 s away as Idle lasts 1 s.
    EXPECT_NEAR(Time::time - asked, 0.8, 1.5 / 60.0) << "waits for 1.5, not taken at once at 0.7";
    // Cleared while the yawn still plays; left true, it would send Idle into another yawn.
    animator->SetBool("Bored", false);
    ASSERT_GE(FramesUntil("Idle"), 0);
    EXPECT_EQ(std::count(events->calls.begin(), events->calls.end(), "Say hoaam"), 1);

    // A number condition.
    animator->SetInteger("Combo", 2);
    Frame();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetInteger("Combo", 3);
    Frame();
    EXPECT_EQ(animator->currentStateName(), "Walk");

    // From any state, held true: entered once, not again on every frame.
    hooks.clear();
    animator->SetBool("Dead", true);
    // The condition stays true for all 30 frames, so entering Dead again would show up as more
    // hooks.
    Frame(30);
    EXPECT_EQ(animator->currentStateName(), "Dead");
    EXPECT_EQ(hooks, (std::vector<std::string>{"exit Walk", "enter Dead"}));
}

TEST_F(AnimatorTest, ClipEventsFireOnEveryLoopInOrderWhateverTheFrameLength) {
    animator->Play("Walk");
    RunFor(1.9f);  // into the fourth loop of 0.5 s, two steps each
    std::vector<std::string> expected;
    // 1.9 s is 3.8 loops: the steps at 0, 0.25, 0.5 and so on up to 1.75 s make eight calls.
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), {"Step 0", "Step 1"});
    EXPECT_EQ(events->calls, expected);

    // The speed parameter doubles the pace; long frames still raise every step, in order.
    events->calls.clear();
    animator->SetFloat("WalkSpeed", 2.0f);
    // Playing the state it is already in starts it again from 0, so the loops are counted afresh.
    animator->Play("Walk");
    for (int i = 0; i < 3; ++i) world().Step(0.3f);  // each frame more than a whole loop
    // Each step advances 0.3 × 2 / 0.5 = 1.2 loops, and three make 3.6. That passes 0, 1, 2 and 3
    // for "Step 0" and 0.5, 1.5, 2.5 and 3.5 for "Step 1".
    EXPECT_NEAR(Normalized(), 3.6f, 1e-4f);
    expected.clear();
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), {"Step 0", "Step 1"});
    EXPECT_EQ(events->calls, expected);

    // Stopped time and speed 0 hold the pose: no events, no progress; unscaled time goes on.
    events->calls.clear();
    Time::timeScale = 0.0f;
    Frame(30);
    EXPECT_TRUE(events->calls.empty());
    animator->useUnscaledTime = true;
    Frame(30);
    // Half a second at double speed is two loops, from 3.6 to 5.6, which passes the steps at 4,
    // 4.5, 5 and 5.5.
    EXPECT_EQ(events->calls.size(), 4u);
    animator->speed = 0.0f;
    Frame(30);
    EXPECT_EQ(events->calls.size(), 4u);
    // The time scale is shared by the whole program, not held by this animator, so it is put back.
    Time::timeScale = 1.0f;
}

TEST_F(AnimatorTest, AnInterruptedStateRaisesNoMoreOfItsEvents) {
    animator->Play("Attack");
    // Past Swing at 0.3 s and short of Hit at 0.6 s.
    RunFor(0.45f);
    EXPECT_EQ(events->calls, std::vector<std::string>{"Swing"});
    animator->CrossFade("Hurt", 0.2f);
    EXPECT_EQ(animator->currentStateName(), "Hurt") << "a cross-fade enters its target at once";
    // The fade is given as a fraction of the target's length: 0.2 × Hurt's 0.5 s = 0.1 s. Attack's
    // 1 s would have given 0.2.
    EXPECT_FLOAT_EQ(animator->lastFadeSeconds(), 0.1f);
    RunFor(1.0f);
    EXPECT_EQ(events->calls, std::vector<std::string>{"Swing"});

    // Interrupted from inside a handler, within one long frame that passes all three events.
    events->calls.clear();
    events->onEvent = [this](const std::string& call) {
        if (call == "Swing") animator->Play("Hurt");
    };
    animator->Play("Attack");
    // One step runs over 0.3, 0.6 and 0.9. After Swing has changed the state, the update must drop
    // the two events still ahead.
    world().Step(0.95f);
    EXPECT_EQ(events->calls, std::vector<std::string>{"Swing"});
    EXPECT_EQ(animator->currentStateName(), "Hurt");
}

TEST_F(AnimatorTest, EveryComponentWithTheHandlerIsCalledAndAnUnknownHandlerLogsOnce) {
    auto* second = guard->AddComponent<LouderLog>();
    animator->Play("Attack");
    RunFor(1.0f);
    EXPECT_EQ(second->calls, (std::vector<std::string>{"Swing", "Hit", "Recover"})) << "the base table is kept";

    AnimatorController c("Test Shouter");
    c.AddState("Loop", "loop", 0.1f, true).AddEvent(ClipEvent(0.5f, "Shout")).AddEvent(ClipEvent(0.6f, "Whistle"));
    animator->SetController(AnimatorControllers::Register(std::move(c)));
    RunFor(1.0f);
    // The loop lasts 0.1 s, so one second raises each event ten times. The unhandled "Whistle" is
    // met just as often but logged once.
    EXPECT_EQ(second->shouts, 10);
    EXPECT_EQ(log.Count("no component handles the clip event \"Whistle\""), 1);
}

TEST_F(AnimatorTest, SwitchedOnAgainItStartsOverAtTheEntryStateWithDefaultParameters) {
    animator->SetFloat("WalkSpeed", 3.0f);
    animator->Play("Walk", 0.5f);
    Frame(5);
    guard->SetActive(false);
    const float held = Normalized();
    Frame(30);
    EXPECT_FLOAT_EQ(Normalized(), held) << "an inactive animator does not advance";

    hooks.clear();
    guard->SetActive(true);
    // The return to the entry state happens on activation, before any frame. Its enter hook waits
    // for the next update, and no exit hook is raised for Walk.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("WalkSpeed"), 1.0f);
    Frame();
    EXPECT_EQ(hooks, std::vector<std::string>{"enter Idle"});

    // Disabling the component alone does the same.
    animator->Play("Walk");
    // Off and on with no frame between is enough for the reset.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // Playing while off does nothing (logged once).
    guard->SetActive(false);
    animator->Play("Walk");
    animator->Play("Attack");
    EXPECT_EQ(log.Count("is switched off"), 1);
    guard->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesLogOnceAndChangeNothing) {
    animator->Play("Walk");
    Frame(3);
    const float before = Normalized();
    // Three rounds, so that the counts of 1 below show each complaint is made only once. Play and
    // CrossFade share the one for "Fly", and setting and reading share the one for "Flying".
    for (int i = 0; i < 3; ++i) {
        animator->Play("Fly");
        animator->CrossFade("Fly", 0.1f);
        animator->SetBool("Flying", true);
        animator->SetTrigger("Flying");
        animator->SetFloat("Stunned", 1.0f);  // a bool, not a float
        EXPECT_EQ(animator->GetInteger("Flying"), 0);
        // Reading a float as a bool gives false, although its value is 1.
        EXPECT_FALSE(animator->GetBool("WalkSpeed"));
    }
    EXPECT_EQ(animator->currentStateName(), "Walk");
    // No frame has run since the first reading, so equal times show that none of the bad calls
    // restarted the state.
    EXPECT_FLOAT_EQ(Normalized(), before);
    EXPECT_FALSE(animator->GetBool("Stunned"));
    EXPECT_EQ(log.Count("no state \"Fly\""), 1);
    EXPECT_EQ(log.Count("no parameter \"Flying\""), 1);
    EXPECT_EQ(log.Count("\"Stunned\" is a bool, not a float"), 1);
    EXPECT_EQ(log.Count("\"WalkSpeed\" is a float"), 1);

    // An unknown name returns false and leaves the current controller playing.
    EXPECT_FALSE(animator->SetController("No Such Controller"));
    EXPECT_EQ(animator->currentStateName(), "Walk");

    // No controller at all: nothing plays, nothing crashes.
    auto* bare = CreateObject("Bare")->AddComponent<Animator>();
    bare->Play("Idle");
    bare->SetTrigger("Attack");
    Frame();
    EXPECT_EQ(bare->currentStateName(), "");
    EXPECT_EQ(log.Count("has no controller"), 1);
}

TEST(AnimatorControllerCheck, FaultyDataIsLoggedAndMadeSafe) {
    LogCapture log;
    AnimatorController c("Test Faulty", "Nowhere");
    c.AddParameter(AnimatorParameter::Bool("Open"));
    // Two faults in one line: a length of zero, which would leave a loop without a usable
    // normalized time, and an event beyond the end of the clip.
    c.AddState("Shut", "shut", 0.0f, true).AddEvent(ClipEvent(1.5f, "Late"));
    c.AddState("Open", "open", 1.0f);
    c.AddTransition("Shut", "Gone");                                 // unknown state
    c.AddTransition("Shut", "Open").When("Ajar", Mode::If);          // unknown parameter
    c.AddTransition("Shut", "Open").When("Open", Mode::Greater, 1);  // a bool compared as a number
    c.AddTransition("Open", "Shut");                                 // neither conditions nor exit time
    const AnimatorController* r = AnimatorControllers::Register(std::move(c));
    EXPECT_EQ(r->resolved.entry, 0) << "an unknown entry state falls back to the first";
    EXPECT_GT(r->states[0].length, 0.0f);
    // 1.5 is brought back to 1, the end of the clip.
    EXPECT_FLOAT_EQ(r->states[0].events[0].time, 1.0f);
    // The three transitions with an unknown or unfit name are dropped. The fourth is kept and
    // given an exit time.
    ASSERT_EQ(r->resolved.transitions.size(), 1u);
    EXPECT_TRUE(r->resolved.transitions[0].hasExitTime);
    // One line per fault: the entry state, the length, the event time and the four transitions.
    EXPECT_EQ(log.Count("Test Faulty"), 7);
    EXPECT_EQ(AnimatorControllers::Find("Test Faulty"), r);
    EXPECT_EQ(AnimatorControllers::Find("Test Missing"), nullptr);
}

TEST_F(AnimatorTest, AHandlerThatDestroysTheAnimatorAtOnceEndsItsUpdateSafely) {
    events->onEvent = [this](const std::string& call) {
        // The animator goes away in the middle of its own update, with Hit and Recover still ahead
        // in this 0.95 s step. The log component stays alive, so its calls can still be read.
        if (call == "Swing") DestroyImmediate(animator);
    };
    animator->Play("Attack");
    world().Step(0.95f);
    Frame(3);
    EXPECT_EQ(events->calls, std::vector<std::string>{"Swing"});
    EXPECT_EQ(guard->GetComponent<Animator>(), nullptr);
}

}  // namespace

namespace {

// A death machine another controller is swapped for mid-fight; its states speed up with a parameter.
const AnimatorController* FallController() {
    AnimatorController c("Test Fall", "Stagger");
    c.AddParameter(AnimatorParameter::Float("Anim Speed", 1.0f));
    c.AddState("Stagger", "stagger", 1.0f, true).Speed(1.0f, "Anim Speed");
    // At half speed the event at 0.5 is reached after 1 s when the parameter is 1.
    c.AddState("Fall", "fall", 1.0f).Speed(0.5f, "Anim Speed").AddEvent(ClipEvent(0.5f, "Hit"));
    return AnimatorControllers::Register(std::move(c));
}

}  // namespace

TEST_F(AnimatorTest, ASwappedControllerCrossFadesIntoItsOwnStatesWhoseSpeedFollowsTheParameter) {
    animator->Play("Attack");
    // Between Swing at 0.3 s and Hit at 0.6 s, so the old attack still has a Hit to come that must
    // not be raised after the swap.
    RunFor(0.4f);
    hooks.clear();
    events->calls.clear();
    animator->SetController(FallController());
    // Comes before any update of the new machine, so its entry state Stagger is never entered and
    // has no hook.
    animator->CrossFade("Fall", 0.1f);
    EXPECT_EQ(animator->currentStateName(), "Fall");
    EXPECT_EQ(hooks, std::vector<std::string>{"enter Fall"}) << "the old machine's state is left without its hooks";
    RunFor(0.9f);
    EXPECT_TRUE(events->calls.empty()) << "no event of the old machine after the swap, none yet at half speed";
    // 0.9 s at half speed reaches 0.45, just short of the event; 0.2 s more reaches 0.55.
    RunFor(0.2f);
    EXPECT_EQ(events->calls, std::vector<std::string>{"Hit"});

    // (Anim Speed, seconds) → normalized time of "Fall" (speed 0.5 × parameter).
    struct SpeedCase {
        float animSpeed;
        float seconds;
        float normalized;
    };
    // Time × 0.5 × parameter: 1 × 0.5 × 1 and 0.5 × 0.5 × 2 both give 0.5, and a parameter of 0
    // holds the state at its start.
    for (const SpeedCase& c : {SpeedCase{1.0f, 1.0f, 0.5f}, SpeedCase{2.0f, 0.5f, 0.5f}, SpeedCase{0.0f, 1.0f, 0.0f}}) {
        animator->SetFloat("Anim Speed", c.animSpeed);
        animator->Play("Fall");
        RunFor(c.seconds);
        // One frame at full speed advances about 0.017, so the tolerance allows for a single
        // frame.
        EXPECT_NEAR(Normalized(), c.normalized, 0.02f) << "Anim Speed " << c.animSpeed;
        EXPECT_FLOAT_EQ(animator->GetCurrentState().speed, 0.5f * c.animSpeed);
    }
    EXPECT_FALSE(animator->HasState("Attack")) << "the old machine's states are gone";
}

TEST_F(AnimatorTest, AStateEnterHookThatThrowsIsLoggedAndThePlaybackGoesOn) {
    // Added after the fixture's own hooks, and throws for Hurt only, so the later Attack runs
    // undisturbed.
    animator->onStateEnter.AddListener([](const std::string& s) {
        if (s == "Hurt") throw std::runtime_error("hook failed");
    });
    animator->Play("Hurt");
    // The state is already entered although its hook threw; the exception does not reach the
    // caller of Play.
    EXPECT_EQ(animator->currentStateName(), "Hurt");
    EXPECT_GE(log.Count("hook failed"), 1);
    animator->Play("Attack");
    RunFor(1.0f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Swing", "Hit", "Recover"}));
}
