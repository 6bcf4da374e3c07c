/*
 * Pins down the draws of the static Random generator, both scripted and seeded. Script queues unit
 * values that later draws use up in order before the seeded generator takes over again, so exact
 * results can be checked for chosen inputs. The statistical tests leave the queue empty and rely
 * on a fixed seed, which makes their counts repeatable. Queue and seed are static state shared by
 * the tests, so the fixture resets both before each one.
 */
#include "engine/support/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/support/Log.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A value left in the queue would be drawn ahead of the seeded ones and shift the results
        // of the test.
        Random::ClearScript();
        Random::Seed(12345);
    }
    void TearDown() override { Random::ClearScript(); }
};

TEST_F(RandomTest, ScriptedEndsComeOutExactly) {
    // One value for each of the six draws below; a real range takes a single value.
    Random::Script({0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.5f});
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    // a + (b - a) * 1 need not land on b in float arithmetic; the upper end must still be b.
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random::Range(-3.3f, 1e7f), 1e7f);
    EXPECT_FLOAT_EQ(Random::Range(5.0f, 2.0f), 3.5f);  // reversed bounds still give a point between them
}

TEST_F(RandomTest, IntRangeNeverReachesItsUpperEnd) {
    struct Case {
        float v;
        int a, b, expected;
    };
    // The upper end is excluded: 0.34 over 0..3 is 1.02 and gives 1, while a draw of exactly 1 is
    // held at b - 1. The width from INT_MIN to INT_MAX does not fit in an int, so the last two
    // rows hold only if it is computed in a wider type.
    const Case cases[] = {
        {0.0f, 0, 3, 0},    {1.0f, 0, 3, 2},    {0.5f, 0, 10, 5},   {0.999f, 0, 10, 9},
        {0.0f, -3, 3, -3},  {1.0f, -3, 3, 2},   {0.34f, 0, 3, 1},   {1.0f, 0, 360, 359},
        {1.0f, INT_MIN, INT_MAX, INT_MAX - 1},  {0.0f, INT_MIN, INT_MAX, INT_MIN},
    };
    for (const auto& c : cases) {
        Random::Script({c.v});
        EXPECT_EQ(Random::Range(c.a, c.b), c.expected) << "v=" << c.v << " range " << c.a << ".." << c.b;
    }
}

TEST_F(RandomTest, EmptyIntRangeGivesItsLowerEndAndTakesNoDraw) {
    Random::Script({0.7f});
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The queued 0.7 is still there, so neither empty range used it up.
    EXPECT_EQ(Random::ScriptedLeft(), 1u);

    Random::ClearScript();
    Random::Seed(9);
    // The first value after Seed(9) is noted, then the seed is set again and an empty range asked
    // for in between. Getting the same value afterwards shows that the generator did not advance
    // either.
    const float expected = Random::Value();
    Random::Seed(9);
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(RandomTest, CountFromRealRangeIsCutTowardZero) {
    struct Case {
        float v, a, b;
        int expected;
    };
    // The real point a + (b - a) * v is formed first and its fraction dropped afterwards, so 2.5
    // gives 2.
    const Case cases[] = {
        {0.99f, 0.0f, 3.0f, 2},  // 2.97
        {0.01f, -3.0f, 0.0f, -2},  // -2.97 cuts up to -2, not down to -3
        {1.0f, 2.0f, 5.0f, 5},     // the upper end of a real range is reachable
        {0.0f, 2.5f, 4.0f, 2},
        {0.5f, 1.0f, 1.0f, 1},
    };
    for (const auto& c : cases) {
        Random::Script({c.v});
        EXPECT_EQ(Random::CountInRange(c.a, c.b), c.expected) << "v=" << c.v << " range " << c.a << ".." << c.b;
    }
}

TEST_F(RandomTest, CountFromUnusableRangeIsSafe) {
    LogCapture log;
    EXPECT_EQ(Random::CountInRange(NAN, 3.0f), 0);
    EXPECT_TRUE(log.Contains("not a number"));
    Random::Script({1.0f});
    // A float this large has no int equivalent and a plain cast would be undefined behaviour, so
    // the count stops at INT_MAX.
    EXPECT_EQ(Random::CountInRange(0.0f, 1e30f), INT_MAX);
}

TEST_F(RandomTest, ScriptIsTakenInOrderAcrossKindsOfDrawThenTheGeneratorResumes) {
    Random::Seed(7);
    const float first = Random::Value();
    const int second = Random::Range(0, 1000);

    // Back to the same seed, so that first and second are again the next two values of the
    // generator once the script runs out.
    Random::Seed(7);
    Random::Script({0.25f, 0.5f});
    Random::Script({0.75f});  // appends
    EXPECT_EQ(Random::ScriptedLeft(), 3u);
    EXPECT_EQ(Random::Value(), 0.25f);
    // 0.5 of 0..4 is 2; the real range below then takes 0.75 and gives 10 + 10 * 0.75 = 17.5.
    EXPECT_EQ(Random::Range(0, 4), 2);
    EXPECT_FLOAT_EQ(Random::Range(10.0f, 20.0f), 17.5f);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    // Scripted draws leave the generator where it was.
    EXPECT_EQ(Random::Value(), first);
    EXPECT_EQ(Random::Range(0, 1000), second);
}

TEST_F(RandomTest, ClearScriptDropsWhatIsQueued) {
    Random::Script({0.5f, 0.5f});
    Random::ClearScript();
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

TEST_F(RandomTest, ScriptedValuesOutsideTheUnitRangeAreClampedAndLogged) {
    LogCapture log;
    Random::Script({-0.5f, 1.5f, NAN});
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    // NaN cannot be clamped by ordering, as comparisons with it are false; it has to come out as 0
    // and count as a third value out of range.
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(log.Count("outside [0, 1]"), 3);
}

TEST_F(RandomTest, SameSeedSameDrawsOtherSeedOtherDraws) {
    // Mixes the kinds of draw, so the comparison also notices one kind taking a different number
    // of values from the generator.
    const auto run = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<float> draws;
        for (int i = 0; i < 20; ++i) {
            draws.push_back(Random::Value());
            // Integers below 2^20 fit exactly in a float, so the conversion hides no difference
            // between runs.
            draws.push_back(static_cast<float>(Random::Range(0, 1 << 20)));
            draws.push_back(Random::Range(-5.0f, 5.0f));
            draws.push_back(Random::InsideUnitSphere().x);
        }
        return draws;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
    EXPECT_NE(run(0), run(1));
}

TEST_F(RandomTest, IntRangeIsUniformAndStaysBelowItsUpperEnd) {
    // The fourth slot is for a 3, which must not occur. The assertion below lets 3 through so that
    // it is counted here, yet stops anything larger before it indexes past the array.
    std::array<int, 4> hits{};
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        const int r = Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 3);
        ++hits[static_cast<std::size_t>(r)];
    }
    EXPECT_EQ(hits[3], 0);
    for (int k = 0; k < 3; ++k) {
        // The allowed 600 either way is about seven standard deviations, so a fair generator stays
        // well inside.
        EXPECT_GT(hits[static_cast<std::size_t>(k)], 9400) << k;  // 10000 expected, ~82 standard deviation
        EXPECT_LT(hits[static_cast<std::size_t>(k)], 10600) << k;
    }

    // A width held in an int would overflow over this span; draws of both signs show that both
    // halves are reached.
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int r = Random::Range(INT_MIN, INT_MAX);
        ASSERT_NE(r, INT_MAX);
        negative |= r < 0;
        positive |= r > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, RealDrawsStayInsideTheirRangeAndSpreadEvenly) {
    constexpr int kDraws = 40000;
    double sum = 0.0;
    int low = 0, high = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        low += v < 0.1f;
        high += v > 0.9f;
        const float r = Random::Range(-2.0f, -1.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, -1.0f);
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    // 4000 draws are expected in each outer tenth with a standard deviation of 60, so 400 leaves
    // ample room while a crowded or thin end still shows.
    EXPECT_NEAR(low, kDraws / 10, 400);
    EXPECT_NEAR(high, kDraws / 10, 400);
}

