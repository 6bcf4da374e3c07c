// Cutscene timelines: markers fire as playback reaches them, spans hold objects on, and a
// jump applies the spans at once and fires nothing it passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/CutscenePlayer.h"
#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

class CutscenePlayerTest : public testing_support::WorldFixture {
protected:
    CutscenePlayerTest() {
        root = CreateObject("Cutscene");
        root->SetActive(false);
        lamp = CreateObject("Lamp");
        ghost = CreateObject("Ghost");
        player = root->AddComponent<CutscenePlayer>();
        for (const auto& [t, name] : std::vector<std::pair<float, std::string>>{{3, "D"}, {0, "A"}, {2, "C"}, {1, "B"}})
            player->AddMarker(t, name, [this, name = name] { fired.push_back(name); });
        player->AddActivationSpan(lamp, 0.5f, 2.5f);
        player->AddActivationSpan(ghost, 2.0f, 4.0f);
        player->stopped.AddListener([this] { ++stops; });
    }
    // Runs until just past the given timeline time.
    void RunTo(double t) {
        while (player->isPlaying() && player->time() < t) Frame();
    }
    bool LampOn() const { return lamp->activeSelf(); }
    bool GhostOn() const { return ghost->activeSelf(); }

    GameObject* root = nullptr;
    GameObject* lamp = nullptr;
    GameObject* ghost = nullptr;
    CutscenePlayer* player = nullptr;
    Names fired;
    int stops = 0;
};

TEST_F(CutscenePlayerTest, PlaysFromItsSwitchOnFiringMarkersInTimeOrderAndHoldingItsSpans) {
    EXPECT_FLOAT_EQ(player->duration(), 4.0f) << "the last span's end";
    root->SetActive(true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(LampOn()) << "applied at once: nothing holds the lamp at 0";
    EXPECT_FALSE(GhostOn());
    Frame();
    EXPECT_EQ(fired, Names{"A"}) << "a marker at 0 fires at the first step";

    RunTo(0.6);
    EXPECT_TRUE(LampOn());
    RunTo(2.1);
    EXPECT_EQ(fired, (Names{"A", "B", "C"}));
    EXPECT_TRUE(LampOn());
    EXPECT_TRUE(GhostOn());
    RunTo(2.6);
    EXPECT_FALSE(LampOn()) << "off once its span has ended";

    Time::timeScale = 0.0f;
    const double held = player->time();
    RunFor(2.0f);
    EXPECT_EQ(player->time(), held) << "game time: stopped time holds it";
    Time::timeScale = 1.0f;

    RunFor(2.0f);
    EXPECT_EQ(fired, (Names{"A", "B", "C", "D"}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(stops, 1) << "the end raises stopped once";
    EXPECT_EQ(player->time(), 0.0) << "rewound";
    EXPECT_TRUE(GhostOn()) << "a span that runs to the end leaves its object on";
    RunFor(1.0f);
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_EQ(stops, 1);
}

TEST_F(CutscenePlayerTest, AJumpAppliesTheSpansAtOnceAndFiresNoMarkerItPassedOver) {
    root->SetActive(true);
    RunTo(0.7);
    ASSERT_EQ(fired, Names{"A"});
    ASSERT_TRUE(LampOn());

    player->SetTime(2.7);  // the skip button
    EXPECT_FALSE(LampOn()) << "the lamp's span is over at 2.7";
    EXPECT_TRUE(GhostOn());
    RunTo(2.8);
    EXPECT_EQ(fired, Names{"A"}) << "B and C were jumped over";
    RunFor(2.0f);
    EXPECT_EQ(fired, (Names{"A", "D"}));
    EXPECT_EQ(stops, 1);

    // A jump onto a marker leaves it ahead; a jump back replays what lies after the new time.
    fired.clear();
    player->Play();
    player->SetTime(1.0);
    Frame();
    EXPECT_EQ(fired, Names{"B"});
    RunTo(2.1);
    player->SetTime(0.5);
    RunTo(2.1);
    EXPECT_EQ(fired, (Names{"B", "C", "B", "C"}));

    // Past the end, or not a number.
    player->SetTime(99.0);
    EXPECT_FLOAT_EQ(static_cast<float>(player->time()), 4.0f);
    Frame();
    EXPECT_FALSE(player->isPlaying());
    player->SetTime(std::nan(""));
    EXPECT_TRUE(log.Contains("the jump is refused"));
}

TEST_F(CutscenePlayerTest, PauseHoldsStopRewindsAndSwitchingOffStopsQuietly) {
    root->SetActive(true);
    RunTo(1.2);
    player->Pause();
    const double at = player->time();
    RunFor(3.0f);
    EXPECT_EQ(player->time(), at);
    EXPECT_EQ(fired, (Names{"A", "B"}));
    player->Play();  // resumes, not from the start
    RunTo(2.1);
    EXPECT_EQ(fired, (Names{"A", "B", "C"}));

    player->Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player->state(), CutscenePlayer::State::Stopped);
    EXPECT_EQ(player->time(), 0.0);
    player->Stop();
    EXPECT_EQ(stops, 1) << "stopping a stopped player raises nothing";

    // Switched off mid-way: stopped without the event; switched on, it starts over.
    fired.clear();
    player->Play();
    RunTo(1.5);
    root->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(stops, 1);
    player->Play();
    EXPECT_FALSE(player->isPlaying()) << "refused while switched off";
    root->SetActive(true);
    Frame();
    EXPECT_EQ(fired, (Names{"A", "B", "A"}));
}

TEST_F(CutscenePlayerTest, AMarkerMayJumpStopOrPauseThePlayerAndTheRestOfItsFrameObeys) {
    // One long frame crosses B, C and D; B's action jumps back to 0.5 (a loop in the story).
    int jumps = 0;
    player->AddMarker(1.0f, "Skip", [&] {
        if (jumps++ == 0) player->SetTime(0.5);
    });
    root->SetActive(true);
    Frame();
    fired.clear();
    world().Step(3.2f);
    EXPECT_EQ(fired, Names{"B"}) << "C and D lie after the jump's frame";
    EXPECT_NEAR(player->time(), 0.5, 1e-6);
    EXPECT_TRUE(LampOn()) << "spans applied at the jump's time";
    EXPECT_FALSE(GhostOn());

    // A marker that pauses: the later markers of that frame stay ahead.
    fired.clear();
    player->AddMarker(2.0f, "Hold", [&] { player->Pause(); });
    world().Step(3.0f);
    EXPECT_EQ(fired, (Names{"B", "C"}));
    EXPECT_FLOAT_EQ(static_cast<float>(player->time()), 2.0f);
    player->Play();
    RunFor(3.0f);
    EXPECT_EQ(fired, (Names{"B", "C", "D"}));
}

TEST_F(CutscenePlayerTest, ALoopingTimelineStartsOverAndBadEntriesAreRefused) {
    player->loop = true;
    root->SetActive(true);
    RunFor(9.0f);  // two full passes and a quarter
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "A"), 3);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "D"), 2);
    EXPECT_EQ(stops, 0);

    player->AddMarker(std::nanf(""), "Bad");
    player->AddActivationSpan(nullptr, 0, 1);
    player->SetDuration(-1.0f);
    EXPECT_EQ(log.Count("ignored"), 3);
    player->SetDuration(10.0f);
    EXPECT_FLOAT_EQ(player->duration(), 10.0f);
}

}  // namespace
