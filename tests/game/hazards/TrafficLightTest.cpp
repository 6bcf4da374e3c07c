// Traffic lights: the colour steps of a pattern, bad letters, patterns drawn anew, and a
// controller switched off and on that keeps one step going.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Light.h"
#include "engine/support/Random.h"
#include "game/hazards/TrafficLightController.h"
#include "support/WorldFixture.h"

namespace {

using game::TrafficLightController;

// Watches one lamp and collects a letter for each colour event, so a whole run of steps can be
// compared as a string.
class TrafficLightTest : public testing_support::WorldFixture {
protected:
    // The script of random numbers is shared by the whole program; clearing it here keeps leftover
    // draws from reaching the next test.
    ~TrafficLightTest() override { engine::Random::ClearScript(); }

    // Builds the object switched off and switches it on last, so the first activation already sees
    // the pattern, the list and the lamp. The component's inputDelay is left as it is, which gives
    // the 0.5 s steps the tests expect.
    TrafficLightController* MakeLights(const std::string& pattern, std::vector<std::string> list) {
        engine::GameObject* go = engine::CreateObject("TrafficLight");
        go->SetActive(false);
        lamp = engine::CreateObject("Lamp", go)->AddComponent<engine::Light>();
        lamp->color = {0.0f, 0.0f, 0.0f, 1.0f};
        TrafficLightController* lights = go->AddComponent<TrafficLightController>();
        lights->lightList = {lamp};
        lights->inputPattern = pattern;
        lights->inputPatternList = std::move(list);
        // Equal ends make the draw certain, and 0.8 differs from the starting 0.5, so a test can
        // tell which interval is in use.
        lights->minInputDelay = 0.8f;
        lights->maxInputDelay = 0.8f;
        lights->onGreen.AddListener([this] { colours += 'G'; });
        lights->onYellow.AddListener([this] { colours += 'Y'; });
        lights->onRed.AddListener([this] { colours += 'R'; });
        go->SetActive(true);
        return lights;
    }

