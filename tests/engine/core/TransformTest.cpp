/*
 * Checks the arithmetic of local and world poses in a parent and child hierarchy, and what a
 * transform does when a requested pose cannot be met. The first tests set angles, positions and
 * parents and compare the results within a small tolerance. The later ones squash a parent to zero
 * or ask for NaN and infinity, where the transform has to keep its last good local value and log
 * the refusal once. The last one follows the active state through a change of parent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Objects.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Compares each axis with an absolute tolerance of 1e-4, because rotations and inverses leave
// rounding errors that an exact comparison would trip over.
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
    // The pitch of 30 stays inside plus or minus 90, so the angles have one clear reading; the yaw
    // must come back as 200 and not as -160.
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
    // Scale first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the yaw of 90
    // turns it to (2, 0, 0), and the parent's (10, 0, 0) makes it (12, 0, 0).
    ExpectNear(child->transform().position(), {12, 0, 0});
    child->transform().SetPosition({0, 0, 0});
    ExpectNear(child->transform().position(), {0, 0, 0});

    child->transform().SetParent(nullptr);
    ExpectNear(child->transform().position(), {0, 0, 0});
    // Keeping the world pose means the child takes over the parent's scale: its own 1 times the
    // parent's 2.
    ExpectNear(child->transform().localScale, {2, 2, 2});
    EXPECT_EQ(parent->transform().childCount(), 0);

    child->transform().SetParent(&parent->transform());
    ExpectNear(child->transform().position(), {0, 0, 0});
    EXPECT_EQ(parent->transform().Find("child"), &child->transform());
    EXPECT_EQ(parent->transform().Find("missing"), nullptr);
    // A parent cannot become its own descendant.
    parent->transform().SetParent(&child->transform());
    // The child is under the parent at this point, so the request would close a loop; it is
    // ignored and the parent stays a root.
    EXPECT_EQ(parent->transform().parent(), nullptr);
}

bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A parent squashed to nothing on an axis (a shrink-away effect, a scale tween to 0) maps
// every child point onto a plane: no local position reaches a given world one.
TEST_F(TransformTest, AChildOfAParentScaledToZeroKeepsItsLocalPositionAndSaysWhy) {
    // All axes, the y axis alone and the x axis alone: a single zero is enough to make the
    // parent's matrix impossible to invert.
    const Vec3 zeroScales[] = {{0, 0, 0}, {1, 0, 1}, {0, 2, 2}};
    for (const Vec3& scale : zeroScales) {
        // The sums are 0, 2 and 4, so the trace number tells which scale a failure belongs to.
        SCOPED_TRACE(scale.x + scale.y + scale.z);
        // Each round uses the same object names, so the log has to be emptied for the counts of 1
        // and 2 to hold per round.
        log.Clear();
        GameObject* parent = CreateObject("Shrinker");
        GameObject* child = CreateObject("Lamp", parent);
        parent->transform().localPosition = {5, 0, 0};
        parent->transform().localScale = scale;
        child->transform().localPosition = {1, 2, 3};

        for (int frame = 0; frame < 3; ++frame) child->transform().SetPosition({7, 1, 0});  // a mover, every frame
        ExpectNear(child->transform().localPosition, {1, 2, 3});
        // The world position need not be the one asked for, but it must not turn into NaN or
        // infinity through a division by the zero scale.
        EXPECT_TRUE(IsFinite(child->transform().position()));
        EXPECT_EQ(log.Count("Transform: \"Shrinker/Lamp\" keeps its local position: its parent's transform cannot be "
                            "inverted"),
                  1)
            << "one line per run of refusals";

        // Re-parenting under it with the world pose kept cannot be exact either; nothing breaks.
        GameObject* other = CreateObject("Other");
        other->transform().localPosition = {3, 3, 3};
        other->transform().SetParent(&parent->transform());
        EXPECT_TRUE(IsFinite(other->transform().localPosition));
        EXPECT_TRUE(IsFinite(other->transform().localScale));

        // Once the parent has a size again, the same call places the child, and a later
        // refusal is reported afresh.
        parent->transform().localScale = {2, 2, 2};
        // A placement that succeeds ends the run of refusals. Without it the refusal below would
        // belong to the first run, and the count would stay at 1.
        child->transform().SetPosition({7, 1, 0});
        ExpectNear(child->transform().position(), {7, 1, 0});
        parent->transform().localScale = scale;
        child->transform().SetPosition({0, 0, 0});
        EXPECT_EQ(log.Count("\"Shrinker/Lamp\" keeps its local position"), 2);
    }
}

TEST_F(TransformTest, ANonFinitePoseAskedForIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    GameObject* go = CreateObject("Mover");
    go->transform().SetPosition({1, 2, 3});
    go->transform().SetPosition({nan, 0, 0});
    go->transform().SetPosition({0, inf, 0});
    ExpectNear(go->transform().localPosition, {1, 2, 3});
    go->transform().SetRotation(Quat(nan, 0, 0, 0));
    EXPECT_EQ(go->transform().localRotation, QuatIdentity());
    // Two bad positions in a row, one NaN and one infinite, form one run and give one line. The
    // bad rotation has a line of its own.
    EXPECT_EQ(log.Count("\"Mover\" keeps its local position: the position asked for is not a finite number"), 1);
    EXPECT_EQ(log.Count("\"Mover\" keeps its local rotation"), 1);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* off = CreateObject("off");
    off->SetActive(false);
    GameObject* go = CreateObject("go");
    go->transform().SetParent(&off->transform());
    // The object was never switched off itself; it is inactive through its parent alone, so it
    // becomes active again as soon as it leaves.
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform().SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}

}  // namespace
