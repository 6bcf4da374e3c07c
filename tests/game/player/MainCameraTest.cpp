// The game camera's shakes, its life across scenes, and the follow target of a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneManager.h"
#include "engine/support/Log.h"
#include "engine/support/Time.h"
#include "game/player/CameraController.h"
#include "game/player/MainCamera.h"
#include "game/player/PlayerFixture.h"

namespace {

using game::MainCamera;

// Drives the game camera's shake against a noise component on a separate virtual camera. Shake
// writes its gains into the noise and its time into shakeTimer; the frames then count the timer
// down in game time and zero the gains when it runs out. The camera holds the noise by a reference
// that empties when the virtual camera dies; Shake then looks for a new one, while ShakeLogic does
// not. The follow tests need none of this: they move a player and compare the target's position
// with the player's.
class MainCameraTest : public player_testing::PlayerFixture {
protected:
    void SetUp() override {
        camera = MakeMainCamera();
        noise = MakeVirtualCamera("VirtualCamera");
        Frame();
    }

    static MainCamera* MakeMainCamera() {
        engine::GameObject* go = engine::CreateObject("MainCamera");
        go->AddComponent<engine::Camera>();
        go->AddComponent<engine::CameraBrain>();
        return go->AddComponent<MainCamera>();
    }

    static engine::CameraNoise* MakeVirtualCamera(const char* name) {
        engine::GameObject* go = engine::CreateObject(name);
        go->AddComponent<engine::VirtualCamera>();
        auto* n = go->AddComponent<engine::CameraNoise>();
        n->amplitudeGain = 0.0f;
        n->frequencyGain = 0.0f;
        return n;
    }

    MainCamera* camera = nullptr;
    engine::CameraNoise* noise = nullptr;
};

TEST_F(MainCameraTest, ShakeTable) {
    struct Case {
        const char* what;
        // Goes into both gains before the call, so leftovers would show. The timer keeps the
        // longer time: 1.5 s left against a new 1 s stays 1.5, while 1 s left against 3 becomes 3.
        float runningGains, timerLeft;  // the shake under way
        float intensity, amplitude, duration;
        float frequencyGain, amplitudeGain, timer;
    };
    const std::vector<Case> cases = {
        {"a weaker, shorter shake replaces the gains but keeps the time", 5, 1.5f, 1, 1, 1, 1, 1, 1.5f},
        {"a longer shake extends the time", 1, 1, 2, 2, 3, 2, 2, 3},
        {"intensity drives frequency, amplitude drives amplitude", 0, 0, 2, 6, 0.5f, 2, 6, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row sets gains and timer afresh and no frame runs in between, so the order of the
        // rows does not matter and the timer is compared without any countdown.
        noise->amplitudeGain = noise->frequencyGain = c.runningGains;
        camera->shakeTimer = c.timerLeft;
        camera->Shake(c.intensity, c.amplitude, c.duration);
        EXPECT_FLOAT_EQ(noise->frequencyGain, c.frequencyGain);
        EXPECT_FLOAT_EQ(noise->amplitudeGain, c.amplitudeGain);
        EXPECT_FLOAT_EQ(camera->shakeTimer, c.timer);
    }
}

TEST_F(MainCameraTest, ShakeEndsInGameTimeAndAnIdleTimerLeavesTheGainsAlone) {
    engine::Time::timeScale = 0.5f;
    camera->Shake(4, 4, 1);
    // At scale 0.5 this uses 0.95 s of the 1 s shake; the next 0.2 s bring it to 1.05 and past the
    // end.
    RunFor(1.9f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 4.0f) << "half speed stretches the shake to 2 s";
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 0.0f);
    EXPECT_LE(camera->shakeTimer, 0.0f);

    // The timer is already at or below zero here. The reset belongs to the moment it runs out;
    // done in every idle frame it would wipe this 3.
    noise->amplitudeGain = 3.0f;  // a caller's own setting
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 3.0f);

    engine::Time::timeScale = 0.0f;
    camera->Shake(1, 1, 1);
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.0f) << "a paused game holds the shake";
}

TEST_F(MainCameraTest, NoiseGoneWithItsCameraIsFoundAgainAtTheNextShake) {
    camera->Shake(3, 3, 2);
    engine::Destroy(&noise->gameObject());
    Frame();
    EXPECT_FALSE(camera->cameraNoise) << "the noise went with its camera";
    RunFor(2.5f);  // the timer runs out with no noise to reset

    camera->Shake(1, 1, 1);
    EXPECT_TRUE(log.Contains("no live virtual camera"));
    EXPECT_FLOAT_EQ(camera->shakeTimer, 1.0f) << "the timer still takes the shake";

    // cameraNoise is still empty, which is what makes the next Shake search again. The frame gives
    // the new virtual camera time to become the live one.
    engine::CameraNoise* next = MakeVirtualCamera("VirtualCamera 2");
    Frame();
    camera->Shake(2, 5, 1);
    EXPECT_EQ(camera->cameraNoise.Get(), next);
    EXPECT_FLOAT_EQ(next->amplitudeGain, 5.0f);
}

