// Trigger contacts: when enter, stay and exit reach the components of both objects.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/PhysicsSystem.h"
#include "engine/support/Time.h"
#include "PhysicsFixture.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

class ContactTest : public testing_support::PhysicsFixture {
protected:
    // A trigger zone 4 wide around the origin, and a ball that can go in and out of it.
    void SetUpZone(const Vec3& ballAt) {
        // The zone is made before the ball. Contacts are reported in the order of ids, which is
        // why the zone's line leads in each expected pair.
        zone = Box("Zone", Vec3(0.0f), Vec3(4.0f), true);
        ball = Ball("Ball", ballAt);
        Journal(*zone);
        Journal(*ball);
    }
    // Drops the "first" lines that a journal also writes, so that tests can compare contacts
    // exactly. The match is on text: an object whose name contains " first" would vanish from the
    // result too.
    Lines Contacts() const {
        Lines out;
        for (const auto& l : lines)
            if (l.find(" first") == std::string::npos) out.push_back(l);
        return out;
    }

    // Both point into the current world. After FreshWorld() they are stale until SetUpZone() fills
    // them again.
    BoxCollider* zone = nullptr;
    SphereCollider* ball = nullptr;
};

TEST_F(ContactTest, StartingInsideEntersAtTheFirstStepAndStaysEveryStep) {
    SetUpZone(Vec3(0.5f, 0.0f, 0.0f));
    // A fixed step is 0.02 s, so this call falls short of one and the next call completes it.
    world().Step(0.01f);
    EXPECT_TRUE(Contacts().empty()) << "no step has run yet";
    world().Step(0.01f);
    EXPECT_EQ(Contacts(), (Lines{"Zone enter Ball", "Ball enter Zone"}));

    lines.clear();
    Steps(3);
    EXPECT_EQ(Contacts(), (Lines{"Zone stay Ball", "Ball stay Zone", "Zone stay Ball", "Ball stay Zone",
                                 "Zone stay Ball", "Ball stay Zone"}));
    lines.clear();
    // One second holds 50 fixed steps but 60 frames, so the count tells the two apart.
    RunFor(1.0f);
    EXPECT_EQ(CountOf("Zone stay Ball"), 50) << "one stay per fixed step, not per frame";
}

// How the ball gets in or out between two steps, and what the next step reports.
struct Move {
    const char* what;
    std::function<void(SphereCollider&)> act;
    // Empty means that the step must report nothing at all.
    Lines expected;
};

TEST_F(ContactTest, WhatTheNextStepReportsAfterTheBallMoves) {
    // The ball's radius is 0.5 and the zone ends at x 2. A centre at 2.5 just touches, which
    // counts as a contact, and 2.6 leaves a gap of 0.1. Grown to radius 7 at x 9, the ball also
    // reaches exactly x 2.
    const std::vector<Move> table = {
        {"teleported in", [](SphereCollider& b) { b.transform().SetPosition(Vec3(1.0f, 0.0f, 0.0f)); },
         {"Zone enter Ball", "Ball enter Zone"}},
        {"teleported onto the edge", [](SphereCollider& b) { b.transform().SetPosition(Vec3(2.5f, 0.0f, 0.0f)); },
         {"Zone enter Ball", "Ball enter Zone"}},
        {"teleported near but clear", [](SphereCollider& b) { b.transform().SetPosition(Vec3(2.6f, 0.0f, 0.0f)); },
         {}},
        {"grown into it", [](SphereCollider& b) { b.radius = 7.0f; }, {"Zone enter Ball", "Ball enter Zone"}},
        {"a parent moved it in",
         [](SphereCollider& b) {
             GameObject* carrier = CreateObject("Carrier");
             carrier->transform().SetPosition(Vec3(9.0f, 0.0f, 0.0f));
             // Parenting keeps the ball's world position, so it sits at the carrier's origin.
             // Moving the carrier to 0 then takes the ball to 0 although its own local position
             // never changes.
             b.transform().SetParent(&carrier->transform());
             carrier->transform().SetPosition(Vec3(0.0f));
         },
         {"Zone enter Ball", "Ball enter Zone"}},
    };
    for (const Move& m : table) {
        SCOPED_TRACE(m.what);
        FreshWorld();
        SetUpZone(Vec3(9.0f, 0.0f, 0.0f));
        // Gives the ball time to be known as outside, so that whatever is reported later comes
        // from the row's action.
        Steps(2);
        ASSERT_TRUE(Contacts().empty());
        m.act(*ball);
        Steps(1);
        EXPECT_EQ(Contacts(), m.expected);
    }
}

