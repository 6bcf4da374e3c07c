// The level player's hook skills as the content rigs them: aimed with the skill's stick, the
// flesh hook drags a crate back, and the grappling hook pulls the player to a post.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentSessionFixture.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/SkillSo.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSkill.h"
#include "game/player/skills/HookableTag.h"

namespace {

class HookRigTest : public content_testing::ContentSession {
protected:
    // Runs before each test body, and a fatal failure here makes the framework skip that body, so
    // the tests use hub without checking it again.
    void SetUp() override {
        EnterLevel1();
        hub = game::PlayerManager::Instance.Get();
        ASSERT_NE(hub, nullptr);
    }
    void Give(const std::string& skillId) {
        const auto* skill = game::RecordDatabase::Main().Find<game::SkillSo>(skillId);
        ASSERT_NE(skill, nullptr) << skillId;
        hub->playerSkill->ActivateSkill(skill);
        RunFor(0.1f);
    }
    // A hookable box `ahead` units along +z of the player, at hand height.
    game::HookableTag* Hookable(const std::string& name, float ahead) {
        // The place is worked out from where the player stands at the call: with ahead 5, the box
        // is 5 further along z and 1 higher. It does not follow the player afterwards.
        engine::GameObject* box = engine::CreateObject(name);
        box->transform().SetPosition(PlayerAt() + engine::Vec3{0.0f, 1.0f, ahead});
        box->AddComponent<engine::BoxCollider>()->size = {1.0f, 2.0f, 1.0f};
        auto* tag = box->AddComponent<game::HookableTag>();
        // The count belongs to the fixture, so arrivals of every box made in one test add up.
        tag->onArriveAtHooker.AddListener([this] { ++arrivals; });
        return tag;
    }
    // Aims north for a second, then lets go.
    void AimNorthAndRelease() {
        session->world().input.widgets["aim"] = engine::Vec2(0.0f, 1.0f);
        RunFor(1.0f);
        // Letting go means removing the entry, and it is the release that throws the hook. The
        // short run after it gives the skill frames to notice.
        session->world().input.widgets.erase("aim");
        RunFor(0.05f);
    }
    engine::Vec3 PlayerAt() const { return hub->transform().position(); }

    game::PlayerManager* hub = nullptr;
    int arrivals = 0;
};

TEST_F(HookRigTest, TheFleshHookAimedNorthDragsACrateToThePlayer) {
    Give("skill_flesh_hook");
    EXPECT_NE(app::FindActiveObject("SkillJoystick"), nullptr);
    game::HookableTag* crate = Hookable("TestCrate", 5.0f);
    AimNorthAndRelease();
    // Checked right after the release, while the cooldown started by the throw is still running.
    EXPECT_TRUE(hub->playerSkill->skillIsCooldown);
    RunFor(2.0f);
    EXPECT_EQ(arrivals, 1);
    // The crate began 5 ahead, so a gap under 1.5 means it was dragged at least 3.5 closer, if the
    // player stood still.
    EXPECT_LT(crate->transform().position().z - PlayerAt().z, 1.5f) << "the crate came to the player";
    EXPECT_EQ(app::FindActiveObject("FleshHookModel"), nullptr) << "the hook is put away";
}

TEST_F(HookRigTest, LettingGoOverTheCancelAreaThrowsNothing) {
    Give("skill_flesh_hook");
    session->world().input.widgets["aim"] = engine::Vec2(0.0f, 1.0f);
    RunFor(0.5f);
    engine::GameObject* cancel = app::FindActiveObject("SkillCancelArea");
    ASSERT_NE(cancel, nullptr) << "shown while the stick is held";
    // The pointer must enter the area while the stick is still held, because the release decides
    // between throwing and cancelling.
    ASSERT_TRUE(cancel->GetComponent<engine::PointerEvents>()->RaisePointerEnter());
    session->world().input.widgets.erase("aim");
    RunFor(0.5f);
    // No cooldown shows that a cancelled aim does not use up the skill.
    EXPECT_FALSE(hub->playerSkill->skillIsCooldown);
    EXPECT_FALSE(hub->playerSkill->skillHook->IsThrowing());
    EXPECT_EQ(app::FindActiveObject("SkillCancelArea"), nullptr);
}

TEST_F(HookRigTest, TheGrapplingHookAimedNorthPullsThePlayerToAPost) {
    Give("skill_grappling_hook");
    // A copy taken before the throw, since PlayerAt reads the live position and the player is what
    // moves here.
    const engine::Vec3 start = PlayerAt();
    Hookable("TestPost", 6.0f);
    AimNorthAndRelease();
    RunFor(2.0f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_GT(PlayerAt().z - start.z, 4.0f) << "the player flew to the post";
    // The pull must leave the player at the starting height, though the post's object is placed 1
    // higher.
    EXPECT_NEAR(PlayerAt().y, start.y, 0.05f);
}

}  // namespace
