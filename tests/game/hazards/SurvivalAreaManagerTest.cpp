// The survival countdown: its timeline, text stages, difficulty steps and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/support/Random.h"
#include "engine/support/Time.h"
#include "tests/game/hazards/SurvivalFixture.h"

using namespace engine;
using survival_test::RecordingArea;

namespace {

// Adds a way to record when the countdown text changes. The tests measure from the moment Start
// returns, when the round has just begun.
class SurvivalAreaManagerTest : public survival_test::SurvivalFixture {
protected:
    // Steps frame by frame, noting each new countdown text and the seconds since `start` it appeared.
    struct Shown {
        std::string text;
        float at;
    };
    // Compares the text after each frame with the last one seen. A text already showing at the
    // call is not reported, nor is the same text set again, and a time is exact to one frame, 1/60
    // s.
    std::vector<Shown> WatchTexts(float seconds, double start) {
        std::vector<Shown> shown;
        std::string last = countdown->text;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            Frame();
            if (countdown->text != last) {
                last = countdown->text;
                shown.push_back({last, static_cast<float>(Time::time - start)});
            }
        }
        return shown;
    }
};

TEST_F(SurvivalAreaManagerTest, ARoundOfThreeCountsDownToMinusOneThenClosesOnceWithTheMusicBack) {
    RecordingArea* area = AddRecordingArea();
    Start();
    const double start = Time::time;
    EXPECT_TRUE(canvas->activeSelf()) << "the screen is on from the start";
    EXPECT_EQ(music->clip(), survivalMusic);
    EXPECT_EQ((std::vector<std::string>{"onStart", "area OnStart"}), calls);
    // Stops just short of the 2 s mark at which the first number is due.
    RunFor(1.9f);
    EXPECT_EQ(countdown->text, "") << "no number during the first two seconds";
    EXPECT_EQ(calls.size(), 2u) << "the hazards wait for the countdown";

    const std::vector<Shown> shown = WatchTexts(6.0f, start);
    std::vector<std::string> texts;
    for (const Shown& s : shown) texts.push_back(s.text);
    // Asserted rather than expected, because the loop below uses the positions in one list to read
    // the other.
    ASSERT_EQ((std::vector<std::string>{"3", "2", "1", "0", "-1"}), texts);
    // Number i is due at 2 + i seconds: "3" at 2 s, "-1" at 6 s. The margin of 0.02 is a little
    // more than one frame.
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i].at, 2.0f + static_cast<float>(i), 0.02f) << "tick " << texts[i];

    EXPECT_EQ(Played(tick), 5) << "one tick sound per number, the last one included";
    EXPECT_EQ(Played(finish), 1);
    EXPECT_EQ((std::vector<int>{3, 2, 1, 0, -1}), area->ticks) << "the area sees every number";
    EXPECT_EQ((std::vector<std::string>{"onStart", "area OnStart", "LogicGameplay", "onDone", "area OnDone"}), calls);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_FALSE(managerObject->activeSelf()) << "a finished manager stays off";
    EXPECT_EQ(music->clip(), levelMusic) << "the music from before the round is back";

    RunFor(3.0f);
    EXPECT_EQ(calls.size(), 5u) << "the round ends once";
    EXPECT_EQ(Played(tick), 5);
}

TEST_F(SurvivalAreaManagerTest, AStageChangesTheTextsLookAndShakesItUntilAStageWithoutShake) {
    AddRecordingArea();
    // The first entry applies from the start, even though its timeFlag is 0 and the countdown
    // begins at 3. The others take over when the number reaches their flag, 2 and then 1, whatever
    // their order in the list.
    manager->countdownSettings = {Stage("calm", 0, 0.0f, 30.0f), Stage("hurry", 2, 5.0f, 60.0f),
                                  Stage("still", 1, 0.0f, 80.0f)};
    Start();
    RunFor(2.05f);
    EXPECT_EQ(manager->currentId, "calm");
    EXPECT_FLOAT_EQ(countdown->fontSize, 30.0f);
    const Vec4 colour = countdown->GetComponent<TextColor>()->color;
    EXPECT_FLOAT_EQ(colour.y, 0.2f) << "each channel over 255";
    EXPECT_FLOAT_EQ(colour.w, 1.0f);
    EXPECT_FALSE(manager->isShaking);

    RunFor(1.0f);  // "2": the shaking stage
    EXPECT_EQ(manager->currentId, "hurry");
    EXPECT_FLOAT_EQ(countdown->fontSize, 60.0f);
    ASSERT_TRUE(manager->isShaking);
    // A draw r becomes 2r - 1, so 1 and 0 give +1 and -1.
    Random::Script({1.0f, 0.0f});
    Frame();
    EXPECT_EQ(countdown->transform().localPosition, (Vec3{15.0f, 15.0f, 0.0f})) << "(+1, -1) times 5 from (10, 20)";
    // Draws of 0.25 and 0.75 give -0.5 and +0.5, times 5 is (-2.5, +2.5). Added to the resting
    // place (10, 20) that is (7.5, 22.5); added to the last shaken place it would be (12.5, 17.5),
    // so the shake does not drift.
    Random::Script({0.25f, 0.75f});
    Frame();
    EXPECT_EQ(countdown->transform().localPosition, (Vec3{7.5f, 22.5f, 0.0f})) << "drawn anew each frame";

    RunFor(1.0f);  // "1": a stage without shake puts the text back
    EXPECT_EQ(manager->currentId, "still");
    EXPECT_FALSE(manager->isShaking);
    EXPECT_EQ(countdown->transform().localPosition, (Vec3{10.0f, 20.0f, 0.0f}));
}

TEST_F(SurvivalAreaManagerTest, ASecondStartDuringARoundAddsASecondLoopAndTheRoundStillEndsOnce) {
    AddRecordingArea();
    manager->setTimer = 10;
    Start();
    RunFor(2.5f);
    EXPECT_EQ(manager->Timer(), 10);
    manager->StartSurvival();
    // The first loop has counted down at 3 s and 4 s. The second loop shows its first number at
    // 4.5 s, after its own wait of two seconds, and this sets the shared countdown back to 10.
    RunFor(2.1f);  // 4.6 s: the second start has set the countdown back to 10
    EXPECT_EQ(manager->Timer(), 10);
    const int before = manager->Timer();
    RunFor(1.0f);
    EXPECT_EQ(manager->Timer(), before - 2) << "two loops: two ticks a second";
    RunFor(1.0f);
    EXPECT_EQ(manager->Timer(), before - 4);
    // From 6 down to -1 takes seven ticks, 3.5 s at two a second, so 5 s is enough for the round
    // to close.
    RunFor(5.0f);
    EXPECT_FALSE(managerObject->activeSelf());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "onDone"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "onStart"), 2);
    const int ticks = Played(tick);
    RunFor(3.0f);
    EXPECT_EQ(Played(tick), ticks) << "both loops ended with the round";
}

TEST_F(SurvivalAreaManagerTest, AManagerWithoutStagesOrAreaLogsTheDataErrorAndStillRunsItsRound) {
    manager->countdownSettings.clear();
    Start();
    // The "-1" comes at 6 s; the extra second lets the round close, so the canvas check at the end
    // sees the finished state.
    RunFor(7.0f);
    EXPECT_TRUE(log.Contains("countdownSettings has no stage 0"));
    EXPECT_TRUE(log.Contains("no baseSurvivalArea"));
    EXPECT_EQ(countdown->text, "-1");
    EXPECT_EQ((std::vector<std::string>{"onStart", "onDone"}), calls);
    EXPECT_FALSE(canvas->activeSelf());
}

}  // namespace
