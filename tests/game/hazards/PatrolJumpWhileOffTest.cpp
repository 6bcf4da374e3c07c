// A jumping patrol whose object is switched off in mid-air (its area streamed out).
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "game/hazards/DirectedMoveController.h"
#include "support/WorldFixture.h"

namespace {

class PatrolJumpWhileOffTest : public testing_support::WorldFixture {};

TEST_F(PatrolJumpWhileOffTest, ItLandsQuietlyAndTakesItsNextLegWhenSwitchedOnAgain) {
    engine::GameObject* mover = engine::CreateObject("Jumper");
    // Kept off until the points and jump settings are in, so its activation sees a complete
    // patrol.
    mover->SetActive(false);
    auto* jumper = mover->AddComponent<game::DirectedMoveController>();
    jumper->movementType = game::MovementType::JUMP;
    // Points lie 10 units apart from x = 0, so each jump takes 10 / 5 = 2 s.
    jumper->randomMovementSpeed = {5.0f, 5.0f};
    jumper->jumpPower = 2.0f;
    jumper->delayBetweenJump = {1.0f, 1.0f};
    jumper->lookAtTarget = false;
    for (float x : {10.0f, 20.0f}) {
        engine::GameObject* point = engine::CreateObject("Point");
        point->transform().SetPosition({x, 0.0f, 0.0f});
        jumper->patrolPoints.emplace_back(point);
    }
    mover->SetActive(true);
    RunFor(1.0f);  // half way to the first point
    mover->SetActive(false);
    RunFor(2.0f);  // the jump's tween lands meanwhile
    EXPECT_FALSE(log.Contains("routine refused")) << "no pause is started on a switched-off mover";
    // The landing at 2 s fell inside the time switched off, yet the target hasn't advanced: that
    // waits for the object to come back.
    EXPECT_EQ(jumper->currentIndex, 0);
    mover->SetActive(true);
    EXPECT_EQ(jumper->currentIndex, 1) << "switched on, it takes its next leg";
    RunFor(1.0f);
    // One second into the 2 s jump from 10 to 20. Had the mover first sat out its 1 s pause, it
    // would still be near 10.
    EXPECT_NEAR(mover->transform().position().x, 15.0f, 0.2f);
}

}  // namespace
