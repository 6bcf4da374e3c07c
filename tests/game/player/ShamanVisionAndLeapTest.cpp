// Shaman Vision reveals the hidden objects around the player once each time it is shown;
// Leap jumps the player in an arc onto its target, through whatever stands between.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/TweenSystem.h"
#include "game/player/ButtonSkillsFixture.h"
#include "game/player/skills/UnseenRevealable.h"

namespace {

using game::BasicSkills;

class CountingUnseen : public engine::Component, public game::UnseenRevealable {
public:
    int reveals = 0;
    void SetUnseenGo(bool unseen) override {
        if (!unseen) ++reveals;
    }
};

class ShamanVisionTest : public player_testing::ButtonSkillsFixture {
protected:
    engine::GameObject* Box(const char* name, const engine::Vec3& at) {
        engine::GameObject* go = engine::CreateObject(name);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->isTrigger = true;
        return go;
    }
};

TEST_F(ShamanVisionTest, EachShowingRevealsWhatIsInReachThenAndNothingThatComesLater) {
    auto* near = Box("Near", {0.0f, 0.5f, 4.0f})->AddComponent<CountingUnseen>();
    auto* far = Box("Far", {0.0f, 0.5f, 9.0f})->AddComponent<CountingUnseen>();
    Box("PlainCrate", {1.0f, 0.5f, 1.0f});
    engine::GameObject* late = Box("Late", {0.0f, 0.5f, 20.0f});
    auto* lateUnseen = late->AddComponent<CountingUnseen>();
    Frame();

    Use(BasicSkills::SHAMAN_VISION);
    EXPECT_TRUE(visionGo->activeSelf());
    EXPECT_EQ(near->reveals, 1);
    EXPECT_EQ(far->reveals, 0);
    late->transform().SetPosition({0.0f, 0.5f, 2.0f});
    RunFor(1.0f);
    EXPECT_EQ(lateUnseen->reveals, 0) << "came into reach after the showing";

    // A second use while shown starts its own timer but no new showing; the first timer still
    // hides the vision at its own end.
    RunFor(1.0f);
    Use(BasicSkills::SHAMAN_VISION);
    EXPECT_EQ(near->reveals, 1);
    RunFor(1.05f);
    EXPECT_FALSE(visionGo->activeSelf());

    // The next showing reveals what is in reach then.
    RunFor(2.0f);
    Use(BasicSkills::SHAMAN_VISION);
    EXPECT_EQ(near->reveals, 2);
    EXPECT_EQ(lateUnseen->reveals, 1);
}

class LeapTest : public player_testing::ButtonSkillsFixture {
protected:
    void SetUp() override {
        ButtonSkillsFixture::SetUp();
        target = engine::CreateObject("LeapTarget");
        target->transform().SetPosition({0.0f, Position().y, 6.0f});  // at the height the body rests
        leap->leapTargetPoint = target;
        leap->leapSpeed = 0.6f;
        leap->leapHeight = 2.0f;
        engine::GameObject* wall = engine::CreateObject("Wall");
        wall->transform().SetPosition({0.0f, 1.5f, 3.0f});
        wall->AddComponent<engine::BoxCollider>()->size = {10.0f, 3.0f, 1.0f};
        Frame();
    }
    engine::GameObject* target = nullptr;
};

TEST_F(LeapTest, TheLeapArcsThroughAWallOntoTheTargetAndGivesTheBodyBack) {
    Use(BasicSkills::BOINK);
    EXPECT_EQ(animator->currentStateName(), "Jump");
    EXPECT_FLOAT_EQ(animator->lastFadeSeconds(), 0.1f);
    EXPECT_FALSE(controller->enabled()) << "the body is out of the world during the leap";
    RunFor(0.3f);
    EXPECT_GT(Position().y, target->transform().position().y + 1.5f) << "half way up the arc";
    EXPECT_NEAR(Position().z, 3.0f, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return controller->enabled(); }, 1.0f));
    EXPECT_LT(glm::length(Position() - target->transform().position()), 0.01f);
    RunFor(0.5f);
    EXPECT_LT(glm::length(Position() - target->transform().position()), 0.05f) << "it stays on the far side";
}

TEST_F(LeapTest, APlayerDestroyedMidLeapOrALeapWithoutTargetBreaksNothing) {
    engine::TweenSystem& tweens = engine::TweenSystem::Of(world());
    const std::size_t before = tweens.ActiveCount();
    leap->leapTargetPoint = nullptr;
    Use(BasicSkills::BOINK);
    EXPECT_TRUE(controller->enabled());
    EXPECT_EQ(tweens.ActiveCount(), before) << "no leap starts";
    EXPECT_TRUE(log.Contains("no leap target"));

    leap->leapTargetPoint = target;
    Use(BasicSkills::BOINK);
    RunFor(0.2f);
    ASSERT_EQ(tweens.ActiveCount(), before + 1) << "the leap is under way";
    log.Clear();
    engine::Destroy(player);
    Frame(2);
    EXPECT_EQ(tweens.ActiveCount(), before) << "the leap ended with the player it moved";
    RunFor(1.0f);  // past the leap's end: no landing runs on what was destroyed
    EXPECT_FALSE(log.Contains("exception in"));
}

}  // namespace
