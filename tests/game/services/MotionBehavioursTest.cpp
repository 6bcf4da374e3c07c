// The behaviours that move, turn, float, re-parent and switch objects on their own.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "engine/tween/Tween.h"
#include "game/services/ActivateGODelay.h"
#include "game/services/ConstantMotion.h"
#include "game/services/FloatingObject.h"
#include "game/services/ObjectRotateTarget.h"
#include "game/services/PlatformFilters.h"
#include "game/services/Reparenting.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Compares by the distance between the two points, so eps bounds the whole offset and not each
// axis on its own.
void ExpectNear(const Vec3& actual, const Vec3& expected, float eps, const char* what = "") {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, eps) << what << " (" << actual.x << ", " << actual.y << ", "
                                                           << actual.z << ")";
}

class MotionBehavioursTest : public testing_support::WorldFixture {
protected:
    // Built switched off so a test sets the fields before the component's first steps.
    template <typename C>
    C* Make(const char* name) {
        GameObject* go = CreateObject(name);
        go->SetActive(false);
        // The object is still inactive on return; the caller must switch it on once the fields are
        // set.
        return go->AddComponent<C>();
    }
};

TEST_F(MotionBehavioursTest, SteadyMotionFollowsGameTimeInTheObjectsOwnSpace) {
    auto* bullet = Make<game::ForwardMovement>("Bullet");
    bullet->speed = 6.0f;
    bullet->transform().SetEulerAngles({0, 90, 0});  // facing +x
    auto* fan = Make<game::Rotate>("Fan");
    fan->rotateSpeed = 90.0f;
    fan->transform().SetEulerAngles({90, 0, 0});  // lying on its side: its own up is world +z
    auto* wheel = Make<game::RotatingObject>("Wheel");
    GameObject* rim = CreateObject("Rim");
    wheel->objectToRotate = rim;
    wheel->rotateSpeed = 45.0f;
    // The length of the direction counts: 45 degrees per second times 2 over 0.5 seconds gives the
    // 45 degrees expected below. A normalized direction would give only 22.5.
    wheel->rotateDirection = {0, 0, 2};
    auto* spinner = Make<game::GUISpriteRotate>("LoadingIcon");
    spinner->rotateSpeed = 2.0f;
    for (Component* c : std::initializer_list<Component*>{bullet, fan, wheel, spinner}) c->gameObject().SetActive(true);

    RunFor(0.5f);
    // 6 units per second for 0.5 seconds along its own forward, which the 90 degree turn points at
    // +x, gives 3.
    ExpectNear(bullet->transform().position(), {3, 0, 0}, 1e-3f, "bullet");
    const Vec3 fanUp = fan->transform().up();
    ExpectNear(fanUp, {0, 0, 1}, 1e-4f, "the fan turns about its own axis, which stays put");
    // The fan's 45 degrees (90 per second for 0.5 seconds) are multiplied on the right, so they
    // apply in its own space, after the tilt.
    ExpectNear(fan->transform().forward(), QuatFromEuler({90, 0, 0}) * QuatFromEuler({0, 45, 0}) * kVecForward, 1e-3f,
               "fan");
    EXPECT_NEAR(rim->transform().localEulerAngles().z, 45.0f, 0.5f) << "the rim, not the wheel's own object";
    EXPECT_EQ(wheel->transform().localEulerAngles(), Vec3(0, 0, 0));
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 2.0f * 25, 1e-2f) << "2 degrees per physics step, 25 steps";

    // Stopped time and a switched-off component stop them; switched on again they go on.
    Time::timeScale = 0.0f;
    RunFor(0.5f);
    // Restored before the component is switched off, so the second pause is due to SetEnabled
    // alone.
    Time::timeScale = 1.0f;
    bullet->SetEnabled(false);
    RunFor(0.5f);
    ExpectNear(bullet->transform().position(), {3, 0, 0}, 1e-3f, "held");
    bullet->SetEnabled(true);
    RunFor(0.5f);
    ExpectNear(bullet->transform().position(), {6, 0, 0}, 1e-3f, "goes on");

    // Without objectToRotate the wheel turns itself.
    wheel->objectToRotate = nullptr;
    RunFor(0.5f);
    // The wheel's own angle was still 0 until now, so the same 45 degrees appear on it.
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 45.0f, 0.5f);
}