TEST_F(RandomTest, PointsInBallAndDiscAreSpreadByVolumeAndArea) {
    constexpr int kDraws = 20000;
    int sphereInner = 0, circleInner = 0;
    glm::dvec3 sphereSum{0.0};
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = Random::InsideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f + 1e-5f);
        // With a radius drawn evenly, half of the points, 10000, would fall in here instead of the
        // 2500 that volume calls for.
        sphereInner += glm::length(p) < 0.5f;
        sphereSum += glm::dvec3(p);

        const glm::vec3 s = Random::OnUnitSphere();
        ASSERT_NEAR(glm::length(s), 1.0f, 1e-5f);

        const glm::vec2 c = Random::InsideUnitCircle();
        ASSERT_LE(glm::length(c), 1.0f + 1e-5f);
        circleInner += glm::length(c) < 0.5f;
    }
    // Half the radius holds 1/8 of a ball's volume and 1/4 of a disc's area.
    EXPECT_NEAR(sphereInner, kDraws / 8, 300);
    EXPECT_NEAR(circleInner, kDraws / 4, 400);
    // The mean of evenly spread points is the centre; a lean towards one side would show on its
    // axis.
    EXPECT_NEAR(sphereSum.x / kDraws, 0.0, 0.02);
    EXPECT_NEAR(sphereSum.y / kDraws, 0.0, 0.02);
    EXPECT_NEAR(sphereSum.z / kDraws, 0.0, 0.02);
}

TEST_F(RandomTest, GeometricDrawsTakeAFixedNumberOfScriptedValues) {
    // The ball takes three values (height, angle, radius), the sphere surface two (height, angle)
    // and the disc two, the angle before the radius. Scripts written for other code depend on
    // these counts: one draw more or less shifts every value after it.
    Random::Script({0.0f, 0.3f, 1.0f, 0.5f, 0.5f, 0.1f, 0.0f});
    const glm::vec3 pole = Random::InsideUnitSphere();  // height 1, any angle, full radius
    EXPECT_NEAR(pole.z, 1.0f, 1e-6f);
    EXPECT_NEAR(glm::length(pole), 1.0f, 1e-6f);
    const glm::vec3 equator = Random::OnUnitSphere();  // height 0, half a turn
    EXPECT_NEAR(equator.x, -1.0f, 1e-6f);
    EXPECT_NEAR(equator.z, 0.0f, 1e-6f);
    EXPECT_EQ(Random::InsideUnitCircle(), glm::vec2(0.0f));  // radius draw 0
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

}  // namespace
}  // namespace engine
