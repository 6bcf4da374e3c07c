// The player's hub: what it finds, the freeze state, and the half-speed time button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/support/Time.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerFixture.h"
#include "game/services/AudioManager.h"
#include "game/services/PlayerLocator.h"

namespace {

using game::PlayerManager;

// Drives the player's hub through fake frames, button presses and scene-like destruction, then
// reads back what it left on the HUD, the engine clock and the audio log. SetUp makes the services
// and the player first, because the hub exists only after MakePlayer, and then hands the hub a
// button, caption, vignette and two sounds. No frame runs in SetUp, so a test that needs the hub's
// first-frame work done calls Frame itself.
class PlayerManagerTest : public player_testing::PlayerFixture {
protected:
    void SetUp() override {
        MakeServices();
        engine::GameObject* audio = engine::CreateObject("AudioManager");
        auto* manager = audio->AddComponent<game::AudioManager>();
        manager->audioSource = engine::CreateObject("SFX", audio)->AddComponent<engine::AudioSource>();
        MakePlayer();
        engine::GameObject* canvas = engine::CreateObject("HUD");
        button = engine::CreateObject("ButtonTime", canvas);
        caption = engine::CreateObject("TimeText", button)->AddComponent<engine::Text>();
        vignette = engine::CreateObject("Vignette", canvas);
        hub->timeManipulationSkillBtn = button;
        hub->timeManipulationSkillBtnText = caption;
        hub->vignetteEffectTimeManipulation = vignette;
        hub->useTimeManipulationSfx = slowSound;
        hub->stopTimeManipulationSfx = normalSound;
    }

    // Gives the name of the newest logged clip. An empty log yields a marker text instead of a
    // null read, so a press that played nothing fails as a plain string mismatch.
    std::string LastSound() const {
        const engine::AudioLogEntry* last = engine::AudioLog::Current().Last();
        return last != nullptr ? last->clip : std::string("<none>");
    }

    const engine::AudioClip* slowSound = engine::AudioClips::Define("sfx time slow", 1.0f);
    const engine::AudioClip* normalSound = engine::AudioClips::Define("sfx time normal", 1.0f);
    engine::GameObject* button = nullptr;
    engine::GameObject* vignette = nullptr;
    engine::Text* caption = nullptr;
};

TEST_F(PlayerManagerTest, FindsThePlayersPartsAndIsTheLatestHub) {
    EXPECT_EQ(PlayerManager::Instance.Get(), hub);
    EXPECT_EQ(hub->playerMovement.Get(), movement);
    EXPECT_EQ(hub->playerModel.Get(), model) << "the model is found among the children";
    EXPECT_EQ(hub->characterController.Get(), controller);
    EXPECT_FALSE(hub->playerHealth) << "no health component on this player";
    EXPECT_EQ(movement->playerManager.Get(), hub);

    // MakePlayer points hub and player at the new objects, so the old hub is kept here for the
    // comparison.
    PlayerManager* first = hub;
    MakePlayer();
    EXPECT_EQ(PlayerManager::Instance.Get(), hub);
    EXPECT_NE(hub, first);
    EXPECT_EQ(game::FindPlayerObject(), player) << "behaviours that look for the player find the latest";
    // Only the latest player is destroyed by this test, and the checks expect none afterwards:
    // there is no falling back to the first hub.
    engine::Destroy(player);
    Frame();
    EXPECT_FALSE(PlayerManager::Instance) << "a hub gone with its scene reads as none";
    EXPECT_EQ(game::FindPlayerObject(), nullptr);
}

TEST_F(PlayerManagerTest, FreezeStoresTheStateAndRaisesItsEvent) {
    std::vector<std::string> raised;
    // The listeners read the flag at the moment they are called. An event raised before the new
    // state was stored would be recorded with a question mark and fail the comparison.
    hub->onFreezePlayer.AddListener([&] { raised.push_back(hub->freezePlayer ? "freeze" : "freeze?"); });
    hub->onUnfreezePlayer.AddListener([&] { raised.push_back(hub->freezePlayer ? "unfreeze?" : "unfreeze"); });
    hub->FreezePlayer(true);
    // Freezing twice is deliberate: the repeated call must raise the event again, which is why two
    // freezes are expected.
    hub->FreezePlayer(true);
    hub->FreezePlayer(false);
    EXPECT_EQ(raised, (std::vector<std::string>{"freeze", "freeze", "unfreeze"}));
}

TEST_F(PlayerManagerTest, FirstFrameHidesTheVignetteAndShowsTheButtonOnlyWithItsReward) {
    Frame();
    EXPECT_FALSE(vignette->activeSelf());
    EXPECT_FALSE(button->activeSelf());

    gm->unlockedSkillTimeManipulation = true;
    // The first hub has already had its first frame, so a fresh one is needed to see the reward
    // taken into account. It shares the button that the first hub hid.
    auto* second = engine::CreateObject("Player 2")->AddComponent<PlayerManager>();
    second->timeManipulationSkillBtn = button;
    Frame();
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(PlayerManagerTest, TimeButtonTable) {
    // The first frame hides the vignette, so it has to pass before a press can be judged by
    // whether the vignette shows.
    Frame();
    struct Press {
        float before;  // curTimeScale before the press
        const char* caption;
        float scale;
        const engine::AudioClip* sound;
        bool vignette;
    };
    const std::vector<Press> presses = {
        {0.0f, "Time 1x", 1.0f, normalSound, false},  // a designer's 0 counts as slowed
        {1.0f, "Time 0.5x", 0.5f, slowSound, true},
        {0.5f, "Time 1x", 1.0f, normalSound, false},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.before);
        // Only the hub's own record is set, which makes the rows independent of each other: 1.0
        // leads to 0.5, while 0.5 and 0.0 both lead to 1.0.
        hub->curTimeScale = p.before;
        hub->TimeManipulationBtn();
        EXPECT_EQ(caption->text, p.caption);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, p.scale);
        EXPECT_FLOAT_EQ(hub->curTimeScale, p.scale);
        EXPECT_EQ(LastSound(), p.sound->name);
        EXPECT_EQ(vignette->activeSelf(), p.vignette);
    }
}

TEST_F(PlayerManagerTest, HalfSpeedEndsWithTheLevelThatSetIt) {
    Frame();
    hub->TimeManipulationBtn();
    ASSERT_FLOAT_EQ(engine::Time::timeScale, 0.5f);
    engine::Destroy(player);
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f) << "the next scene starts at normal speed";

    MakePlayer();
    // The hub now believes half speed is on while the engine clock says 0. That mismatch is what
    // must keep its removal from writing 1.0 over the pause.
    hub->curTimeScale = 0.5f;
    engine::Time::timeScale = 0.0f;  // paused by someone else
    engine::Destroy(player);
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f) << "another writer's scale is left alone";
}

}  // namespace
