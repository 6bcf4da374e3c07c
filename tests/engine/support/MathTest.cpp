/*
 * Checks that turning one rotation towards another by a capped angle, in degrees, stops at the
 * target and takes the shorter arc.
 */
#include <gtest/gtest.h>

#include "engine/support/Math.h"

namespace {

using engine::Quat;
using engine::QuatFromEuler;

TEST(MathTest, RotateTowardsStepsByAtMostTheLimitAndNeverOvershoots) {
    const Quat from = QuatFromEuler({0, 0, 0});
    const Quat to = QuatFromEuler({0, 90, 0});
    EXPECT_NEAR(engine::Angle(from, to), 90.0f, 1e-3f);

    const Quat step = engine::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(engine::EulerFromQuat(step).y, 30.0f, 1e-3f);

    // From 80 only 10 degrees remain, so the 30 degree limit must not carry the result on to 110.
    const Quat last = engine::RotateTowards(QuatFromEuler({0, 80, 0}), to, 30.0f);
    EXPECT_NEAR(engine::EulerFromQuat(last).y, 90.0f, 1e-3f);
    EXPECT_NEAR(engine::Angle(engine::RotateTowards(from, to, 0.0f), from), 0.0f, 1e-3f);
}

TEST(MathTest, RotateTowardsTakesTheShortWayRound) {
    // The short arc is 30 degrees through 0, so one 10 degree step from 350 lands on 0.
    const Quat step = engine::RotateTowards(QuatFromEuler({0, 350, 0}), QuatFromEuler({0, 20, 0}), 10.0f);
    EXPECT_NEAR(engine::EulerFromQuat(step).y, 0.0f, 1e-2f);
}

}  // namespace