class GameCameraAtStartUpTest : public player_testing::PlayerFixture {
protected:
    GameCameraAtStartUpTest() {
        // The sink captures this, so the destructor has to take it out before warnings is gone; a
        // line logged during the base's teardown would otherwise reach a dead vector.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level != engine::LogLevel::Info) warnings.push_back(line);
        });
    }
    ~GameCameraAtStartUpTest() override { engine::Log::SetSink(nullptr); }

    std::vector<std::string> warnings;
};

TEST_F(GameCameraAtStartUpTest, NoLevelCameraYetIsNoWarningButAShakeWithoutOneIs) {
    engine::GameObject* go = engine::CreateObject("MainCamera");
    go->AddComponent<engine::Camera>();
    go->AddComponent<engine::CameraBrain>();
    auto* camera = go->AddComponent<MainCamera>();
    Frame();
    // front() on an empty vector would be undefined, but the streamed message is evaluated just
    // when the expectation fails, and then there is a line to show.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_TRUE(log.Contains("no live virtual camera")) << "still said, as a plain line";

    camera->Shake(1, 1, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no live virtual camera"), std::string::npos);
}

TEST_F(MainCameraTest, ShakeLogicUsesOnlyTheNoiseItHolds) {
    engine::Destroy(&noise->gameObject());
    Frame();
    engine::CameraNoise* next = MakeVirtualCamera("VirtualCamera 2");
    Frame();
    // The held reference is empty and a live camera is there to be found, so a look-up would show
    // as a gain of 2. The timer is set all the same.
    camera->ShakeLogic(2, 2, 1);
    EXPECT_FLOAT_EQ(next->amplitudeGain, 0.0f) << "no look-up";
    EXPECT_FLOAT_EQ(camera->shakeTimer, 1.0f);
}

TEST_F(MainCameraTest, FirstCameraLivesAcrossScenesAndLaterOnesRemoveThemselves) {
    world().registry().Register("Level A", 1, [](engine::Scene&) { MakeVirtualCamera("Level A Camera"); });
    world().registry().Register("Level B", 2, [](engine::Scene&) {
        engine::GameObject* copy = engine::CreateObject("MainCamera copy");
        copy->AddComponent<MainCamera>();
        MakeVirtualCamera("Level B Camera");
    });
    EXPECT_EQ(MainCamera::Instance.Get(), camera);
    EXPECT_NE(camera->mainCam.Get(), nullptr);
    EXPECT_NE(camera->cameraBrain.Get(), nullptr);

    engine::SceneManager::LoadScene("Level A");
    // The load is carried out in the frames after the call, so time has to pass before the new
    // scene can be checked.
    RunFor(0.2f);
    engine::SceneManager::LoadScene("Level B");
    RunFor(0.2f);
    EXPECT_EQ(MainCamera::Instance.Get(), camera);
    EXPECT_EQ(world().Find("MainCamera copy"), nullptr);

    camera->Shake(2, 2, 1);
    ASSERT_NE(camera->cameraNoise.Get(), nullptr);
    EXPECT_EQ(camera->cameraNoise->gameObject().name, "Level B Camera");
}

class CameraFollowTest : public player_testing::PlayerFixture {};

TEST_F(CameraFollowTest, TargetSitsAtThePlayerPlusTheOffsetAfterTheMove) {
    MakeServices();
    MakePlayer();
    engine::GameObject* target = engine::CreateObject("CameraTarget");
    target->transform().SetEulerAngles({45, 0, 0});
    auto* follow = target->AddComponent<game::CameraController>();
    follow->posOffset = {0, 8, -8};
    Frame();
    EXPECT_EQ(follow->player.Get(), player);

    Stick(0, 1);
    // Checked in every frame while the player walks: a target placed before the move would trail
    // by one frame's step, more than the tolerance allows. The offset is added in world axes, so
    // the target's own 45 degree pitch does not turn it.
    for (int i = 0; i < 30; ++i) {
        Frame();
        const engine::Vec3 expected = Position() + follow->posOffset;
        ASSERT_NEAR(glm::length(target->transform().position() - expected), 0.0f, 1e-4f) << "frame " << i;
    }
    EXPECT_NEAR(target->transform().eulerAngles().x, 45.0f, 1e-3f) << "the rotation is left alone";
}

TEST_F(CameraFollowTest, NoPlayerIsLoggedAndTheTargetStays) {
    auto* follow = engine::CreateObject("CameraTarget")->AddComponent<game::CameraController>();
    Frame(2);
    EXPECT_TRUE(log.Contains("no player to follow"));
    EXPECT_EQ(follow->transform().position(), engine::kVecZero);
}

}  // namespace

namespace {

class CameraShakerHookTest : public MainCameraTest {};

TEST_F(CameraShakerHookTest, ShakesAskedForByOtherSubsystemsReachTheGameCamera) {
    game::ShakeCamera(2, 3, 1);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 3.0f);
    // Immediate, because the next call comes in the same frame and must already find no camera.
    // The fixture's camera pointer is dangling from here on.
    engine::DestroyImmediate(&camera->gameObject());
    game::ShakeCamera(2, 3, 1);  // no camera: logged, nothing happens
    EXPECT_TRUE(log.Contains("camera shake skipped"));
}

}  // namespace