    engine::Light* lamp = nullptr;
    std::string colours;
};

TEST_F(TrafficLightTest, GGRAtHalfSecondStepsThenADrawnPatternAtTheSameInterval) {
    TrafficLightController* lights = MakeLights("GGR", {"YR"});
    lights->startDelay = 0.0f;
    Frame();
    EXPECT_EQ(colours, "G") << "the first step at once after the start wait";
    EXPECT_EQ(lamp->color, TrafficLightController::kGreen);
    // Each wait is about one interval with a little to spare: 0.55, 1.05 and 1.55 s in total pass
    // the steps at 0.5, 1.0 and 1.5 s.
    RunFor(0.55f);
    EXPECT_EQ(colours, "GG");
    RunFor(0.5f);
    EXPECT_EQ(colours, "GGR");
    EXPECT_EQ(lamp->color, TrafficLightController::kRed);
    EXPECT_TRUE(log.Contains("LIGHTS PATTERN DONE: GGR"));
    // The last letter of a pattern brings in the next pattern and a new delay right away, but the
    // loop already running goes on at 0.5 s.
    EXPECT_EQ(lights->inputPattern, "YR");
    EXPECT_FLOAT_EQ(lights->inputDelay, 0.8f) << "drawn for the next activation";
    RunFor(0.5f);
    EXPECT_EQ(colours, "GGRY") << "still every 0.5 s";
    EXPECT_EQ(lamp->color, TrafficLightController::kYellow);
}

// Here the new delay is drawn during the very first step, before the loop has waited even once.
// The wait that follows must still be the 0.5 s the activation began with.
TEST_F(TrafficLightTest, AFirstStepThatEndsItsPatternKeepsTheIntervalItStartedWith) {
    struct Case {
        const char* what;
        std::string pattern;
        int startIndex;
    };
    const Case cases[] = {{"a one-letter pattern", "G", 0}, {"switched on at the last letter", "GGR", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        colours.clear();
        log.Clear();
        // Four letters in the next pattern are more than the two further steps need, so no second
        // pattern end falls into the measurement.
        TrafficLightController* lights = MakeLights(c.pattern, {"YYYY"});
        // MakeLights leaves the object on. It goes off and on again with no frame between, so the
        // new index is in place before the first step.
        lights->gameObject().SetActive(false);
        lights->currentIndex = c.startIndex;
        lights->gameObject().SetActive(true);
        Frame();
        ASSERT_TRUE(log.Contains("LIGHTS PATTERN DONE: " + c.pattern)) << "the first step ended the pattern";
        EXPECT_FLOAT_EQ(lights->inputDelay, 0.8f) << "drawn for the next activation";
        const std::size_t first = colours.size();
        RunFor(0.55f);
        EXPECT_EQ(colours.size(), first + 1) << "the next step after 0.5 s, not 0.8 s";
        RunFor(0.5f);
        EXPECT_EQ(colours.size(), first + 2);
        // Removed at once, since a leftover controller would add its letters to the next case's
        // string.
        engine::DestroyImmediate(&lights->gameObject());
    }
}

TEST_F(TrafficLightTest, APlaceBeyondItsPatternStartsThePatternAgain) {
    TrafficLightController* lights = MakeLights("RG", {"RG"});
    lights->gameObject().SetActive(false);
    // A pattern of two letters has places 0 and 1. Place 7 falls back to 0, which lights R and
    // moves on to 1.
    lights->currentIndex = 7;
    lights->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(colours, "R");
    EXPECT_EQ(lights->currentIndex, 1);
}

TEST_F(TrafficLightTest, ALetterOtherThanGYOrRLogsAndKeepsThePreviousColour) {
    MakeLights("GxgR", {"GxgR"});
    Frame();
    // Steps fall at 0, 0.5 and 1.0 s, so both bad letters have had their turn. Each uses up a full
    // interval, which is why R comes at 1.5 s.
    RunFor(1.1f);
    EXPECT_EQ(colours, "G");
    EXPECT_EQ(lamp->color, TrafficLightController::kGreen);
    EXPECT_EQ(log.Count(TrafficLightController::kInvalidLetter), 2) << "lower case included";
    RunFor(0.5f);
    EXPECT_EQ(colours, "GR");
}

TEST_F(TrafficLightTest, SwitchedOffItStopsAndSwitchedOnAgainItStepsOnceAnInterval) {
    // Sixteen letters are far more than the five steps taken, so the empty list is not needed.
    TrafficLightController* lights = MakeLights("GGGGGGGGGGGGGGGG", {});
    Frame();
    RunFor(0.6f);
    ASSERT_EQ(colours.size(), 2u);
    lights->gameObject().SetActive(false);
    RunFor(2.0f);
    EXPECT_EQ(colours.size(), 2u) << "nothing while off";
    lights->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(colours.size(), 3u);
    // Steps at 0.5 and 1.0 s bring the count from 3 to 5. A loop surviving from before the
    // switch-off would have added its own.
    RunFor(1.1f);
    EXPECT_EQ(colours.size(), 5u) << "one step every 0.5 s, not two";
    EXPECT_EQ(lights->currentIndex, 5) << "an activation does not reset the place in the pattern";
}

TEST_F(TrafficLightTest, NoPatternToDrawOrAnEmptyOneLogsOnceAndLightsNothing) {
    for (const auto& list : {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        SCOPED_TRACE(list.empty() ? "no patterns" : "an empty pattern");
        log.Clear();
        colours.clear();
        MakeLights("", list);
        // Four intervals long, so a message on each step would show up as more than one. In the
        // second pass the first pass's controller still exists and has to stay silent too.
        RunFor(2.0f);
        EXPECT_TRUE(colours.empty());
        EXPECT_EQ(log.Count("TrafficLightController"), 1);
    }
}

}  // namespace
