// Level 1's patrols as the content builds them: each moves along its points, none comes near
// the walking line, and they kill a player who stands in their way.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "LevelAreaSession.h"
#include "app/SceneQueries.h"
#include "engine/core/GameObject.h"

namespace {

using Level1Patrols = content_testing::LevelAreaSession;

TEST_F(Level1Patrols, EachPatrolMovesOnItsOwnSideOfTheWalkingLineAndThePlayerOnTheLineLives) {
    EnterArea("level_1", 1);  // areas 2 and 3 both stand from the second checkpoint
    const char* patrols[] = {"PatrolSaw2Mover", "PatrolJumper2Mover", "PatrolWalker3Mover"};
    struct Seen {
        float nearestLine = 100.0f;
        float zMin = 1000.0f, zMax = -1000.0f;
        std::set<int> landings;  // whole z of each spot it stood still on
    };
    Seen seen[3];
    for (int frame = 0; frame < 20 * 60; ++frame) {
        session->Frames(1);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* mover = app::FindActiveObject(patrols[i]);
            ASSERT_NE(mover, nullptr) << patrols[i];
            const engine::Vec3 at = mover->transform().position();
            seen[i].nearestLine = std::min(seen[i].nearestLine, std::fabs(at.x) - 0.45f);  // its body, turned
            seen[i].zMin = std::min(seen[i].zMin, at.z);
            seen[i].zMax = std::max(seen[i].zMax, at.z);
            if (at.y < 0.01f) seen[i].landings.insert(static_cast<int>(std::lround(at.z)));
        }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(patrols[i]);
        EXPECT_GE(seen[i].nearestLine, 2.0f);
    }
    EXPECT_NEAR(seen[0].zMin, 40.0f, 0.05f) << "the saw slides from end to end";
    EXPECT_NEAR(seen[0].zMax, 44.0f, 0.05f);
    EXPECT_GE(seen[1].landings.size(), 3u) << "the jumper lands on each of its three spots";
    EXPECT_NEAR(seen[2].zMin, 72.0f, 0.2f) << "the walker walks its beat both ways";
    EXPECT_NEAR(seen[2].zMax, 78.0f, 0.2f);
    EXPECT_EQ(Deaths(), 0);
}

TEST_F(Level1Patrols, TheSawKillsAPlayerStandingOnItsTrack) {
    EnterArea("level_1", 1);
    Teleport({2.75f, 0.0f, 42.0f});
    RunFor(4.0f);
    EXPECT_GE(Deaths(), 1);
}

}  // namespace
