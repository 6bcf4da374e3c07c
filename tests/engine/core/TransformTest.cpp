#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public testing_support::WorldFixture {};

TEST_F(TransformTest, EulerConventionYawTurnsForwardToRightAndPitchDown) {
    GameObject* go = CreateObject("t");
    go->transform().SetEulerAngles({0, 90, 0});
    ExpectNear(go->transform().forward(), {1, 0, 0});
    go->transform().SetEulerAngles({90, 0, 0});
    ExpectNear(go->transform().forward(), {0, -1, 0});
    const Vec3 angles{30, 200, 10};
    go->transform().SetEulerAngles(angles);
    ExpectNear(go->transform().eulerAngles(), angles);
}

TEST_F(TransformTest, ChildWorldPoseFollowsParentAndReparentingKeepsIt) {
    GameObject* parent = CreateObject("parent");
    GameObject* child = CreateObject("child", parent);
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().localScale = {2, 2, 2};
    child->transform().localPosition = {0, 0, 1};
    ExpectNear(child->transform().position(), {12, 0, 0});
    child->transform().SetPosition({0, 0, 0});
    ExpectNear(child->transform().position(), {0, 0, 0});

    child->transform().SetParent(nullptr);
    ExpectNear(child->transform().position(), {0, 0, 0});
    ExpectNear(child->transform().localScale, {2, 2, 2});
    EXPECT_EQ(parent->transform().childCount(), 0);

    child->transform().SetParent(&parent->transform());
    ExpectNear(child->transform().position(), {0, 0, 0});
    EXPECT_EQ(parent->transform().Find("child"), &child->transform());
    EXPECT_EQ(parent->transform().Find("missing"), nullptr);
    // A parent cannot become its own descendant.
    parent->transform().SetParent(&child->transform());
    EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* off = CreateObject("off");
    off->SetActive(false);
    GameObject* go = CreateObject("go");
    go->transform().SetParent(&off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform().SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}

}  // namespace
