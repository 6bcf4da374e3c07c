// Level 1's survival rounds as the content builds them: area 3's spikes strike only east of the
// walking line, and they kill a player who stands there.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LevelAreaSession.h"
#include "app/SceneQueries.h"
#include "engine/core/GameObject.h"

namespace {

using Level1Survival = content_testing::LevelAreaSession;

// The spikes that are striking now (the pool's active strike objects).
std::vector<engine::GameObject*> Strikes() {
    // The list is built afresh on each call, because strikes switch on and off between frames.
    // Without an active pool it is empty, so the caller can ask on any frame, also once the round
    // is over.
    std::vector<engine::GameObject*> out;
    engine::GameObject* pool = app::FindActiveObject("SpikePool");
    if (pool == nullptr) return out;
    for (engine::Transform* spike : pool->transform().children())
        if (engine::Transform* strike = spike->Find("SpikeStrike"); strike != nullptr && strike->gameObject().activeInHierarchy())
            out.push_back(&strike->gameObject());
    return out;
}

TEST_F(Level1Survival, AreaThreesSpikesStrikeOnlyEastOfTheLineSoAPlayerOnItOutlivesTheRound) {
    // Areas count from 0, so 2 is the third area.
    EnterArea("level_1", 2);
    ASSERT_NE(app::FindActiveObject("SurvivalCanvas"), nullptr) << "the round starts on the spawn";
    int strikes = 0;
    // Starts far east so that the first strike lowers it. With no strike at all it would stay at
    // 100 and pass the check on the line, which is why the strike count is checked first.
    float westmost = 100.0f;
    for (int frame = 0; frame < 14 * 60; ++frame) {
        session->Frames(1);
        for (engine::GameObject* strike : Strikes()) {
            // A strike is counted again on every frame it stays active, so this is no count of
            // separate strikes.
            ++strikes;
            // Takes 0.3 off the centre to measure from the strike's west side: one centred at x
            // 2.5 counts as 2.2.
            westmost = std::min(westmost, strike->transform().position().x - 0.3f);
        }
    }
    EXPECT_GT(strikes, 0);
    EXPECT_GE(westmost, 2.0f) << "no strike reaches the walking line";
    EXPECT_EQ(Deaths(), 0);
    EXPECT_EQ(app::FindActiveObject("SurvivalCanvas"), nullptr);
    EXPECT_EQ(app::FindActiveObject("SurvivalGate"), nullptr) << "the round's end opens the alcove";
}

TEST_F(Level1Survival, AStrikeKillsAPlayerStandingWhereItsMarkerShowed) {
    EnterArea("level_1", 2);
    engine::GameObject* marker = nullptr;
    // Ends on the first frame that shows a marker, or after 360 frames without one, which the
    // ASSERT below then reports.
    for (int frame = 0; frame < 6 * 60 && marker == nullptr; ++frame) {
        session->Frames(1);
        marker = app::FindActiveObject("SpikeMarker");
    }
    ASSERT_NE(marker, nullptr);
    Teleport(marker->transform().position());
    RunFor(1.5f);
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(Level1Survival, AreaTwosPadStartsTheShooterRoundWhoseShootersReachOnlyTheirArena) {
    EnterArea("level_1", 1);
    EXPECT_EQ(app::FindActiveObject("SurvivalCanvas"), nullptr);
    EXPECT_EQ(app::FindActiveObject("Shooter1"), nullptr) << "the shooters wait for the round";
    Teleport({-2.8f, 0.0f, 45.0f});
    RunFor(3.0f);
    ASSERT_NE(app::FindActiveObject("SurvivalCanvas"), nullptr) << "the pad starts the round";
    EXPECT_NE(app::FindActiveObject("Shooter2"), nullptr);
    // Brings the time since the teleport to 3 + 19.5 = 22.5 s, just short of the round's 23 s. The
    // further second makes it 23.5 s, so the two canvas checks enclose the end.
    RunFor(19.5f);
    EXPECT_NE(app::FindActiveObject("SurvivalCanvas"), nullptr) << "23 s from the start: 2 s, then 20 down to -1";
    RunFor(1.0f);
    EXPECT_EQ(Deaths(), 0) << "the pad is out of every shooter's reach";
    EXPECT_EQ(app::FindActiveObject("SurvivalCanvas"), nullptr);
    EXPECT_EQ(app::FindActiveObject("ShooterArena"), nullptr) << "the end switches the arena's hazards off";
}

TEST_F(Level1Survival, AShooterRoundKillsAPlayerInsideItsArena) {
    EnterArea("level_1", 1);
    Teleport({-2.8f, 0.0f, 45.0f});
    RunFor(2.5f);
    Teleport({-16.0f, 0.1f, 45.0f});
    RunFor(8.0f);
    // The eight seconds leave room for more than one death, so the count is only bounded from
    // below.
    EXPECT_GE(Deaths(), 1);
}

}  // namespace
