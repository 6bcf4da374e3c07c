// The on-screen move controls read their input widget while switched on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Objects.h"
#include "engine/ui/DPad.h"
#include "engine/ui/Joystick.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class MoveControlsTest : public testing_support::WorldFixture {
protected:
    MoveControlsTest() {
        stick = CreateObject("MoveJoystick")->AddComponent<Joystick>();
        pad = CreateObject("MoveDpad")->AddComponent<DPad>();
    }
    // Both controls are on the "move" widget at first, so one value feeds the two of them and
    // their answers can be compared.
    void Feed(Vec2 move) {
        world().input.widgets["move"] = move;
        Frame();
    }
    Joystick* stick = nullptr;
    DPad* pad = nullptr;
};

TEST_F(MoveControlsTest, ValuesStayWithinTheirRangesAndTheStickWithinTheUnitCircle) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // About 0.7071, the length of each component of a diagonal vector of length 1.
    const float r = std::sqrt(0.5f);
    struct Case {
        Vec2 fed, stick, pad;
    };
    // The stick is limited by its length and the pad on each axis separately, so a push to (1, 1)
    // gives (0.7071, 0.7071) on one and (1, 1) on the other. The row with 1e30 matters because its
    // square overflows a float: a length taken from the raw value would be infinite, so the range
    // has to be cut first.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}},         // a half push stays half
        {{0, -1}, {0, -1}, {0, -1}},
        {{1, 1}, {r, r}, {1, 1}},                  // the corner: the stick is cut to length 1
        {{3, -3}, {r, -r}, {1, -1}},               // beyond the widget's range
        {{nan, 0.25f}, {0, 0.25f}, {0, 0.25f}},    // not a number reads 0
        {{1e30f, 1e30f}, {r, r}, {1, 1}},
    };
    for (const Case& c : cases) {
        Feed(c.fed);
        const Vec2 d = stick->Direction();
        EXPECT_NEAR(d.x, c.stick.x, 1e-5f) << c.fed.x << ", " << c.fed.y;
        EXPECT_NEAR(d.y, c.stick.y, 1e-5f) << c.fed.x << ", " << c.fed.y;
        // The small allowance covers rounding when a vector is scaled to length 1.
        EXPECT_LE(glm::length(d), 1.0f + 1e-6f);
        EXPECT_FLOAT_EQ(stick->Horizontal(), d.x);
        EXPECT_FLOAT_EQ(stick->Vertical(), d.y);
        EXPECT_NEAR(pad->Horizontal(), c.pad.x, 1e-6f);
        EXPECT_NEAR(pad->Vertical(), c.pad.y, 1e-6f);
    }
}

TEST_F(MoveControlsTest, ASwitchedOffControlReadsZeroAndEachReadsItsOwnWidget) {
    Feed({0, 1});
    stick->gameObject().SetActive(false);
    pad->SetEnabled(false);
    // No Frame has run since the switch, so the controls look at their own state when they are
    // read. Switching them on below restores the value just as directly, as the widget is still
    // fed.
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    EXPECT_EQ(stick->Vertical(), 0.0f);
    EXPECT_EQ(pad->Vertical(), 0.0f);
    stick->gameObject().SetActive(true);
    pad->SetEnabled(true);
    EXPECT_FLOAT_EQ(stick->Vertical(), 1.0f);
    EXPECT_FLOAT_EQ(pad->Vertical(), 1.0f);

    pad->widgetName = "aim";
    // The new name counts from the next read. The pad does not go on showing the value of "move",
    // which is still 1 on this axis.
    EXPECT_EQ(pad->Vertical(), 0.0f) << "no \"aim\" widget is fed";
    world().input.widgets["aim"] = {-0.5f, 0};
    Frame();
    EXPECT_FLOAT_EQ(pad->Horizontal(), -0.5f);
    // The stick still reads "move", untouched by the pad's change of name.
    EXPECT_FLOAT_EQ(stick->Vertical(), 1.0f);

    // Released: the widget is no longer fed.
    world().input.widgets.clear();
    Frame();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
}

}  // namespace