TEST_F(ContactTest, LeavingByMovingOutExitsButSwitchingOffOrDestroyingDropsSilently) {
    // The silent rows set a rule for handlers: an object that is switched off or destroyed inside
    // a trigger sends no exit, so a count of who is inside cannot rely on exits alone. The last
    // row shows that one trigger in the pair is enough to keep it reporting.
    const std::vector<Move> table = {
        {"moved out", [](SphereCollider& b) { b.transform().SetPosition(Vec3(9.0f, 0.0f, 0.0f)); },
         {"Zone exit Ball", "Ball exit Zone"}},
        {"collider disabled", [](SphereCollider& b) { b.SetEnabled(false); }, {}},
        {"object deactivated", [](SphereCollider& b) { b.gameObject().SetActive(false); }, {}},
        {"parent deactivated",
         [](SphereCollider& b) {
             GameObject* holder = CreateObject("Holder");
             b.transform().SetParent(&holder->transform());
             holder->SetActive(false);
         },
         {}},
        {"object destroyed", [](SphereCollider& b) { Destroy(&b.gameObject()); }, {}},
        {"collider destroyed", [](SphereCollider& b) { Destroy(&b); }, {}},
        {"made solid while the zone stays", [](SphereCollider& b) { b.isTrigger = false; },
         {"Zone stay Ball", "Ball stay Zone"}},
    };
    for (const Move& m : table) {
        SCOPED_TRACE(m.what);
        FreshWorld();
        SetUpZone(Vec3(0.0f));
        // These steps produce the enter and a first stay. Clearing the lines afterwards leaves
        // only the effect of the action.
        Steps(2);
        lines.clear();
        // Some rows destroy the ball or its object here, so the pointer is not used again in this
        // round.
        m.act(*ball);
        Steps(1);
        EXPECT_EQ(Contacts(), m.expected);
        lines.clear();
        Steps(2);
        // The solid ball goes on reporting stays, so only rows that expect silence are checked for
        // lasting silence.
        if (m.expected.empty()) {
            EXPECT_TRUE(Contacts().empty()) << "and nothing after either";
        }
    }
}

TEST_F(ContactTest, SwitchedBackOnInsideEntersAgainAtTheNextStep) {
    SetUpZone(Vec3(0.0f));
    Steps(2);
    ball->SetEnabled(false);
    Steps(2);
    lines.clear();
    ball->SetEnabled(true);
    // Enabling reports nothing by itself; the next fixed step finds the pair.
    EXPECT_TRUE(Contacts().empty());
    Steps(1);
    EXPECT_EQ(Contacts(), (Lines{"Zone enter Ball", "Ball enter Zone"}));

    // The pair is forgotten at the switch-off, not at the next step. If it had survived the quick
    // change, the step would report a stay in place of the enter.
    ball->gameObject().SetActive(false);
    ball->gameObject().SetActive(true);  // off and on between two steps
    lines.clear();
    Steps(1);
    EXPECT_EQ(Contacts(), (Lines{"Zone enter Ball", "Ball enter Zone"}));
}

TEST_F(ContactTest, NothingStepsAtTimeScaleZero) {
    SetUpZone(Vec3(9.0f, 0.0f, 0.0f));
    Steps(2);
    Time::timeScale = 0.0f;
    ball->transform().SetPosition(Vec3(0.0f));
    // Thirty frames pass without a fixed step. The teleport is not lost, only found once time runs
    // again.
    Frame(30);
    EXPECT_TRUE(Contacts().empty());
    Time::timeScale = 1.0f;
    Steps(1);
    EXPECT_EQ(Contacts(), (Lines{"Zone enter Ball", "Ball enter Zone"}));
}

TEST_F(ContactTest, AWalkingControllerEntersWhenItReachesTheTrigger) {
    zone = Box("Zone", Vec3(0.0f, 1.0f, 5.0f), Vec3(4.0f, 2.0f, 2.0f), true);
    Journal(*zone);
    // The offset of 0.05 keeps the crossing away from an exact touch: after 34 moves the front is
    // at 3.95 and after 35 at 4.05, so rounding cannot shift the result by a step.
    CharacterController* walker = Walker("Walker", Vec3(0.0f, 0.0f, 0.05f));
    Journal(*walker);
    int enteredAtStep = -1;
    // Ends at the first enter; if none comes within 50 steps the value stays -1 and the check
    // fails.
    for (int step = 1; step <= 50 && enteredAtStep < 0; ++step) {
        walker->Move(Vec3(0.0f, 0.0f, 0.1f));
        Steps(1);
        if (CountOf("Zone enter Walker") == 1) enteredAtStep = step;
    }
    // The capsule's front (z + 0.5) passes the zone's near face (z 4) at the 35th move of 0.1.
    EXPECT_EQ(enteredAtStep, 35);
    EXPECT_EQ(CountOf("Walker enter Zone"), 1);
}

