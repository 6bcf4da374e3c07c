// Dot and unclamped spherical interpolation of rotations, as bullets steer with them.
#include <gtest/gtest.h>

#include "engine/support/Math.h"

namespace {

using engine::Quat;
using engine::QuatFromEuler;

float Yaw(const Quat& q) { return engine::EulerFromQuat(q).y; }

TEST(QuaternionTest, SlerpUnclampedFollowsTheShortArcAndCarriesOnPastItsEnds) {
    const Quat from = QuatFromEuler({0, 0, 0});
    const Quat to = QuatFromEuler({0, 90, 0});
    struct Case {
        float t, yaw;
    };
    const Case cases[] = {
        {0.0f, 0.0f}, {0.5f, 45.0f}, {1.0f, 90.0f},
        {1.5f, 135.0f},   // past the far end
        {-0.5f, 315.0f},  // behind the near end
        {2.0f, 180.0f},
    };
    for (const Case& c : cases) {
        const Quat q = engine::SlerpUnclamped(from, to, c.t);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f) << c.t;
        EXPECT_NEAR(engine::Angle(q, QuatFromEuler({0, c.yaw, 0})), 0.0f, 0.05f) << "t " << c.t << " yaw " << Yaw(q);
    }
    // 350 to 20 degrees goes through 0, not the long way round through 180.
    EXPECT_NEAR(engine::Angle(engine::SlerpUnclamped(QuatFromEuler({0, 350, 0}), QuatFromEuler({0, 20, 0}), 0.5f),
                              QuatFromEuler({0, 5, 0})),
                0.0f, 0.05f);
    // Nearly equal rotations do not blow up.
    const Quat near = QuatFromEuler({0, 0.001f, 0});
    EXPECT_NEAR(engine::Angle(engine::SlerpUnclamped(from, near, 3.0f), QuatFromEuler({0, 0.003f, 0})), 0.0f, 0.05f);
}

TEST(QuaternionTest, DotTellsHowCloseTwoRotationsAreWhicheverSignTheyCarry) {
    const Quat q = QuatFromEuler({10, 40, 0});
    EXPECT_NEAR(engine::Dot(q, q), 1.0f, 1e-6f);
    EXPECT_NEAR(engine::Dot(q, -q), -1.0f, 1e-6f);  // the same rotation written the other way
    EXPECT_NEAR(engine::Angle(q, -q), 0.0f, 0.05f);
    // A half turn apart: dot 0, and cos(half the angle) in general.
    EXPECT_NEAR(engine::Dot(QuatFromEuler({0, 0, 0}), QuatFromEuler({0, 180, 0})), 0.0f, 1e-6f);
    EXPECT_NEAR(engine::Dot(QuatFromEuler({0, 0, 0}), QuatFromEuler({0, 60, 0})), std::cos(glm::radians(30.0f)), 1e-6f);
}

}  // namespace
