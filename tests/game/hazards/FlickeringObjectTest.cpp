// The blinking hazard: its timeline, its events only while its own object is on, and a cycle
// that lasts as long as the hazard, also after its component is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "game/hazards/FlickeringObject.h"
#include "support/WorldFixture.h"

namespace {

using game::FlickeringObject;

// Runs a blinking hazard against the clock and compares its state, its warning object and its two
// events with a timeline worked out beforehand. The component, the hazard and the indicator are
// separate objects without a parent, so a test can switch off or destroy one and keep the others.
// Both time ranges have equal ends, which fixes the timeline. The fixture leaves delayOnStart as
// it is, and the first test expects 3 s from it. The listeners append to `events`, so order is
// checked as well as number.
class FlickeringObjectTest : public testing_support::WorldFixture {
protected:
    FlickeringObjectTest() {
        owner = engine::CreateObject("FlickerSpikes");
        hazard = engine::CreateObject("Spikes");
        indicator = engine::CreateObject("Warning");
        flicker = owner->AddComponent<FlickeringObject>();
        flicker->objectToFlicker = hazard;
        flicker->flickerIndicator = indicator;
        flicker->timerOff = {1.0f, 1.0f};
        flicker->timerOn = {2.0f, 2.0f};
        flicker->disableIndicatorOnFlicker = true;
        flicker->onFlickerOn.AddListener([this] { events.push_back("on"); });
        flicker->onFlickerOff.AddListener([this] { events.push_back("off"); });
    }
    // The hazard's state sampled at each time (seconds from the start).
    std::vector<bool> Sample(const std::vector<float>& times) {
        std::vector<bool> states;
        float now = 0.0f;
        for (const float t : times) {
            // Runs just the difference to the previous time, so the times must rise: 0.1 and then
            // 3.9 run 0.1 s and 3.8 s.
            RunFor(t - now);
            now = t;
            states.push_back(hazard->activeSelf());
        }
        return states;
    }

    engine::GameObject* owner = nullptr;
    engine::GameObject* hazard = nullptr;
    engine::GameObject* indicator = nullptr;
    FlickeringObject* flicker = nullptr;
    std::vector<std::string> events;
};

TEST_F(FlickeringObjectTest, OffForThreeSecondsThenOffOneOnTwoWithTheIndicatorShownWhileOff) {
    // After the delay of 3 s and 1 s off, the hazard comes on at 4, goes off at 6, comes on at 7
    // and goes off at 9. The samples sit 0.1 s to either side of these moments, so a frame more or
    // less does not change them.
    const std::vector<float> times = {0.1f, 3.9f, 4.1f, 5.9f, 6.1f, 6.9f, 7.1f, 8.9f, 9.1f};
    const std::vector<bool> expected = {false, false, true, true, false, false, true, true, false};
    EXPECT_EQ(Sample(times), expected);
    EXPECT_TRUE(indicator->activeSelf()) << "off at 9.1 s: the warning shows";
    // One entry for each switch at 4, 6, 7 and 9 s. Being off at the start raises nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"on", "off", "on", "off"}));
    RunFor(1.0f);
    EXPECT_FALSE(indicator->activeSelf()) << "on again at 10 s";
}

TEST_F(FlickeringObjectTest, WithItsOwnObjectOffItBlinksOnButRaisesNothing) {
    // Lets the cycle begin before its owner is switched off.
    Frame();
    owner->SetActive(false);
    EXPECT_EQ(Sample({4.1f, 6.1f}), (std::vector<bool>{true, false}));
    EXPECT_TRUE(events.empty());
}

TEST_F(FlickeringObjectTest, TheCycleEndsWithTheHazardAndOutlivesItsComponent) {
    Frame();
    engine::Destroy(hazard);
    // Runs past 4 s, when the first "on" would have been raised.
    RunFor(5.0f);
    EXPECT_TRUE(events.empty()) << "no hazard: the cycle ended quietly";

    // A second flicker whose component goes while the hazard stays: the hazard blinks on with
    // the settings the component had, and its indicator with it.
    engine::GameObject* spikes = engine::CreateObject("Spikes2");
    engine::GameObject* warning = engine::CreateObject("Warning2");
    engine::GameObject* other = engine::CreateObject("Flicker2");
    FlickeringObject* second = other->AddComponent<FlickeringObject>();
    second->objectToFlicker = spikes;
    second->flickerIndicator = warning;
    second->disableIndicatorOnFlicker = true;
    second->delayOnStart = 0.5f;
    second->timerOff = {1.0f, 1.0f};
    second->timerOn = {2.0f, 2.0f};
    int secondEvents = 0;
    second->onFlickerOn.AddListener([&] { ++secondEvents; });
    // The cycle has to start with the settings above before the component is destroyed.
    Frame();
    engine::Destroy(other);
    Frame();
    // Inside this test the name hides the fixture's Sample() method.
    struct Sample {
        float at;  // seconds after the destruction
        bool on;
    };
    float now = 0.0f;
    // With a delay of 0.5 s the hazard comes on at 1.5, goes off at 3.5 and comes on again at 4.5.
    for (const Sample s : {Sample{1.3f, false}, Sample{1.6f, true}, Sample{3.4f, true}, Sample{3.7f, false},
                           Sample{4.4f, false}, Sample{4.7f, true}}) {
        SCOPED_TRACE(s.at);
        RunFor(s.at - now);
        now = s.at;
        EXPECT_EQ(spikes->activeSelf(), s.on);
        EXPECT_EQ(warning->activeSelf(), !s.on);
    }
    EXPECT_EQ(secondEvents, 0) << "a component that is gone raises nothing";

    // Destroyed at 4.7 s, while the hazard is on and the warning hidden. The run below reaches 7.7
    // s, past the next switch.
    engine::Destroy(spikes);
    RunFor(3.0f);
    EXPECT_FALSE(warning->activeSelf()) << "with its hazard gone the cycle ended: no warning at 6.5 s";
}

}  // namespace
