// The skill holder: which component and control a skill switches on, the cooldown and its
// fill, the skill key, and when a use does nothing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/player/PlayerPartsFixture.h"

namespace {

using game::BasicSkills;
using player_testing::CountsOf;

// Drives the skill holder in a started level and reads the outcome off the parts around it: the
// skill components, the button, the stick, the cooldown images and the call counters. A typical
// test hands ActivateSkill a record, presses with UseSkill or the key, then runs frames so the
// cooldown counts down. The holder keeps the record's address, so an edited copy has to live as
// long as the calls that use it. PresetSkillTest sets its skill before the level starts instead,
// and BrokenSkill throws when it is switched off.
class PlayerSkillTest : public player_testing::PlayerPartsFixture {
protected:
    void SetUp() override { StartLevel(); }
    const game::SkillSo* Skill(BasicSkills which) const { return &records[static_cast<std::size_t>(which)]; }
    // The expected mapping is written out here rather than asked of GetSkillScript, so a wrong
    // choice in the holder shows up. A value outside the six gives null, and a test using one has
    // to name its component itself.
    game::SKILLBase* ComponentOf(BasicSkills which) const {
        switch (which) {
            case BasicSkills::GUARDIAN_BOULDER: return boulder;
            case BasicSkills::CHRONO_FLASH: return timelapse;
            case BasicSkills::FLESH_HOOK: return hook;
            case BasicSkills::SHAMAN_VISION: return vision;
            case BasicSkills::BOINK: return leap;
            case BasicSkills::GRAPPLING_HOOK: return grapple;
        }
        return nullptr;
    }

    // Skill() indexes this array by enum value, so the records must stand in the order of
    // BasicSkills; BOINK, for one, is records[4].
    std::array<game::SkillSo, 6> records = player_testing::MakeSkillRecords();
};

TEST_F(PlayerSkillTest, EachSkillSwitchesOnItsOwnComponentAndControlAndNoneSwitchesAllOff) {
    int sceneUses = 0;
    skills->onUseSkill.AddSceneListener([&] { ++sceneUses; });
    struct Case {
        const char* name;
        const game::SkillSo* skill;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 6; ++i) cases.push_back({records[static_cast<std::size_t>(i)].id.c_str(), &records[static_cast<std::size_t>(i)]});
    // Comes after the six, so it starts with the last skill still on and shows that null switches
    // it off.
    cases.push_back({"no skill", nullptr});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skills->skillIsCooldown = false;
        skills->ActivateSkill(c.skill);
        // With no skill this stays null and matches no component, so the loop below then expects
        // every one of them to be off.
        game::SKILLBase* chosen = c.skill != nullptr ? ComponentOf(c.skill->skillEnum) : nullptr;
        for (game::SKILLBase* s : SkillComponents()) {
            EXPECT_EQ(s->enabled(), s == chosen);
            EXPECT_EQ(s->isUsed, s == chosen);
        }
        const bool aimed = c.skill != nullptr && c.skill->useJoystickIndicatorSkill;
        EXPECT_EQ(stickSkill->enabled(), aimed);
        // An active skill shows one control, the button or the stick, and no skill shows neither.
        // That is why the null case is tested apart from aimed.
        EXPECT_EQ(skillButton->activeSelf(), c.skill != nullptr && !aimed);
        EXPECT_EQ(skillStickUi->activeSelf(), aimed);
        if (c.skill != nullptr) {
            EXPECT_EQ(cooldownFill->sprite, c.skill->skillIcon);
            EXPECT_EQ(cooldownBack->sprite, c.skill->skillIcon);
            EXPECT_EQ(stickIcon->sprite, c.skill->skillIcon);
            EXPECT_EQ(skills->useJoystickIndicatorSkill, aimed);
            // The count stays at 2 from skill to skill: the holder's own listener must be dropped
            // on a change, or each activation would add one and a press would perform several
            // times.
            EXPECT_EQ(skills->onUseSkill.ListenerCount(), 2u) << "its own, and the scene's binding";
        }
    }
    skills->ActivateSkill(Skill(BasicSkills::BOINK));
    skills->DeactivateSkill();
    EXPECT_EQ(skills->currentPlayerSkill, nullptr);
    EXPECT_FALSE(leap->enabled());
    EXPECT_FALSE(skillButton->activeSelf());
    // The listener left is the scene's; the holder took back its own.
    EXPECT_EQ(skills->onUseSkill.ListenerCount(), 1u);
}