TEST_F(ContactTest, OnlyPairsWithATriggerCount) {
    Box("WallA", Vec3(0.0f), Vec3(2.0f));
    Box("WallB", Vec3(1.0f, 0.0f, 0.0f), Vec3(2.0f));
    auto* t1 = Box("T1", Vec3(10.0f, 0.0f, 0.0f), Vec3(2.0f), true);
    auto* t2 = Box("T2", Vec3(11.0f, 0.0f, 0.0f), Vec3(2.0f), true);
    // The capsule spans x 11.3 to 12.3. It overlaps T2, which reaches from 10 to 12, and clears
    // T1, which ends at 11.
    CharacterController* walker = Walker("Walker", Vec3(11.8f, -1.0f, 0.0f));
    auto* extra = t1->gameObject().AddComponent<SphereCollider>();  // same object: never a pair with T1
    extra->radius = 0.2f;
    // Puts the small sphere at world x 9.0 to 9.4, inside T1 and clear of T2, so any line it
    // caused could only come from a pair with its own object.
    extra->center = Vec3(-0.8f, 0.0f, 0.0f);
    for (Component* c : std::initializer_list<Component*>{t1, t2, walker}) Journal(*c);
    // The walls overlap and get journals as well, because a wrongly reported solid pair would
    // otherwise leave no line.
    for (GameObject* g : {world().Find("WallA"), world().Find("WallB")}) g->AddComponent<testing_support::ContactJournal>(lines);
    Steps(1);
    EXPECT_EQ(Contacts(), (Lines{"T1 enter T2", "T2 enter T1", "T2 enter Walker", "Walker enter T2"}))
        << "two solids never report each other; ids give the order";
    // Two pairs, each told to both sides, make the four lines above.
    EXPECT_EQ(PhysicsSystem::Current().contacts().pairs().size(), 2u);
}

// Adds a ball with a journal inside the zone from a fixed step.
class Spawner : public Component {
public:
    // Keeps a reference and passes it on to the new journal, so the list must outlive both
    // components.
    explicit Spawner(std::vector<std::string>& lines) : lines_(lines) {}
    void FixedTick() override {
        if (done_) return;
        // Set before anything is created; FixedTick runs at each fixed step, and without this flag
        // every one would add another ball.
        done_ = true;
        GameObject* go = CreateObject("Late");
        go->AddComponent<SphereCollider>();
        go->AddComponent<testing_support::ContactJournal>(lines_);
    }

private:
    std::vector<std::string>& lines_;
    bool done_ = false;
};

TEST_F(ContactTest, NoContactReachesAComponentBeforeItsFirstFrameAndTheEnterIsNotLost) {
    zone = Box("Zone", Vec3(0.0f), Vec3(4.0f), true);
    Journal(*zone);
    zone->gameObject().AddComponent<Spawner>(lines);
    world().Step(0.05f);  // two steps: the ball comes in the first, before its first frame
    EXPECT_EQ(CountOf("Late enter Zone"), 0);
    EXPECT_EQ(CountOf("Zone enter Late"), 0) << "the pair waits until both sides are ready";
    // The 0.01 s left over from the first call plus 0.02 s make exactly one more fixed step. The
    // ball has its first frame before that step, so its "first" line has to precede its "enter"
    // line.
    world().Step(0.02f);
    const auto first = std::find(lines.begin(), lines.end(), "Late first");
    const auto enter = std::find(lines.begin(), lines.end(), "Late enter Zone");
    ASSERT_NE(first, lines.end());
    ASSERT_NE(enter, lines.end());
    EXPECT_LT(first, enter);
    EXPECT_EQ(CountOf("Zone enter Late"), 1);
}

class Thrower : public Component {
public:
    void OnContactEnter(Collider&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(ContactTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    SetUpZone(Vec3(0.0f));
    zone->gameObject().AddComponent<Thrower>();
    ball->gameObject().AddComponent<Thrower>();
    Steps(1);
    // The zone is called before the ball, so the ball's line proves that an exception on one side
    // does not end the round.
    EXPECT_EQ(Contacts(), (Lines{"Zone enter Ball", "Ball enter Zone"}));
    EXPECT_TRUE(log.Contains("OnContactEnter of \"Zone\"")) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("broken handler"));
}

class SwitchOffOnEnter : public Component {
public:
    // May stay empty; the handler then does nothing.
    Ref<Collider> target;
    void OnContactEnter(Collider&) override {
        if (target) target->SetEnabled(false);
    }
};

TEST_F(ContactTest, AColliderSwitchedOffByAHandlerGetsNoMoreCallsThatStep) {
    SetUpZone(Vec3(0.0f));
    // Lies inside the zone and around the ball's centre, so this step has three pairs: zone and
    // ball, zone and second, ball and second.
    auto* second = Box("Second", Vec3(0.0f), Vec3(1.0f), true);
    Journal(*second);
    // The zone's handler switches the ball off: the ball's own enters of this step do not come.
    zone->gameObject().AddComponent<SwitchOffOnEnter>()->target = ball;
    Steps(1);
    EXPECT_EQ(CountOf("Zone enter Ball"), 1);
    EXPECT_EQ(CountOf("Ball enter Zone"), 0);
    EXPECT_EQ(CountOf("Ball enter Second"), 0);
    // The pair without the ball is untouched by the switch-off and still gets its call.
    EXPECT_EQ(CountOf("Zone enter Second"), 1);
}

}  // namespace
