// The camera rig: the brain takes the live virtual camera's pose after the late steps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/RenderSettings.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Objects.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Moves its object along +z in the late step, as a follow target that trails the player does.
class LateMover : public Component {
public:
    // The step is fixed per frame and not scaled by delta time, so after i frames the target
    // stands at z = 0.5 x i.
    void LateTick() override { transform().Translate({0.0f, 0.0f, 0.5f}); }
};

// Compares by the distance between the two points, so a single tolerance covers the three axes.
// The label tells the calls apart, since a failure is reported at the line in this helper.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(glm::length(a - b), 0.0f, 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                                 << b.x << ", " << b.y << ", " << b.z << ")";
}

class CameraBrainTest : public testing_support::WorldFixture {
protected:
    // Camera and brain sit on the same object, whose transform CameraAt reads. The tag is what
    // lets Camera::main() prefer this camera over others.
    CameraBrainTest() {
        GameObject* go = CreateObject("MainCamera");
        go->tag = Camera::kMainCameraTag;
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
    }
    // The order of calls matters: among equal priorities the one made last is live. The priority
    // is set after the component has been added, and the brain takes it into account at the next
    // frame.
    VirtualCamera* Virtual(const char* name, int priority, const Vec3& at) {
        GameObject* go = CreateObject(name);
        go->transform().SetPosition(at);
        auto* v = go->AddComponent<VirtualCamera>();
        v->priority = priority;
        return v;
    }
    Vec3 CameraAt() const { return camera->transform().position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, TheHighestPriorityIsLiveAndTheNewestWinsATie) {
    VirtualCamera* a = Virtual("A", 10, {1, 0, 0});
    VirtualCamera* b = Virtual("B", 10, {2, 0, 0});
    VirtualCamera* low = Virtual("Low", 5, {3, 0, 0});
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "equal priorities: the one switched on last";
    ExpectNear(CameraAt(), {2, 0, 0}, "at B");

    struct Step {
        const char* what;
        // Runs before the frames of its row. It captures the test's locals by reference, so the
        // rows must not outlive the test body.
        std::function<void()> change;
        VirtualCamera* live;
        Vec3 at;
        // Frames to run after the change; a destroyed camera needs a second one before another can
        // be live.
        int frames = 1;
    };
    // The rows build on one another. Low keeps priority 20 from the second row on, so enabling it
    // again is enough to make it live. When it goes, A wins over B at equal priority because the
    // first row switched A on last.
    const Step steps[] = {
        {"A switched off and on again is the newest", [&] { a->gameObject().SetActive(false); a->gameObject().SetActive(true); }, a, {1, 0, 0}},
        {"a raised priority wins", [&] { low->priority = 20; }, low, {3, 0, 0}},
        {"a disabled component is not live", [&] { low->SetEnabled(false); }, a, {1, 0, 0}},
        {"re-enabled, it is newest and highest", [&] { low->SetEnabled(true); }, low, {3, 0, 0}},
        // Destroyed at the end of the frame: live for that one, gone from the next.
        {"destroyed, the next best takes over", [&] { Destroy(&low->gameObject()); }, a, {1, 0, 0}, 2},
    };
    for (const Step& step : steps) {
        step.change();
        Frame(step.frames);
        EXPECT_EQ(brain->ActiveVirtualCamera(), step.live) << step.what;
        EXPECT_TRUE(step.live->IsLive()) << step.what;
        ExpectNear(CameraAt(), step.at, step.what);
    }

    // With none live the camera stays where it was.
    a->gameObject().SetActive(false);
    // Low was destroyed by the last row, so with A and B off no virtual camera is left. The camera
    // keeps the place it took from A, x = 1.
    b->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    ExpectNear(CameraAt(), {1, 0, 0}, "left in place");
}

TEST_F(CameraBrainTest, ItFollowsATargetMovedInTheLateStepsInTheSameFrameAndLooksAtItsAim) {
    GameObject* target = CreateObject("CameraTarget");
    target->AddComponent<LateMover>();
    GameObject* aim = CreateObject("Aim");
    aim->transform().SetPosition({0, 0, 100});
    VirtualCamera* v = Virtual("Follow", 10, {0, 0, 0});
    v->follow = target;
    v->offset = {0, 8, -8};
    v->fieldOfView = 45.0f;
    for (int i = 1; i <= 5; ++i) {
        Frame();
        ExpectNear(target->transform().position(), {0, 0, 0.5f * i}, "the target moved");
        // The brain has to read the target after the target's own late step. In the first frame
        // the target is at z = 0.5 and the camera at 0.5 - 8 = -7.5; reading it earlier would
        // leave the camera half a unit behind, far beyond the tolerance.
        ExpectNear(CameraAt(), target->transform().position() + Vec3(0, 8, -8), "camera at target + offset");
    }
    // The lens setting is carried over to the real camera along with the pose.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
    ExpectNear(v->transform().position(), CameraAt(), "the virtual camera's object moves with it");

    v->lookAt = aim;
    Frame();
    // Worked out after the frame, because the camera moved another 0.5 along z in it and the
    // direction starts from its new place.
    const Vec3 toAim = glm::normalize(aim->transform().position() - CameraAt());
    ExpectNear(camera->transform().forward(), toAim, "faces its look-at target");

    // A follow target that is gone reads as none: the camera stays at the virtual camera's own place.
    Destroy(target);
    // Destroy takes effect at the end of this frame, so the target is still followed during it.
    // The position read afterwards is the one that has to hold for the next three frames.
    Frame();
    const Vec3 last = CameraAt();
    Frame(3);
    ExpectNear(CameraAt(), last, "stays put");
}

TEST_F(CameraBrainTest, NoiseWobblesTheCameraWithinItsGainsAndStillsAtZero) {
    VirtualCamera* v = Virtual("Shaky", 10, {0, 5, 0});
    auto* noise = v->gameObject().AddComponent<CameraNoise>();
    noise->amplitudeGain = 0.0f;
    // Several frames, so that time runs on and the zero gain alone accounts for the stillness.
    Frame(10);
    ExpectNear(CameraAt(), {0, 5, 0}, "a gain of 0 does not move it");

    noise->amplitudeGain = 4.0f;
    noise->frequencyGain = 3.0f;
    float furthest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Keeps the largest distance seen, as the wobble may pass close to the centre in a single
        // frame.
        furthest = std::max(furthest, glm::length(CameraAt() - Vec3(0, 5, 0)));
    }
    EXPECT_GT(furthest, 0.01f) << "it shakes";
    // While each axis stays within its own amplitude, the offset cannot be longer than the
    // amplitude vector times the gain of 4. The frequency gain changes how fast the camera moves
    // and has no part in this bound.
    EXPECT_LE(furthest, glm::length(noise->positionAmplitude) * 4.0f + 1e-4f) << "within amplitude x gain";

    noise->amplitudeGain = 0.0f;
    Frame();
    // The noise is an offset from the pose and does not add up over frames: one frame at gain 0
    // brings the camera back with no drift.
    ExpectNear(CameraAt(), {0, 5, 0}, "still again");
}

TEST_F(CameraBrainTest, TheMainCameraIsTheTaggedOneAndCarriesTheRenderSettings) {
    // A second camera without the tag. It must not displace the tagged one, yet it is there to
    // fall back on when that one is off.
    CreateObject("Minimap")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject().SetActive(false);
    EXPECT_NE(Camera::main(), nullptr) << "any camera when none tagged is on";
    camera->gameObject().SetActive(true);

    camera->SetRenderShadows(false);
    EXPECT_FALSE(RenderSettings::Current().mainCameraShadows);
    // Written on the shared settings and read through the camera, the other way round from the
    // shadows above, so the camera's getter cannot rest on a value of its own.
    RenderSettings::Current().mainCameraPostProcessing = false;
    EXPECT_FALSE(camera->renderPostProcessing());
}

}  // namespace
