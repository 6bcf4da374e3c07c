// Guardian Boulder: the rock armour holds damage off and the player still for its time, and
// its end gives back only what it took.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "game/player/ButtonSkillsFixture.h"

namespace {

using game::BasicSkills;

// Uses the rock armour through the skill holder and checks the armour object, the player's
// movement and god mode, both while a use runs and after it ends. The armour object starts
// switched off, so its active state shows whether a use still holds it. God mode and movement can
// also be changed by others, so several tests set them from outside and check that the skill's end
// respects that.
class GuardianBoulderTest : public player_testing::ButtonSkillsFixture {};

TEST_F(GuardianBoulderTest, AHitWithinTheArmourDoesNothingAndRightAfterItKills) {
    Use(BasicSkills::GUARDIAN_BOULDER);
    EXPECT_EQ(animator->currentStateName(), "Guardian Boulder");
    EXPECT_TRUE(rockArmor->activeSelf());
    EXPECT_FALSE(movement->enabled()) << "the player stands still inside the armour";
    // This point and the next one, 0.15 s later, bracket the end of the armour: still up at 0.4 s,
    // gone by 0.55 s.
    RunFor(0.4f);
    healthPart->TakeDamage(100.0f, "crushed");
    EXPECT_FALSE(healthPart->isDead);

    RunFor(0.15f);
    EXPECT_FALSE(rockArmor->activeSelf());
    EXPECT_TRUE(movement->enabled());
    EXPECT_FALSE(healthPart->godMode);
    healthPart->TakeDamage(100.0f, "crushed");
    EXPECT_TRUE(healthPart->isDead);
    EXPECT_EQ(log.Count("SkILL Boulder ON"), 1);
    EXPECT_EQ(log.Count("SKILL Boulder OFF"), 1);
}

// Taken from a pickup and used at once: the skill has not had its first frame yet.
TEST_F(GuardianBoulderTest, AUseInTheFrameTheSkillIsTakenStillArmoursThePlayer) {
    skills->ActivateSkill(&records[static_cast<std::size_t>(BasicSkills::GUARDIAN_BOULDER)]);
    // No frame runs between taking the skill and using it, so whatever the use needs from the
    // player has to be in place before the skill's first frame.
    skills->UseSkill();
    ASSERT_FALSE(boulder->hadFirstFrame());
    EXPECT_FALSE(movement->enabled());
    healthPart->TakeDamage(100.0f, "crushed");
    EXPECT_FALSE(healthPart->isDead);
    RunFor(0.6f);
    EXPECT_FALSE(rockArmor->activeSelf());
    EXPECT_TRUE(movement->enabled());
    EXPECT_FALSE(healthPart->godMode);
}

TEST_F(GuardianBoulderTest, TheEndGivesBackOnlyWhatTheArmourTook) {
    struct Case {
        const char* name;
        std::function<void()> before;  // at the use
        std::function<void()> during;  // 0.3 s in
        bool godModeAfter;
        bool movementAfter;
    };
    // In the third case god mode is already on through the armour, so setting it again changes no
    // visible value. The end must still tell that grant from its own and leave it on.
    const std::vector<Case> cases = {
        {"a plain use", [] {}, [] {}, false, true},
        {"a grant made before the use", [&] { healthPart->godMode = true; }, [] {}, true, true},
        {"a grant made during the armour (the chase's finish)", [] {}, [&] { healthPart->godMode = true; }, true, true},
        {"movement already switched off", [&] { movement->SetEnabled(false); }, [] {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases leave god mode on or movement off by design, so both are put back before
        // the next one prepares its own state.
        healthPart->godMode = false;
        movement->SetEnabled(true);
        c.before();
        Use(BasicSkills::GUARDIAN_BOULDER);
        RunFor(0.3f);
        // Happens 0.3 s into the use, while the armour is still up; the next 0.3 s carry it past
        // its end.
        c.during();
        RunFor(0.3f);
        EXPECT_EQ(boulder->RunningUses(), 0);
        EXPECT_FALSE(rockArmor->activeSelf());
        EXPECT_EQ(static_cast<bool>(healthPart->godMode), c.godModeAfter);
        EXPECT_EQ(movement->enabled(), c.movementAfter);
    }
}

TEST_F(GuardianBoulderTest, OverlappingUsesHoldTheArmourUntilTheLastEndsAndEachEndPlaysTheEffect) {
    engine::GameObject* burst = engine::CreateObject("BoulderBurst", player);
    // The object stays off until playOnActivation is false, so that switching it on cannot start
    // the effect and spoil the count of zero below.
    burst->SetActive(false);
    auto* vfx = burst->AddComponent<engine::ParticleEffect>();
    vfx->playOnActivation = false;
    burst->SetActive(true);
    boulder->skillVfx = vfx;
    Use(BasicSkills::GUARDIAN_BOULDER);
    RunFor(0.3f);
    // Starts 0.3 s after the first use, so the first is over by 0.55 s and the second runs on
    // until 0.7 s at the earliest. The checks at 0.6 s fall between the two ends, and those at
    // 0.85 s after both.
    Use(BasicSkills::GUARDIAN_BOULDER);
    EXPECT_EQ(vfx->playCount(), 0);
    RunFor(0.3f);  // the first use has ended
    EXPECT_EQ(vfx->playCount(), 1);
    EXPECT_EQ(boulder->RunningUses(), 1);
    EXPECT_TRUE(rockArmor->activeSelf());
    EXPECT_FALSE(movement->enabled());
    healthPart->TakeDamage(100.0f, "crushed");
    EXPECT_FALSE(healthPart->isDead) << "the second use still holds god mode";

    RunFor(0.25f);
    EXPECT_FALSE(rockArmor->activeSelf());
    EXPECT_TRUE(movement->enabled());
    EXPECT_FALSE(healthPart->godMode);
    EXPECT_EQ(vfx->playCount(), 2);
}

TEST_F(GuardianBoulderTest, TheArmourStandsStillWhileGameTimeDoes) {
    Use(BasicSkills::GUARDIAN_BOULDER);
    engine::Time::timeScale = 0.0f;
    // Far longer than the armour lasts, yet none of it counts. The full 0.55 s is then run at
    // normal speed, because the pause used up none of the armour's time.
    RunFor(2.0f);
    EXPECT_TRUE(rockArmor->activeSelf());
    engine::Time::timeScale = 1.0f;
    RunFor(0.55f);
    EXPECT_FALSE(rockArmor->activeSelf());
}

}  // namespace
