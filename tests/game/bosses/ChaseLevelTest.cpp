// The chase level: the chase's start and climax, and the finish that kills the registered
// ghosts, makes the player safe, pays and records once and goes back to the menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/SceneManager.h"
#include "engine/support/Random.h"
#include "engine/support/Time.h"
#include "game/bosses/ChaseFixture.h"
#include "game/core/records/LocLookup.h"
#include "game/level/BossUI.h"

namespace {

using boss_testing::ChaseFixture;

// The engine's clock as a float, for the differences between moments compared in the timeline.
float Now() { return static_cast<float>(engine::Time::time); }

class ChaseLevelTest : public ChaseFixture {
protected:
    // The lookup is shared by the whole program, so a test's names are taken out before the next
    // test runs.
    void TearDown() override {
        game::LocLookup::Set({});
        ChaseFixture::TearDown();
    }
    // The parts that let a ghost move, kill and be triggered.
    static int PartsLeft(const game::BossChaserTag* ghost) {
        const engine::GameObject& g = ghost->gameObject();
        // Adds four yes-or-no answers: 4 is a ghost still whole, 0 one fully disarmed. The model
        // and the audio source are not counted.
        return (g.GetComponent<engine::NavAgent>() != nullptr) + (g.GetComponent<game::DamageObject>() != nullptr) +
               (g.GetComponent<game::ChasingGhost>() != nullptr) + (g.GetComponent<game::BaseTrigger>() != nullptr);
    }
};

TEST_F(ChaseLevelTest, TheStartShowsTheHudWithTheLocalizedNameAndEachStageChangesTheMusic) {
    record.nameLoc = {"Records", "boss_test.name"};
    game::LocLookup::Set([](const game::LocText& t) -> std::optional<std::string> {
        // Other keys get no translation, so the expected name can come only from the record's own
        // key.
        if (t.key == "boss_test.name") return "Haunted School";
        return std::nullopt;
    });
    EnterChase();
    // Neither empty nor full, so a start that reset the bar either way would show.
    hpBar->SetValue(0.7f);
    manager->OnStartChase();
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_EQ(nameText->text, "Haunted School");
    EXPECT_EQ(iconImage->sprite, "icon_chase");
    EXPECT_FLOAT_EQ(Bar(), 0.7f) << "the bar keeps its value";
    EXPECT_EQ(music->clip(), startBgm);
    manager->OnClimaxChase();
    EXPECT_EQ(music->clip(), climaxBgm);

    // A boss fight's HUD shows the record's plain name instead.
    hud->GetComponentInParent<game::BossUI>()->Init(&record, "icon");
    EXPECT_EQ(nameText->text, "Kuntilanak");
}

TEST_F(ChaseLevelTest, TheFinishKillsTheGhostsMakesThePlayerSafePaysOnceAndReturnsToTheMenu) {
    EnterChase();
    // The three ghosts must have registered by now, or the finish would have none to kill.
    ASSERT_EQ(manager->ghostChasers.size(), 3u);
    manager->OnStartChase();
    manager->OnClimaxChase();
    std::vector<std::pair<std::string, float>> timeline;
    // Notes each state the transition enters and when; the checks at the end read the way back to
    // the menu from it.
    ui->sceneTransAnim->onStateEnter.AddListener([&](const std::string& s) { timeline.emplace_back(s, Now()); });
    const std::int64_t gemsBefore = gm->Gem();
    // Drops what was logged during the chase, so the count below holds the finish's sounds alone.
    engine::AudioLog::Current().Clear();
    // Per ghost: its death state (1 + floor(3v)), then its sound.
    engine::Random::Script({0.9f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f});
    const float start = Now();

    manager->OnReachFinish();
    // The first of each pair of draws picks the state: 0.9 gives 1 + floor(2.7) = 3, 0.0 gives 1,
    // and 0.5 gives 1 + floor(1.5) = 2.
    EXPECT_EQ(StateOf(ghosts[0]), "Dead 3");
    EXPECT_EQ(StateOf(ghosts[1]), "Dead 1");
    EXPECT_EQ(StateOf(ghosts[2]), "Dead 2");
    EXPECT_EQ(engine::AudioLog::Current().Count("ghost shriek"), 3);
    EXPECT_TRUE(explosion->activeSelf());
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(health->godMode);
    EXPECT_EQ(beatBossEvents, 1);
    EXPECT_EQ(gm->bossesBeatenId, (game::IdList{"boss_test"}));
    // The default range is 20 to 30 and the extra exactly 10, so the pay lies between 30 and 40.
    EXPECT_GE(gm->Gem() - gemsBefore, 30) << "the default range and the boss's extra";
    EXPECT_LE(gm->Gem() - gemsBefore, 40);
    EXPECT_TRUE(music->isPaused());
    EXPECT_EQ(music->clip(), climaxBgm) << "no return to the music from before";

    // The ghosts' parts are looked for a frame after the finish, not in the same call.
    Frame();
    for (const game::BossChaserTag* ghost : ghosts) {
        EXPECT_EQ(PartsLeft(ghost), 0) << ghost->gameObject().name;
        EXPECT_NE(ghost->gameObject().transform().Find("GhostModel"), nullptr) << "its model stays";
    }
    health->TakeDamage(100.0f, "test");
    EXPECT_FALSE(health->IsDead()) << "safe for the rest of the scene";

    // A second use of the goal changes nothing.
    const std::int64_t paid = gm->Gem();
    manager->OnReachFinish();
    // A second of play gives anything the repeated call might have started time to show.
    RunFor(1.0f);
    EXPECT_EQ(gm->Gem(), paid);
    EXPECT_EQ(beatBossEvents, 1);

    // The limit leaves room beyond the 9 s at which the second fade is due.
    ASSERT_TRUE(RunUntil([&] { return gm->IsSwitchingScene(); }, 12.0f));
    // A second return started by the repeated call would have added its own fades here.
    ASSERT_EQ(timeline.size(), 2u) << "one way back to the menu";
    EXPECT_EQ(timeline[0].first, game::UIManager::kFadeIn);
    // Both times count from the first finish, and two frames of slack allow for steps that fall
    // between frames.
    EXPECT_NEAR(timeline[0].second - start, 6.0f, 2 * testing_support::kFrame);
    EXPECT_EQ(timeline[1].first, game::UIManager::kFadeOut);
    EXPECT_NEAR(timeline[1].second - start, 9.0f, 2 * testing_support::kFrame);
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 5.0f));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), core_testing::kMenuScene);
    EXPECT_EQ(beatBossEvents, 1);
}

