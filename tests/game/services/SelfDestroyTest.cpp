// SelfDestroy: when it arms, how it ends its object, and what MyCancelInvoke can still save.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "game/services/SelfDestroy.h"
#include "support/WorldFixture.h"

using namespace engine;
using game::SelfDestroy;
using game::SelfDestroyType;
using game::StartType;

namespace {

// Each test drives the component through real frames with a delay of one second, so the times in
// the tests can be read directly against that second.
class SelfDestroyTest : public testing_support::WorldFixture {
protected:
    // Built switched off, so the settings are in place before its creation step.
    SelfDestroy* Make(SelfDestroyType type, StartType start, bool disable) {
        GameObject* go = CreateObject("Rock");
        go->SetActive(false);
        auto* self = go->AddComponent<SelfDestroy>();
        self->selfDestroyType = type;
        self->startType = start;
        self->disableInsteadOfDestroy = disable;
        self->destroyDelay = 1.0f;
        return self;
    }
};

// Switching the object off is a delayed call in both types, so even BASIC can be cancelled when it
// disables. BASIC with destruction hands the delay to the engine, and MyCancelInvoke no longer
// reaches it.
TEST_F(SelfDestroyTest, EachFormEndsItsObjectAfterTheDelayAndOnlyDelayedCallsCanBeCancelled) {
    enum class End { Destroyed, SwitchedOff, Kept };
    struct Case {
        SelfDestroyType type;
        StartType start;
        bool disable, cancel;
        End end;
    };
    using T = SelfDestroyType;
    using S = StartType;
    const Case cases[] = {
        {T::BASIC, S::AWAKE, false, false, End::Destroyed},
        {T::BASIC, S::AWAKE, false, true, End::Destroyed},  // the engine's delayed destroy cannot be called back
        {T::BASIC, S::START, true, false, End::SwitchedOff},
        {T::BASIC, S::START, true, true, End::Kept},
        {T::CANCELABLE, S::START, false, false, End::Destroyed},
        {T::CANCELABLE, S::AWAKE, false, true, End::Kept},  // the countered rock
        {T::CANCELABLE, S::ON_ENABLE, true, false, End::SwitchedOff},
        {T::CANCELABLE, S::ON_ENABLE, true, true, End::Kept},
    };
    for (const Case& c : cases) {
        // Every check in the loop carries this label, since a failing line alone would not say
        // which case it belongs to.
        const std::string what = "type " + std::to_string(int(c.type)) + " start " + std::to_string(int(c.start)) +
                                 (c.disable ? " disable" : "") + (c.cancel ? " cancel" : "");
        SelfDestroy* self = Make(c.type, c.start, c.disable);
        Ref<GameObject> rock = &self->gameObject();
        rock->SetActive(true);
        // The three runs end at 0.5, 0.95 and 1.05 s: the cancel falls halfway, the first check
        // just before the one-second delay is up and the last just after it.
        RunFor(0.5f);
        if (c.cancel) self->MyCancelInvoke();
        RunFor(0.45f);
        ASSERT_TRUE(rock) << what;
        EXPECT_TRUE(rock->activeSelf()) << what << ": not before its second";
        RunFor(0.1f);
        switch (c.end) {
            case End::Destroyed: EXPECT_FALSE(rock) << what; break;
            case End::SwitchedOff:
                ASSERT_TRUE(rock) << what;
                EXPECT_FALSE(rock->activeSelf()) << what;
                break;
            case End::Kept:
                ASSERT_TRUE(rock) << what;
                EXPECT_TRUE(rock->activeSelf()) << what;
                break;
        }
        // Kept and switched-off rocks are still there; they are removed so that the next case
        // starts without them.
        if (rock) Destroy(rock.Get());
        Frame();
    }
}

TEST_F(SelfDestroyTest, OnEnableArmsAgainAtEverySwitchOnWithAFreshDelayTheOthersOnlyOnce) {
    // A pooled flash, hidden early by someone else and shown again: a full second from each showing.
    SelfDestroy* flash = Make(SelfDestroyType::BASIC, StartType::ON_ENABLE, true);
    GameObject& go = flash->gameObject();
    go.SetActive(true);
    RunFor(0.5f);
    go.SetActive(false);
    RunFor(0.2f);
    go.SetActive(true);
    // Counted from the first showing, the object was hidden at 0.5 s and shown again at 0.7 s, and
    // it is now 1.5 s. A call left over from the first showing would have ended it at 1.0 s; the
    // new one is due at 1.7 s, and the next run goes to 1.75 s.
    RunFor(0.8f);
    EXPECT_TRUE(go.activeSelf()) << "the first showing's call no longer ends the second";
    RunFor(0.25f);
    EXPECT_FALSE(go.activeSelf());

    // Armed at creation or at the first frame: once in the object's life.
    for (StartType start : {StartType::AWAKE, StartType::START}) {
        SelfDestroy* once = Make(SelfDestroyType::CANCELABLE, start, true);
        GameObject& o = once->gameObject();
        o.SetActive(true);
        RunFor(1.1f);
        ASSERT_FALSE(o.activeSelf());
        o.SetActive(true);
        // Twice the delay after the second switch-on; had it armed again, the object would be off
        // by now.
        RunFor(2.0f);
        EXPECT_TRUE(o.activeSelf()) << int(start);
    }
}

}  // namespace