TEST_F(MotionBehavioursTest, ResetTransformHoldsItsObjectAtItsParentsOrigin) {
    GameObject* hand = CreateObject("Hand");
    hand->transform().SetPosition({1, 2, 3});
    auto* held = Make<game::ResetTransform>("HeldLamp");
    held->transform().SetParent(&hand->transform());
    held->transform().localPosition = {0.5f, 0, 0};
    held->transform().SetLocalEulerAngles({0, 30, 0});
    held->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(held->transform().localPosition, Vec3(0, 0, 0));
    // With a zero local offset the lamp's world position is exactly that of the hand.
    ExpectNear(held->transform().position(), {1, 2, 3}, 1e-5f);
    EXPECT_EQ(held->transform().localEulerAngles(), Vec3(0, 0, 0));
}

TEST_F(MotionBehavioursTest, AFloatingObjectRisesLinearlyAndSinksEasingInBetweenItsTwoHeights) {
    auto* floater = Make<game::FloatingObject>("Lantern");
    floater->transform().SetPosition({0, 2, 0});
    floater->objectToFloating = &floater->gameObject();
    floater->floatTargetPos = {-0.5f, 1.0f};  // A at 1.5, B at 3
    // This is the length of a leg in seconds, not a speed in units: the first leg of 1 unit and
    // the later ones of 1.5 units all take one second.
    floater->floatSpeed = 1.0f;
    floater->isGoingUp = true;
    floater->gameObject().SetActive(true);
    auto height = [&] { return floater->transform().position().y; };

    Frame();  // the first frame starts the first leg
    RunFor(0.5f);
    // The first leg starts at the object's own height of 2, not at A, so halfway to 3 is 2.5.
    EXPECT_NEAR(height(), 2.5f, 0.03f) << "halfway up at half the time: linear";
    RunFor(0.5f);
    EXPECT_NEAR(height(), 3.0f, 0.03f);
    // The flag has turned with the end of the leg and now tells the direction of the next one.
    EXPECT_FALSE(floater->isGoingUp);
    RunFor(0.5f);
    // Eased in: slow at first, so less than halfway down after half the leg (1 - cos(pi/4) ~ 0.29).
    EXPECT_NEAR(height(), 3.0f - 1.5f * 0.29f, 0.05f);
    RunFor(0.5f);
    EXPECT_NEAR(height(), 1.5f, 0.03f);
    RunFor(1.0f);
    EXPECT_NEAR(height(), 3.0f, 0.03f) << "and up again, without end";

    // Switched off and on halfway down, it keeps the one loop's timing: a second loop started
    // there would take a whole leg from the middle and pull the object off that timing.
    RunFor(0.5f);
    EXPECT_NEAR(height(), 3.0f - 1.5f * 0.29f, 0.05f);
    floater->gameObject().SetActive(false);
    floater->gameObject().SetActive(true);
    RunFor(0.5f);
    EXPECT_NEAR(height(), 1.5f, 0.03f);
    RunFor(0.5f);
    // Halfway up the linear leg from 1.5 to 3. A loop restarted by the switch would be somewhere
    // else at this moment.
    EXPECT_NEAR(height(), 2.25f, 0.03f);
    RunFor(0.5f);
    EXPECT_NEAR(height(), 3.0f, 0.03f);
    // The call returns how many tweens it stopped, so a second loop left running beside the first
    // would show up here as 2.
    EXPECT_EQ(engine::Tween::KillTweensOf(floater->gameObject()), 1) << "one leg under way, no more";
}

