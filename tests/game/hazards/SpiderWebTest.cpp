// The spider's web shot: what a touch it accepts does to the player, and what one it rejects does.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/hazards/SpiderWebTrigger.h"
#include "game/services/AudioManager.h"
#include "game/hazards/CreatureFixture.h"

namespace {

// Builds a web shot that accepts the tag "Player", a real player and an audio service. Each test
// brings about its own touch by moving one object onto another.
class SpiderWebTest : public hazard_testing::CreatureFixture {
protected:
    SpiderWebTest() {
        engine::GameObject* audioRoot = engine::CreateObject("Audio");
        auto* audio = audioRoot->AddComponent<game::AudioManager>();
        audio->audioSource = engine::CreateObject("SFX", audioRoot)->AddComponent<engine::AudioSource>();
        MakePlayer();
        shot = engine::CreateObject("WebShot");
        // Placed away from the player, so the frame at the end of the setup passes without a
        // touch.
        shot->transform().SetPosition({0.0f, 0.0f, 10.0f});
        shot->AddComponent<engine::SphereCollider>()->isTrigger = true;
        web = shot->AddComponent<game::SpiderWebTrigger>();
        web->tags = {"Player"};
        web->attachSpiderWebSfxs = {engine::AudioClips::Define("web splat", 0.5f)};
        web->onTriggerEnter.AddSceneListener([this](engine::Collider&) { ++entered; });
        model = engine::CreateObject("WebModel", shot);
        // A scale other than 1 and a switched-off model make both changes visible when the web
        // sticks.
        model->transform().localScale = engine::Vec3{0.3f};
        model->SetActive(false);
        Frame();
    }

    engine::GameObject* shot = nullptr;
    game::SpiderWebTrigger* web = nullptr;
    engine::GameObject* model = nullptr;
    int entered = 0;
};

TEST_F(SpiderWebTest, StuckOnThePlayerItSlowsThemAndLeavesItsModelOnThem) {
    web->modelSpiderWeb = model;
    // The shot is destroyed by the touch, after which the raw pointer must not be used. The Ref
    // turns empty instead and can still be asked. The model survives because it has moved from the
    // shot to the player.
    const engine::Ref<engine::GameObject> shotRef = shot;
    shot->transform().SetPosition(PlayerAt());
    Frame(3);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(shotRef);
    ASSERT_EQ(model->transform().parent(), &player->transform());
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_EQ(model->transform().localScale, engine::kVecOne);
    EXPECT_FLOAT_EQ(movement->outSourceMoveSpeedMultiplier, game::PlayerMovement::kWebSlowMultiplier);
    EXPECT_EQ(engine::AudioLog::Current().Count("web splat"), 1);
}

// The listener sits behind the tag check, so a rejected touch does not even raise the event. The
// crate goes to the shot and not the other way round, which keeps the player out of reach.
TEST_F(SpiderWebTest, ATouchItsTagsRejectDoesNothingAndItStays) {
    web->modelSpiderWeb = model;
    engine::GameObject* crate = engine::CreateObject("Crate");
    crate->tag = "Untagged";
    crate->AddComponent<engine::SphereCollider>();
    crate->transform().SetPosition(shot->transform().position());
    Frame(3);
    EXPECT_EQ(entered, 0);
    EXPECT_TRUE(shot->activeInHierarchy());
    EXPECT_EQ(model->transform().parent(), &shot->transform());
    EXPECT_FLOAT_EQ(movement->outSourceMoveSpeedMultiplier, 1.0f);
    // An empty log rules out every sound, not just the splat.
    EXPECT_EQ(engine::AudioLog::Current().size(), 0u);
}

}  // namespace
