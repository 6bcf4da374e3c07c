// The aiming stick: its indicator follows the stick around the player, and letting go throws.
#include <gtest/gtest.h>

#include "engine/support/Math.h"
#include "game/player/PlayerPartsFixture.h"

namespace {

using game::BasicSkills;

// Feeds stick positions to the input and checks where the indicator's pivot turns and moves, and
// what letting go sets off. SetUp makes the hook active because it is an aimed skill, which
// switches the stick on, and then runs a frame in which the pivot leaves the player. From there
// the pivot has no parent, so its place is compared with the player's in world space. Tests that
// set an offset or speed call ActivateSkillIndicator themselves to get one known step.
class SkillJoystickTest : public player_testing::PlayerPartsFixture {
protected:
    void SetUp() override {
        StartLevel();
        skills->ActivateSkill(&records[static_cast<std::size_t>(BasicSkills::FLESH_HOOK)]);
        Frame();
    }
    void Aim(float x, float y) { world().input.widgets["aim"] = {x, y}; }
    // Removes the entry instead of setting it to zero, so the stick is released and not merely
    // held at its centre.
    void LetGo() { world().input.widgets.erase("aim"); }
    engine::Vec3 PivotOffset() const { return pivot->transform().position() - Position(); }

    std::array<game::SkillSo, 6> records = player_testing::MakeSkillRecords();
};

TEST_F(SkillJoystickTest, SwitchingTheStickOnAndOffSwapsTheStickAndItsButtonFace) {
    EXPECT_TRUE(log.Contains("Activate joystick skill"));
    EXPECT_TRUE(stickSkill->isUsed);
    EXPECT_FALSE(stickButtonFace->activeSelf());
    EXPECT_TRUE(skillStickUi->activeSelf());
    EXPECT_TRUE(pivot->activeSelf());
    EXPECT_EQ(pivot->transform().parent(), nullptr) << "the pivot left the player at the first frame";

    skills->ActivateSkill(&records[static_cast<std::size_t>(BasicSkills::BOINK)]);
    EXPECT_TRUE(log.Contains("Deactivate joystick skill"));
    EXPECT_FALSE(stickSkill->isUsed);
    EXPECT_TRUE(stickButtonFace->activeSelf());
    EXPECT_FALSE(skillStickUi->activeSelf());
    EXPECT_FALSE(pivot->activeSelf());
}

TEST_F(SkillJoystickTest, AtRestTheIndicatorPointsAlongTheOffsetAndStaysOnThePlayer) {
    stickSkill->rotationOffset = 30.0f;
    stickSkill->rotationSpeed = 1000.0f;  // the whole way in one frame
    stickSkill->ActivateSkillIndicator();
    EXPECT_TRUE(indicator->activeSelf());
    // At rest the stick's angle counts as 0, so the yaw is 0 - 30 = -30, which reads as 330.
    EXPECT_NEAR(stickSkill->currentIndicatorRotation, 330.0f, 1e-3f);
    EXPECT_LT(glm::length(PivotOffset()), 1e-4f);
    stickSkill->DeactivateSkillIndicator();
    EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(SkillJoystickTest, AFullDeflectionTurnsThePivotAndShiftsItOneUnit) {
    stickSkill->rotationOffset = -90.0f;
    stickSkill->rotationSpeed = 1000.0f;
    Aim(1.0f, 0.0f);  // east
    // The stick has to take in the new input during a frame before the indicator is asked to
    // follow it.
    Frame();
    stickSkill->ActivateSkillIndicator();
    // East is stick angle 0, and 0 - (-90) gives a yaw of 90.
    EXPECT_NEAR(stickSkill->currentIndicatorRotation, 90.0f, 1e-3f);
    const engine::Vec3 offset = PivotOffset();
    EXPECT_NEAR(offset.x, 1.0f, 1e-3f);
    EXPECT_NEAR(offset.z, 0.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 0.0f, 1e-3f);
}

TEST_F(SkillJoystickTest, TheIndicatorTurnsAFractionOfTheRestEachFrameTheShortWayRound) {
    stickSkill->rotationOffset = -90.0f;
    stickSkill->rotationSpeed = 5.0f;
    Aim(0.0f, 1.0f);  // north: yaw 0, 10 degrees away across 360
    Frame();
    // Set after the frame: without a cancel area shown, the hook puts the pivot back each frame.
    pivot->transform().SetEulerAngles({0.0f, 350.0f, 0.0f});
    stickSkill->ActivateSkillIndicator();
    // The remaining 10 degrees times the speed times the frame's seconds; a frame of 0.02 s would
    // turn it 1 degree, to 351. Going the long way round would bring the yaw below 350 instead.
    const float step = 10.0f * 5.0f * testing_support::kFrame;
    EXPECT_NEAR(stickSkill->currentIndicatorRotation, 350.0f + step, 1e-2f);
}

TEST_F(SkillJoystickTest, LettingGoOfTheStickThrowsOnceAndTheCancelAreaIsRemembered) {
    int thrown = 0;
    stickSkill->onPerformSkill.AddListener([&] { ++thrown; });
    Aim(0.5f, 0.5f);
    Frame(3);
    EXPECT_EQ(thrown, 0);
    // Must come before the stick is let go, because the throw reads the flag in the frame of the
    // release.
    stickSkill->IsHoveringCancel(true);
    LetGo();
    Frame();
    EXPECT_EQ(thrown, 1);
    EXPECT_FALSE(stickSkill->isHoveringCancel) << "the hook read and cleared it";
    EXPECT_FALSE(skills->skillIsCooldown) << "a cancelled throw costs no cooldown";
    // More frames with the stick released must not throw again; it is the change from held to
    // released that counts.
    Frame(3);
    EXPECT_EQ(thrown, 1);
}

}  // namespace