TEST_F(ChaseLevelTest, AGhostGoneOrSilentDoesNotStopTheFinishAndOneMadeAfterItKeepsChasing) {
    EnterChase();
    ghosts[0]->GetComponent<game::ChasingGhost>()->sfxsOnStartChasing.clear();
    // The frame that follows lets the removal take effect, so the finish meets a ghost that is
    // really gone.
    engine::Destroy(&ghosts[1]->gameObject());
    Frame();
    engine::AudioLog::Current().Clear();
    // No frame runs between making this ghost and the finish, and the checks below expect it to
    // come through whole.
    game::BossChaserTag* late = MakeGhost({0.0f, 0.0f, -3.0f});

    manager->OnReachFinish();
    EXPECT_EQ(beatBossEvents, 1);
    // The draws are not scripted here, so any of the three death states will do; rfind at position
    // 0 tests the prefix.
    EXPECT_EQ(StateOf(ghosts[0]).rfind("Dead ", 0), 0u);
    // One ghost is silent and one is gone, which leaves the single shriek to ghosts[2].
    EXPECT_EQ(engine::AudioLog::Current().Count("ghost shriek"), 1) << "the silent ghost dies without a sound";
    RunFor(1.0f);
    EXPECT_EQ(PartsLeft(ghosts[0]), 0);
    EXPECT_EQ(PartsLeft(ghosts[2]), 0);
    EXPECT_EQ(PartsLeft(late), 4);
    EXPECT_TRUE(late->GetComponent<game::ChasingGhost>()->isChasing);
    EXPECT_EQ(StateOf(late), "Float");
    // The way back to the menu must still start although the finish met a missing ghost.
    ASSERT_TRUE(RunUntil([&] { return gm->IsSwitchingScene(); }, 12.0f));
}

}  // namespace
