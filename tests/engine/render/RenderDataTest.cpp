// Lights and lines are observable data; bad indices change nothing.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class RenderDataTest : public testing_support::WorldFixture {};

TEST_F(RenderDataTest, ALineKeepsItsPointsAndRefusesIndicesOutsideThem) {
    auto* rope = CreateObject("HookRope")->AddComponent<LineRenderer>();
    EXPECT_EQ(rope->positionCount(), 0);
    rope->SetPositionCount(2);
    // The count has to be set first: SetPosition does not grow the line, as the refused index 2
    // below shows.
    rope->SetPosition(0, {0, 1, 0});
    rope->SetPosition(1, {0, 1, 5});
    EXPECT_EQ(rope->GetPosition(1), Vec3(0, 1, 5));

    rope->SetPosition(2, {9, 9, 9});
    rope->SetPosition(-1, {9, 9, 9});
    // Reading outside the points gives the zero vector, not the nearest point. It is logged like
    // the two refused writes, which makes three lines.
    EXPECT_EQ(rope->GetPosition(7), Vec3(0, 0, 0));
    EXPECT_EQ(log.Count("is outside its 2 points"), 3);
    EXPECT_EQ(rope->positions(), (std::vector<Vec3>{{0, 1, 0}, {0, 1, 5}}));

    // A negative count is taken as zero and empties the line; SetPositions then sets the count
    // from its list.
    rope->SetPositionCount(-3);
    EXPECT_EQ(rope->positionCount(), 0);
    rope->SetPositions({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    EXPECT_EQ(rope->positionCount(), 3);
}

TEST_F(RenderDataTest, ALightIsLitWhileSwitchedOnWithSomeIntensity) {
    GameObject* lamp = CreateObject("Lantern");
    auto* light = lamp->AddComponent<Light>();
    light->color = {1.0f, 0.5f, 0.2f, 1.0f};
    EXPECT_TRUE(light->IsLit());
    light->intensity = 0.0f;
    EXPECT_FALSE(light->IsLit());
    light->intensity = 2.0f;
    // The intensity is back above zero first, so being disabled is the sole reason for the light
    // to be out. Likewise it is enabled again before its object is made inactive.
    light->SetEnabled(false);
    EXPECT_FALSE(light->IsLit());
    light->SetEnabled(true);
    lamp->SetActive(false);
    EXPECT_FALSE(light->IsLit());
}

}  // namespace