TEST_F(MotionBehavioursTest, ALeverTurnsToItsTargetAndBackToWhereItStoodAtItsFirstFrame) {
    auto* control = Make<game::ObjectRotateTarget>("LeverControl");
    GameObject* lever = CreateObject("Lever");
    lever->transform().SetLocalEulerAngles({0, 0, 20});
    control->leverObject = lever;
    control->targetRot = {0, 0, 80};
    // Used as the duration of the turn in seconds: from 20 to 80 degrees in 0.5 seconds, so 50
    // after 0.25.
    control->rotateSpeed = 0.5f;
    control->gameObject().SetActive(true);
    // The lever's resting angle is read in this first frame, so it must run before OnRotate; the
    // way back ends at that stored value.
    Frame();
    EXPECT_NEAR(control->defaultRot.z, 20.0f, 1e-3f);

    control->OnRotate();
    RunFor(0.25f);
    EXPECT_NEAR(lever->transform().localEulerAngles().z, 50.0f, 1.5f) << "linear";
    // Together with the 0.25 before, this passes the 0.5 seconds of the turn, so the lever has
    // arrived and stays there.
    RunFor(0.3f);
    EXPECT_NEAR(lever->transform().localEulerAngles().z, 80.0f, 1e-2f);
    control->OnRotateBacktoDefault();
    RunFor(0.6f);
    EXPECT_NEAR(lever->transform().localEulerAngles().z, 20.0f, 1e-2f);

    control->leverObject = nullptr;
    // Without a lever the call logs a message and returns.
    control->OnRotate();
    EXPECT_TRUE(log.Contains("no leverObject to turn"));
}

TEST_F(MotionBehavioursTest, ReparentingAtTheFirstFrameKeepsTheWorldPose) {
    GameObject* truck = CreateObject("Truck");
    truck->transform().SetPosition({10, 0, 0});
    truck->transform().SetEulerAngles({0, 90, 0});
    auto* rider = Make<game::SetParent>("Rider");
    rider->transform().SetPosition({1, 2, 3});
    rider->parent = truck;
    auto* loose = Make<game::UnparentGO>("LooseBox");
    loose->transform().SetParent(&truck->transform());
    loose->transform().localPosition = {0, 1, 0};
    loose->transform().localRotation = QuatIdentity();  // turned with the truck
    rider->gameObject().SetActive(true);
    loose->gameObject().SetActive(true);
    EXPECT_EQ(rider->transform().parent(), nullptr) << "not before its first frame";

    Frame();
    EXPECT_EQ(rider->transform().parent(), &truck->transform());
    ExpectNear(rider->transform().position(), {1, 2, 3}, 1e-4f, "rider");
    EXPECT_EQ(loose->transform().parent(), nullptr);
    // The truck stands at x 10 and the box 1 above it; the truck's turn about the vertical axis
    // does not move that offset, so the box stays at (10, 1, 0).
    ExpectNear(loose->transform().position(), {10, 1, 0}, 1e-4f, "loose box");
    // The box had no rotation of its own, so the 90 degrees come from the truck and must be
    // carried over when the parent is dropped.
    EXPECT_NEAR(loose->transform().eulerAngles().y, 90.0f, 1e-2f);
    EXPECT_EQ(loose->gameObject().scene(), truck->scene());
}

TEST_F(MotionBehavioursTest, DelayedActivationAndTheDesktopOnlyMark) {
    GameObject* a = CreateObject("Wall1");
    GameObject* b = CreateObject("Wall2");
    auto* later = Make<game::ActivateGODelay>("OpenWalls");
    // The empty entry stands between the two walls, so Wall2 being switched off shows that the
    // loop goes on past it.
    later->goToActivate = {a, nullptr, b};  // an empty entry is passed over
    later->delay = 2.0f;
    // With false the listed objects are switched off when the delay ends, so the walls start
    // active and vanish.
    later->activate = false;
    later->gameObject().SetActive(true);
    RunFor(1.9f);
    EXPECT_TRUE(a->activeSelf());
    // Now 2.1 seconds have passed in all, just beyond the delay of 2; at 1.9 the walls still had
    // to be there.
    RunFor(0.2f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());

    auto* desktopOnly = Make<game::Core::Utilities::DisableOnMobile>("KeyboardHints");
    desktopOnly->gameObject().SetActive(true);
    EXPECT_FALSE(desktopOnly->gameObject().activeSelf()) << "switched off as it is switched on";
    desktopOnly->gameObject().SetActive(true);
    EXPECT_FALSE(desktopOnly->gameObject().activeSelf()) << "every time";
    // The counterpart must leave its object on, since the checks here expect the running platform
    // to count as mobile.
    auto* mobileOnly = Make<game::Core::Utilities::DisableOnDesktop>("TouchHints");
    mobileOnly->gameObject().SetActive(true);
    EXPECT_TRUE(mobileOnly->gameObject().activeSelf());
}

}  // namespace
