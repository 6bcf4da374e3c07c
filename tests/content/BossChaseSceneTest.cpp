// The chase boss area in a running session: the chase starts at the spawn, the player outwalks
// the ghosts to the finish post, and using it beats the boss once and returns to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/SceneQueries.h"
#include "app/Session.h"
#include "content/ContentSessionFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/hazards/ChasingGhost.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerManager.h"
#include "game/services/AudioManager.h"

namespace {

class BossChaseSceneTest : public content_testing::ContentSession {
protected:
    // The base constructor has already built the session. Two seconds pass before gm() is used,
    // and the 1.5 s after the request cover the 1 s switch and leave about half a second of chase
    // before a test body starts.
    BossChaseSceneTest() {
        RunFor(2.0f);
        gm()->SwitchScene("SCENE Boss Chase");
        RunFor(1.5f);  // the switch takes 1 s; the ghosts start from the scene's first frame
    }

    static game::GameManager* gm() { return game::GameManager::Instance.Get(); }
    // A use takes two frames: one with the key held, one with it released. The second frame lets a
    // later call count as a new press instead of one long hold.
    void TapUse() {
        session->world().input.held.insert(engine::KeyCode::E);
        session->Frames(1);
        session->world().input.held.erase(engine::KeyCode::E);
        session->Frames(1);
    }
    static engine::Vec3 PlayerAt() { return game::PlayerManager::Instance->transform().position(); }
    // Gives an empty name when there is no source or clip, so a comparison fails with a readable
    // message instead of dereferencing null.
    static std::string MusicName() {
        const engine::AudioSource* bgm = game::AudioManager::Instance->bgmAudioSource.Get();
        return bgm != nullptr && bgm->clip() != nullptr ? bgm->clip()->name : "";
    }
    // A missing ghost is reported with EXPECT and counted as not chasing, so the loop still looks
    // at the others. ASSERT would not compile here, as it needs a function returning void.
    static int GhostsChasing() {
        int n = 0;
        for (const char* name : {"ChasingGhost1", "ChasingGhost2", "ChasingGhost3"}) {
            const engine::GameObject* g = app::FindActiveObject(name);
            EXPECT_NE(g, nullptr) << name;
            const auto* chaser = g != nullptr ? g->GetComponent<game::ChasingGhost>() : nullptr;
            n += chaser != nullptr && chaser->isChasing ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BossChaseSceneTest, WalkingToThePostAndUsingItBeatsTheChaseOnceAndReturnsToTheMenu) {
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "SCENE Boss Chase");
    EXPECT_LT(glm::length(PlayerAt() - app::FindActiveObject("SpawnPoint")->transform().position()), 0.1f);
    const engine::GameObject* nameText = app::FindActiveObject("BossNameText");
    ASSERT_NE(nameText, nullptr) << "the chase began at the spawn and shows the boss HUD";
    EXPECT_EQ(nameText->GetComponent<engine::Text>()->text, "School Ghost");
    EXPECT_EQ(MusicName(), "music_chase_start");
    EXPECT_EQ(GhostsChasing(), 3);

    // The stick value stays in the input until it is changed, so the player walks through both
    // runs below, 2.5 + 1.5 = 4 s in all.
    session->world().input.widgets["move"] = engine::Vec2(0.0f, 1.0f);
    RunFor(2.5f);
    EXPECT_EQ(MusicName(), "music_chase_climax") << "half way";
    RunFor(1.5f);
    session->world().input.widgets["move"] = engine::Vec2(0.0f, 0.0f);
    EXPECT_GT(PlayerAt().z, 18.0f);
    EXPECT_LT(PlayerAt().z, 19.5f) << "the post stops the player";
    EXPECT_EQ(GhostsChasing(), 3) << "slower than the player, they follow on";
    const auto* health = game::PlayerManager::Instance->Health();
    ASSERT_NE(health, nullptr);
    EXPECT_FALSE(health->IsDead());

    const std::int64_t gemsBefore = gm()->Gem();
    TapUse();
    // Counting the entries, not just finding one, makes a boss recorded twice fail with 2.
    EXPECT_EQ(std::count(gm()->bossesBeatenId.begin(), gm()->bossesBeatenId.end(), "boss_chase"), 1);
    const std::int64_t paid = gm()->Gem();
    EXPECT_GT(paid, gemsBefore);
    EXPECT_TRUE(health->godMode);
    EXPECT_EQ(GhostsChasing(), 0);
    RunFor(0.5f);
    // The first use has already been paid, so the balance must still equal the amount read after
    // it, not the one before.
    TapUse();
    EXPECT_EQ(gm()->Gem(), paid) << "a second use pays nothing";

    // The two runs bracket the return: about 8.5 s after the first use the chase scene is still
    // active, and 3 s later, at about 11.5 s, the menu must be.
    RunFor(8.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "SCENE Boss Chase");
    RunFor(3.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), game::GameManager::kInventoryScene);
    EXPECT_EQ(gm()->Gem(), paid);
}

}  // namespace
