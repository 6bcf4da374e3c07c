/*
 * Checks how a scroll view maps a normalized position from 0 to 1 onto the offset of its content,
 * and that an axis without slack stays where it is.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class ScrollRectTest : public testing_support::WorldFixture {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        GameObject* view = CreateObject("ScrollView");
        auto* viewRect = view->AddComponent<RectTransform>();
        viewRect->sizeDelta = {100, 100};
        scroll = view->AddComponent<ScrollRect>();
        content = CreateObject("Content", view)->AddComponent<RectTransform>();
        content->sizeDelta = {100, 300};  // 200 more than the view, vertically
        scroll->content = content;
    }
};

TEST_F(ScrollRectTest, NormalizedPositionsRoundTripAndContentThatFitsDoesNotScroll) {
    for (float at : {0.0f, 0.25f, 1.0f}) {
        scroll->SetVerticalNormalizedPosition(at);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), at, 1e-4f) << at;
    }
    scroll->SetVerticalNormalizedPosition(0.0f);
    // Position 0 shows the lower end, so the content sits higher than at 1, by the 300 - 100 = 200
    // units that do not fit.
    const float bottom = content->transform().position().y;
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(bottom - content->transform().position().y, 200.0f, 1e-3f) << "moves by the slack";

    const Vec3 before = content->transform().position();
    // The slack here is 100 - 100 = 0, and dividing an offset by it would give no usable number.
    // The setter must leave the content in place and the getter report 0, not the 0.5 just asked
    // for.
    scroll->SetHorizontalNormalizedPosition(0.5f);  // same width as the view: nowhere to go
    EXPECT_EQ(content->transform().position(), before);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
}

}  // namespace