TEST_F(PlayerSkillTest, ActivatingTheActiveSkillAgainKeepsItOnAndOnePressPerformsOnce) {
    skills->ActivateSkill(Skill(BasicSkills::SHAMAN_VISION));
    skills->ActivateSkill(Skill(BasicSkills::SHAMAN_VISION));
    EXPECT_EQ(CountsOf(vision).activations, 1);
    skills->UseSkill();
    // A listener added again by the second activation would make this 2 for a single press.
    EXPECT_EQ(CountsOf(vision).performed, 1);
    EXPECT_TRUE(skills->skillIsCooldown);
    EXPECT_FLOAT_EQ(skills->currentCdSkillTimer, 4.0f);
}

TEST_F(PlayerSkillTest, AnUnknownSkillIsPerformedByShamanVision) {
    game::SkillSo odd = records[0];
    // The value matches no case in ComponentOf, while the rest of the copy still belongs to the
    // boulder record. Choosing by anything but skillEnum would switch on boulder.
    odd.skillEnum = static_cast<BasicSkills>(42);
    EXPECT_EQ(skills->GetSkillScript(&odd), vision);
    skills->ActivateSkill(&odd);
    EXPECT_TRUE(vision->enabled());
    EXPECT_FALSE(boulder->enabled());
}

TEST_F(PlayerSkillTest, TheCooldownFillsUpAndEndsOnce) {
    game::SkillSo threeSeconds = records[0];
    threeSeconds.skillCooldownDuration = 3.0f;
    skills->ActivateSkill(&threeSeconds);
    int finished = 0;
    skills->onFinishCooldown.AddListener([&] { ++finished; });
    skills->UseSkill();
    RunFor(1.5f);
    // Half of the 3 s has passed, so the timer is at 1.5 and the fill at 1 - 1.5 / 3 = 0.5.
    EXPECT_NEAR(cooldownFill->fillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(skills->currentCdSkillTimer, 1.5f, 0.01f);
    skills->UseSkill();
    EXPECT_EQ(CountsOf(boulder).performed, 1) << "a press during the cooldown does nothing";
    ASSERT_TRUE(RunUntil([&] { return !skills->skillIsCooldown; }, 2.0f));
    // Frames need not land on the exact end, so the timer may finish a little below zero, while
    // the fill must still be exactly full.
    EXPECT_LE(skills->currentCdSkillTimer, 0.0f);
    EXPECT_FLOAT_EQ(cooldownFill->fillAmount(), 1.0f);
    EXPECT_EQ(finished, 1);
    skills->UseSkill();
    EXPECT_EQ(CountsOf(boulder).performed, 2) << "usable again";
}

TEST_F(PlayerSkillTest, TheCooldownStandsStillWhileFrozenOrWithoutASkill) {
    game::SkillSo threeSeconds = records[0];
    threeSeconds.skillCooldownDuration = 3.0f;
    skills->ActivateSkill(&threeSeconds);
    skills->UseSkill();
    RunFor(1.0f);
    hub->FreezePlayer(true);
    RunFor(2.0f);
    // 3 s less the 1 s that ran before the freeze leaves 2; the 2 s spent frozen take nothing off.
    EXPECT_NEAR(skills->currentCdSkillTimer, 2.0f, 0.02f) << "frozen by a dialogue";
    hub->FreezePlayer(false);

    skills->DeactivateSkill();
    RunFor(2.0f);
    EXPECT_NEAR(skills->currentCdSkillTimer, 2.0f, 0.02f) << "no active skill";
    EXPECT_TRUE(skills->skillIsCooldown);

    // The old time left goes on; the fill reads the new skill's duration of 4 s.
    skills->ActivateSkill(Skill(BasicSkills::SHAMAN_VISION));
    RunFor(1.0f);
    EXPECT_NEAR(skills->currentCdSkillTimer, 1.0f, 0.02f);
    // 1 s left of the new 4 s gives 1 - 1 / 4 = 0.75. Measured against the old 3 s it would be
    // about 0.67, outside the tolerance.
    EXPECT_NEAR(cooldownFill->fillAmount(), 0.75f, 0.01f);
}

TEST_F(PlayerSkillTest, ACooldownOfNoLengthEndsAtOnceWithAFullFill) {
    for (float duration : {0.0f, -2.0f}) {
        SCOPED_TRACE(duration);
        game::SkillSo instant = records[4];
        instant.skillCooldownDuration = duration;
        skills->ActivateSkill(&instant);
        // Emptied first, so a full fill below can only have been written by the cooldown. Dividing
        // a zero timer by a zero duration would give NaN, which the check further down rules out.
        cooldownFill->SetFillAmount(0.0f);
        skills->UseSkill();
        Frame();
        EXPECT_FALSE(skills->skillIsCooldown);
        EXPECT_FALSE(std::isnan(cooldownFill->fillAmount()));
        EXPECT_FLOAT_EQ(cooldownFill->fillAmount(), 1.0f);
    }
}

TEST_F(PlayerSkillTest, AUseDoesNothingWhileFrozenDeadOrWithoutASkill) {
    skills->UseSkill();
    EXPECT_FALSE(skills->skillIsCooldown) << "no skill";

    skills->ActivateSkill(Skill(BasicSkills::SHAMAN_VISION));
    hub->FreezePlayer(true);
    skills->UseSkill();
    EXPECT_FALSE(skills->skillIsCooldown) << "frozen: the button works no more than the key";
    EXPECT_EQ(CountsOf(vision).performed, 0);
    hub->FreezePlayer(false);

    // Death comes last because nothing here undoes it, and the freeze is lifted first so that it
    // cannot be what stops the use.
    healthPart->Kill("gone");
    skills->UseSkill();
    EXPECT_FALSE(skills->skillIsCooldown) << "dead";
    EXPECT_EQ(CountsOf(vision).performed, 0);
}

TEST_F(PlayerSkillTest, TheSkillKeyWorksOnlyForSkillsThatAllowIt) {
    game::SkillSo buttonOnly = records[3];
    buttonOnly.canUseHotkey = false;
    skills->ActivateSkill(&buttonOnly);
    Tap(engine::KeyCode::Q);
    EXPECT_FALSE(skills->skillIsCooldown);
    skills->UseSkill();
    EXPECT_TRUE(skills->skillIsCooldown) << "the button still works";

    // Without this the cooldown from the button press would block the key press as well, and the
    // key would prove nothing.
    skills->skillIsCooldown = false;
    skills->ActivateSkill(Skill(BasicSkills::SHAMAN_VISION));
    Tap(engine::KeyCode::Q);
    EXPECT_TRUE(skills->skillIsCooldown);
    // One use came from the button and one from the allowed key; the refused key press added none.
    EXPECT_EQ(CountsOf(vision).performed, 2);
}

class PresetSkillTest : public PlayerSkillTest {
protected:
    void SetUp() override {
        // Has to be set before StartLevel, and the base SetUp is not called because it would start
        // the level with no preset. The records are ready by now, since members are built before
        // SetUp runs.
        presetSkill = Skill(BasicSkills::FLESH_HOOK);
        StartLevel();
    }
};

TEST_F(PresetSkillTest, APresetSkillIsSetUpAtTheFirstFrame) {
    EXPECT_TRUE(hook->enabled());
    EXPECT_TRUE(stickSkill->enabled());
    EXPECT_TRUE(skillStickUi->activeSelf());
    EXPECT_FALSE(skillButton->activeSelf());
    EXPECT_FALSE(skills->skillIsCooldown) << "a load starts with no cooldown";
}

}  // namespace

namespace {

class BrokenSkill : public game::SKILLBase {
public:
    void OnDeactivateSkill() override { throw std::runtime_error("the skill's effect is gone"); }
};

TEST_F(PlayerSkillTest, AFailingSwitchOffIsLoggedAndTheSkillIsOffAnyway) {
    auto* broken = player->AddComponent<BrokenSkill>();
    Frame();
    EXPECT_TRUE(broken->isUsed);
    // The hook throws inside this call. The exception must be caught and logged on the way, or it
    // would leave the test here before the checks.
    broken->SetEnabled(false);
    EXPECT_FALSE(broken->enabled());
    EXPECT_TRUE(log.Contains("the skill's effect is gone"));
    Frame();
}

}  // namespace
