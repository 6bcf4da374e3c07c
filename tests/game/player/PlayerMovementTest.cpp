// Walking, running, turning and the ground push of the player, and what stops each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/support/Time.h"
#include "game/player/PlayerFixture.h"
#include "game/player/PlayerMovement.h"

namespace {

using game::INPUT_TYPE;
using game::PlayerMovement;

// Steers a player with a simulated stick and keys, lets time run, and measures how far it moved,
// which way it faces and whether it counts as idle. Most checks compare the position before and
// after a run of known length, so a distance translates directly into a speed. SetUp builds the
// services before the player and uses a turn rate of 720 degrees per second, at which a quarter
// turn takes 0.125 s and is long finished within a one-second run.
class PlayerMovementTest : public player_testing::PlayerFixture {
protected:
    void SetUp() override {
        MakeServices();
        MakePlayer();
        movement->rotateSpeed = 720.0f;
        Frame();  // first frames: the services load, the movement takes them
    }
};

// The switches have defaults, so a row names only what differs from a plain walk. The four
// expected results have none and are spelled out in each row. Rows use designated initializers,
// which must follow the order of these fields.
struct MoveCase {
    const char* what;
    engine::Vec2 stick;
    bool runKey = false;
    bool runButton = false;
    bool runPerk = false;
    bool web = false;
    bool frozen = false;
    bool controllerOff = false;
    bool allowMovement = true;
    // Walking gives 5, running doubles it to 10, and a web multiplies the result by 0.2, giving 1
    // or 2. A half-pushed stick still gives 5, because its length does not scale the speed.
    float speed;      // units per second on the ground plane
    // Follows the input and the freeze, not the distance covered: a player whose controller is off
    // stands still but is not idle.
    bool idle;
    bool turns;       // toward the stick's direction (east)
    bool pushedDown;  // 20 units per second
};

TEST_F(PlayerMovementTest, MovementTable) {
    const std::vector<MoveCase> cases = {
        {.what = "half stick", .stick = {0.5f, 0.0f}, .speed = 5, .idle = false, .turns = true, .pushedDown = true},
        {.what = "stick at rest", .stick = {0.0f, 0.0f}, .speed = 0, .idle = true, .turns = false, .pushedDown = true},
        {.what = "run key without the perk", .stick = {1, 0}, .runKey = true, .speed = 5, .idle = false, .turns = true,
         .pushedDown = true},
        {.what = "run key with the perk", .stick = {1, 0}, .runKey = true, .runPerk = true, .speed = 10, .idle = false,
         .turns = true, .pushedDown = true},
        {.what = "run button with the perk", .stick = {1, 0}, .runButton = true, .runPerk = true, .speed = 10,
         .idle = false, .turns = true, .pushedDown = true},
        {.what = "run button without the perk", .stick = {1, 0}, .runButton = true, .speed = 5, .idle = false,
         .turns = true, .pushedDown = true},
        {.what = "web while walking", .stick = {1, 0}, .web = true, .speed = 1, .idle = false, .turns = true,
         .pushedDown = true},
        {.what = "web while running", .stick = {1, 0}, .runKey = true, .runPerk = true, .web = true, .speed = 2,
         .idle = false, .turns = true, .pushedDown = true},
        {.what = "frozen", .stick = {1, 0}, .frozen = true, .speed = 0, .idle = true, .turns = false,
         .pushedDown = false},
        {.what = "controller off", .stick = {1, 0}, .controllerOff = true, .speed = 0, .idle = false, .turns = true,
         .pushedDown = false},
        {.what = "movement not allowed", .stick = {1, 0}, .allowMovement = false, .speed = 0, .idle = false,
         .turns = true, .pushedDown = true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to a standing start facing north.
        world().input = {};
        Frame();
        // The position is written only while the controller is off, and the row's own setting is
        // applied afterwards.
        controller->SetEnabled(false);
        player->transform().SetPosition({0, 0, 0});
        player->transform().SetEulerAngles({0, 0, 0});
        controller->SetEnabled(!c.controllerOff);
        // One player serves the whole table, so the settings of the previous row are overwritten
        // here, including those the row leaves at their defaults.
        gm->unlockedSkillRunToggle = c.runPerk;
        movement->runPressed = c.runButton;
        movement->allowMovement = c.allowMovement;
        movement->outSourceMoveSpeedMultiplier = 1.0f;
        // The field is written directly instead of calling FreezePlayer, so no freeze event is
        // involved in this table.
        hub->freezePlayer = c.frozen;
        // A null web slows the player without an object to attach, which is enough to test the
        // speed.
        if (c.web) movement->GettingSlowed(nullptr);
        Stick(c.stick.x, c.stick.y);
        if (c.runKey) Hold(engine::KeyCode::LeftShift);

        const engine::Vec3 start = Position();
        // Exactly one second passes, so the flat distance below equals the speed in units per
        // second.
        RunFor(1.0f);
        EXPECT_NEAR(Flat(Position(), start), c.speed, 0.05f);
        if (c.speed > 0) {
            EXPECT_GT(Position().x, start.x) << "moves along the stick, east";
        }
        EXPECT_EQ(movement->isIdle, c.idle);
        EXPECT_NEAR(Yaw(), c.turns ? 90.0f : 0.0f, 0.5f);
        // There is no floor in this test, so a pushed player sinks the full 20 units in the
        // second. Frozen players and those with the controller off are not moved down at all.
        const float drop = c.pushedDown ? -20.0f : 0.0f;
        EXPECT_NEAR(Position().y - start.y, drop, 0.1f);
        // The slow lasts 2 s, and 1.0 plus 1.5 s have passed after this.
        if (c.web) RunFor(1.5f);  // let the slow end before the next case
    }
}

TEST_F(PlayerMovementTest, StandsOnTheFloorAndStopsAtAWall) {
    auto box = [](const char* name, const engine::Vec3& at, const engine::Vec3& size) {
        engine::GameObject* go = engine::CreateObject(name);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->size = size;
    };
    // Centred at -0.5 and 1 thick, so its top is at y = 0 and a standing player's centre rests
    // near y = 1.
    box("Floor", {0, -0.5f, 0}, {20, 1, 40});
    box("Wall", {0, 1, 5}, {20, 2, 1});  // its near face at z = 4.5
    controller->SetEnabled(false);
    player->transform().SetPosition({0, 1.1f, 0});  // the capsule's foot just above the floor
    controller->SetEnabled(true);
    // The boxes and the player were just placed, so physics is brought up to date before the first
    // move is tested against them.
    engine::Physics::SyncTransforms();

    RunFor(0.5f);
    EXPECT_TRUE(controller->isGrounded()) << "the push down ends on the floor";
    EXPECT_NEAR(Position().y, 1.0f, 0.1f);

    Stick(0, 1);
    // Unhindered, 2 s at 5 units per second would reach z = 10. The two bounds below show that the
    // player came close to the wall and did not enter it.
    RunFor(2.0f);
    EXPECT_LT(Position().z, 4.5f - 0.45f) << "the wall stops the player";
    EXPECT_GT(Position().z, 3.5f);
    EXPECT_NEAR(Position().y, 1.0f, 0.1f) << "still standing on the floor";
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(PlayerMovementTest, TurnsTowardTheStickAtTheTurnRateWithoutOvershooting) {
    movement->rotateSpeed = 90.0f;
    Stick(1, 0);
    RunFor(0.5f);
    EXPECT_NEAR(Yaw(), 45.0f, 1.0f);
    // Another second at 90 degrees per second would carry the turn from 45 to 135, so ending at 90
    // shows that it is clamped to the stick's direction.
    RunFor(1.0f);
    EXPECT_NEAR(Yaw(), 90.0f, 0.01f);
}

TEST_F(PlayerMovementTest, DeadPlayerStandsStillAndKeepsItsIdleFlag) {
    // Replaces the player from SetUp, which has no health component, and the fixture's pointers
    // now refer to the new one.
    MakePlayer(/*withHealth=*/true);
    Frame();
    ASSERT_EQ(hub->playerHealth.Get(), health) << "the hub finds the health component";
    Stick(0, 1);
    RunFor(0.2f);
    // The player must be walking before it dies. A dead player treated like a frozen one would
    // turn idle, so the flag staying false tells the two apart.
    ASSERT_FALSE(movement->isIdle);

    health->dead = true;
    const engine::Vec3 at = Position();
    const float yaw = Yaw();
    // The stick swings from north to east, so a turn that still ran while dead would show in the
    // yaw.
    Stick(1, 0);
    RunFor(0.5f);
    EXPECT_EQ(Position(), at) << "no move, not even down";
    EXPECT_NEAR(Yaw(), yaw, 1e-3f);
    EXPECT_FALSE(movement->isIdle) << "the idle flag keeps its last value";
}

TEST_F(PlayerMovementTest, ReadsTheControlTheSettingsName) {
    Stick(0, 1);
    settings->ChangeMobileInputControl(static_cast<int>(INPUT_TYPE::MOBILE_JOYSTICK));
    EXPECT_TRUE(stick->gameObject().activeSelf());
    EXPECT_FALSE(pad->gameObject().activeSelf());
    engine::Vec3 start = Position();
    RunFor(1.0f);
    EXPECT_NEAR(Flat(Position(), start), 5.0f, 0.05f) << "the stick drives the player";

    settings->SetInputType(INPUT_TYPE::KEYBOARD);
    EXPECT_FALSE(stick->gameObject().activeSelf());
    EXPECT_FALSE(pad->gameObject().activeSelf());
    start = Position();
    // The stick is still held north from the start of the test, so standing still proves the input
    // is ignored and not merely absent.
    RunFor(0.5f);
    EXPECT_NEAR(Flat(Position(), start), 0.0f, 1e-4f) << "the keyboard type reads no movement";
    EXPECT_TRUE(movement->isIdle);
}

TEST_F(PlayerMovementTest, TwoWebsOneSecondApartSlowForTwoSecondsFromTheSecond) {
    engine::GameObject* firstWeb = engine::CreateObject("Web 1");
    engine::GameObject* secondWeb = engine::CreateObject("Web 2");
    // The web starts hidden and away from the player, so that showing it, attaching it and zeroing
    // its local position are visible changes.
    firstWeb->SetActive(false);
    firstWeb->transform().SetPosition({4, 0, 4});
    // These references read as false once their objects are destroyed, which the raw pointers
    // could not tell.
    engine::Ref<engine::GameObject> first = firstWeb, second = secondWeb;

    movement->GettingSlowed(firstWeb);
    EXPECT_TRUE(firstWeb->activeSelf()) << "the web is shown on the player";
    EXPECT_EQ(firstWeb->transform().parent(), &player->transform());
    EXPECT_EQ(firstWeb->transform().localPosition, engine::kVecZero);
    RunFor(1.0f);
    movement->GettingSlowed(secondWeb);
    EXPECT_EQ(movement->sourceSpeedDecreaseModels.size(), 2u);

    // The second web came at 1.0 s, so the slow should end at 3.0 s. This stops at 2.9 s, when a
    // slow counted from the first web would have ended at 2.0 s.
    RunFor(1.9f);
    EXPECT_FLOAT_EQ(movement->outSourceMoveSpeedMultiplier, 0.2f) << "the second web restarted the 2 s";
    EXPECT_TRUE(first && second);

    // Now at 3.1 s, just past the end of the restarted slow.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(movement->outSourceMoveSpeedMultiplier, 1.0f);
    EXPECT_FALSE(first) << "every web attached during the slow is destroyed at its end";
    EXPECT_FALSE(second);
    EXPECT_TRUE(movement->sourceSpeedDecreaseModels.empty());
}

TEST_F(PlayerMovementTest, RunButtonShowsOnlyWithTheRunReward) {
    EXPECT_FALSE(runButton->activeSelf());

    gm->unlockedSkillRunToggle = true;
    // The first player already had its first frames without the reward, so a new one is made to be
    // built with it.
    MakePlayer();
    Frame();
    EXPECT_TRUE(runButton->activeSelf());
}

// The level is built after the settings have loaded: the control it shows is the chosen one
// from the moment it is switched on, not the one it was built with.
class PlayerControlsTest : public player_testing::PlayerFixture {};

// This fixture has no SetUp of its own, so each test decides whether the services exist, and have
// loaded, before the player is made.
TEST_F(PlayerControlsTest, ALevelShowsTheChosenControlFromItsSwitchOn) {
    MakeServices();
    Frame();
    settings->ChangeMobileInputControl(static_cast<int>(INPUT_TYPE::MOBILE_JOYSTICK));

    MakePlayer();  // both controls are built shown
    // Checked with no frame in between, so the choice must be applied during the switch-on and not
    // by a later update.
    EXPECT_TRUE(stick->gameObject().activeSelf());
    EXPECT_FALSE(pad->gameObject().activeSelf());

    settings->ChangeMobileInputControl(static_cast<int>(INPUT_TYPE::MOBILE_DPAD));
    Frame();
    settings->ChangeMobileInputControl(static_cast<int>(INPUT_TYPE::MOBILE_JOYSTICK));
    EXPECT_TRUE(stick->gameObject().activeSelf()) << "the change after the first frame is followed";
    EXPECT_FALSE(pad->gameObject().activeSelf());
}

TEST_F(PlayerControlsTest, PlayerBuiltWithTheServicesFollowsTheirFirstLoad) {
    // Saved before the services are made, so their first load finds it.
    store().Save<std::int32_t>("MOBILE_CONTROL_INPUT_SETTING", static_cast<std::int32_t>(INPUT_TYPE::MOBILE_JOYSTICK));
    MakeServices();
    MakePlayer();  // same frame: the settings have not loaded yet
    EXPECT_TRUE(pad->gameObject().activeSelf()) << "the default control until the settings load";
    Frame();
    EXPECT_TRUE(stick->gameObject().activeSelf()) << "the saved choice, once loaded";
    EXPECT_FALSE(pad->gameObject().activeSelf());
}

TEST_F(PlayerControlsTest, WithoutSettingsTheDefaultControlShowsAndMoves) {
    // MakeServices is not called, so the movement finds no settings, logs that and falls back to
    // the pad at the normal walking speed.
    MakePlayer();
    Frame();
    EXPECT_TRUE(pad->gameObject().activeSelf());
    EXPECT_FALSE(stick->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains("no SettingManager"));
    Stick(0, 1);
    const engine::Vec3 start = Position();
    RunFor(1.0f);
    EXPECT_NEAR(Flat(Position(), start), 5.0f, 0.05f);
}

TEST_F(PlayerControlsTest, AGonePlayerNoLongerFollowsTheSetting) {
    MakeServices();
    Frame();
    // Other listeners may already be registered, so the test compares with this count instead of
    // expecting 0 or 1.
    const std::size_t before = settings->onChangeInputType.ListenerCount();
    MakePlayer();
    Frame();
    EXPECT_EQ(settings->onChangeInputType.ListenerCount(), before + 1);
    engine::Destroy(player);
    Frame();
    EXPECT_EQ(settings->onChangeInputType.ListenerCount(), before) << "the movement removed its listener";
    const bool padShown = pad->gameObject().activeSelf();
    // A live player would answer this change by showing the stick in place of the pad.
    settings->ChangeMobileInputControl(static_cast<int>(INPUT_TYPE::MOBILE_JOYSTICK));
    EXPECT_EQ(pad->gameObject().activeSelf(), padShown) << "the gone player's controls are left alone";
}

}  // namespace
