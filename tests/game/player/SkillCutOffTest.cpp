// A button skill's use cut off half way (the player hidden by a cutscene, or the skill's
// component destroyed) ends at once, so the player never comes back locked, shielded or
// frozen, and the next use runs as usual.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "game/player/ButtonSkillsFixture.h"

namespace {

using game::BasicSkills;

class SkillCutOffTest : public player_testing::ButtonSkillsFixture {
protected:
    struct Skill {
        const char* name;
        BasicSkills which;
        std::function<bool()> inUse;   // what a running use holds
        std::function<bool()> atRest;  // and all of it given back
    };

    std::vector<Skill> Skills() {
        return {
            {"Guardian Boulder", BasicSkills::GUARDIAN_BOULDER,
             [&] { return rockArmor->activeSelf() && healthPart->godMode && !movement->enabled(); },
             [&] { return !rockArmor->activeSelf() && !healthPart->godMode && movement->enabled(); }},
            {"Shaman Vision", BasicSkills::SHAMAN_VISION, [&] { return visionGo->activeSelf(); },
             [&] { return !visionGo->activeSelf(); }},
            {"Chrono Flash", BasicSkills::CHRONO_FLASH, [&] { return hub->freezePlayer; },
             [&] { return !hub->freezePlayer; }},
        };
    }

    // A flash has somewhere to go back to: the player stood at `from` for a second, then moved.
    void StandThenMove(const engine::Vec3& from, const engine::Vec3& to) {
        Teleport(from);
        RunFor(1.0f);
        Teleport(to);
        Frame();
    }
    void Teleport(const engine::Vec3& to) {
        controller->SetEnabled(false);
        player->transform().SetPosition(to);
        controller->SetEnabled(true);
    }

    // The skill made active and used 0.2 s ago, after standing at `stood` and moving away.
    void UseAfterMoving(const Skill& s) {
        skills->ActivateSkill(&records[static_cast<std::size_t>(s.which)]);
        StandThenMove(stood, moved);
        Use(s.which);
        RunFor(0.2f);
    }

    const engine::Vec3 stood{0.0f, 0.0f, 0.0f};
    const engine::Vec3 moved{4.0f, 0.0f, 0.0f};
};

TEST_F(SkillCutOffTest, AUseCutOffByTheCutsceneHidingThePlayerEndsAndTheNextUseWorks) {
    for (const Skill& s : Skills()) {
        SCOPED_TRACE(s.name);
        UseAfterMoving(s);
        ASSERT_TRUE(s.inUse());

        player->SetActive(false);
        EXPECT_TRUE(s.atRest()) << "ended as the player went";
        RunFor(2.0f);
        player->SetActive(true);
        Frame();
        EXPECT_TRUE(s.atRest()) << "nothing held when it comes back";
        if (s.which == BasicSkills::CHRONO_FLASH) {
            EXPECT_LT(Flat(Position(), stood), 0.05f) << "the flash still took it back";
        }

        Use(s.which);
        RunFor(0.2f);
        EXPECT_TRUE(s.inUse()) << "a new use";
        RunFor(5.0f);
        EXPECT_TRUE(s.atRest()) << "runs to its end";
    }
    EXPECT_EQ(log.Count("SkILL Boulder ON"), 2);
    EXPECT_EQ(log.Count("SKILL Boulder OFF"), 2) << "each use ended once";
}

TEST_F(SkillCutOffTest, AUseWhoseSkillComponentIsDestroyedEnds) {
    for (const Skill& s : Skills()) {
        SCOPED_TRACE(s.name);
        game::SKILLBase* component = skills->GetSkillScript(&records[static_cast<std::size_t>(s.which)]);
        UseAfterMoving(s);
        ASSERT_TRUE(s.inUse());
        engine::Destroy(component);
        Frame();
        EXPECT_TRUE(s.atRest());
        RunFor(2.0f);
        EXPECT_TRUE(s.atRest());
        skills->DeactivateSkill();
    }
}

TEST_F(SkillCutOffTest, ASkillSwitchedAwayMidUseStillEndsOnItsOwnTime) {
    for (const Skill& s : Skills()) {
        SCOPED_TRACE(s.name);
        UseAfterMoving(s);
        skills->ActivateSkill(&records[static_cast<std::size_t>(BasicSkills::BOINK)]);
        EXPECT_TRUE(s.inUse()) << "switching the skill away does not cut the use short";
        RunFor(5.0f);
        EXPECT_TRUE(s.atRest());
    }
}

// Switched away, the component hears no switch-off when its player goes or it is destroyed;
// the use still ends then rather than being lost with its routine.
TEST_F(SkillCutOffTest, ASkillSwitchedAwayMidUseEndsWhenItsPlayerIsHiddenOrItIsDestroyed) {
    for (const bool destroy : {false, true}) {
        for (const Skill& s : Skills()) {
            SCOPED_TRACE(std::string(s.name) + (destroy ? ", destroyed" : ", hidden"));
            game::SKILLBase* component = skills->GetSkillScript(&records[static_cast<std::size_t>(s.which)]);
            UseAfterMoving(s);
            skills->ActivateSkill(&records[static_cast<std::size_t>(BasicSkills::BOINK)]);
            ASSERT_TRUE(s.inUse());
            if (destroy) {
                engine::Destroy(component);
            } else {
                player->SetActive(false);
            }
            Frame();
            RunFor(2.0f);
            if (!destroy) player->SetActive(true);
            Frame();
            EXPECT_TRUE(s.atRest()) << "nothing held when it comes back";
            if (s.which == BasicSkills::CHRONO_FLASH) {
                EXPECT_LT(Flat(Position(), stood), 0.05f) << "the flash still took it back";
            }
        }
        if (destroy) break;
    }
}

}  // namespace
