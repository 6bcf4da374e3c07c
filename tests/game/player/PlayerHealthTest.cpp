// One hit kills: what a death shows, counts and takes, the reload 2 s later, and what holds
// damage off.
#include <gtest/gtest.h>

#include <memory>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/support/Math.h"
#include "game/core/SaveManager.h"
#include "game/player/PlayerPartsFixture.h"

namespace {

using game::PlayerHealth;

// Puts a player through hits, direct kills and setters on a level that the fixture can rebuild. A
// first death sets the dead state, shows its text, moves the counters and starts a 2 s wait for a
// scene reload; a killing hit on a dead player still overwrites the stored details. levelBuilds
// counts how often the level was built, which makes a reload visible. healthPart points at the new
// player after a reload, so the old one is watched through an engine::Ref.
class PlayerHealthTest : public player_testing::PlayerPartsFixture {
protected:
    void SetUp() override { StartLevel(); }
    // A new world over the same save file, the level loaded again.
    void FreshLevel() {
        Relaunch();
        log.Clear();
        // StartLevel builds the level once, so a later count of 2 means exactly one reload. The
        // save file lives on, so callers compare the counters with a value read after this.
        levelBuilds = 0;
        StartLevel();
    }
};

TEST_F(PlayerHealthTest, AHazardKillsAFreshPlayerCountsTheDeathTakesALifeAndReloadsTwoSecondsLater) {
    const std::int64_t lives = gm->Life();
    const engine::Ref<game::PlayerManager> firstHub = hub;
    // Starts at 2 so that 3 shows an increment, apart from the total, which goes from 0 to 1.
    gm->totalDeathThisCp = 2;
    healthPart->TakeDamage(100.0f, "Burnt to ash", nullptr, "mat ash");

    EXPECT_TRUE(healthPart->IsDead());
    EXPECT_LE(healthPart->CurrentHealth(), 0.0f);
    EXPECT_EQ(deathText->shown, std::vector<std::string>{"Burnt to ash"});
    EXPECT_EQ(gm->TotalDeath(), 1);
    EXPECT_EQ(gm->Life(), lives - 1);
    EXPECT_EQ(gm->totalDeathThisCp, 3);
    EXPECT_TRUE(blood->activeSelf()) << "no effect given: the blood shows";
    EXPECT_EQ(body->material, "mat ash");
    EXPECT_EQ(spareBody->material, "mat spare") << "only active bodies take the death material";
    // rfind with position 0 matches at the very start or not at all, so this accepts any state
    // whose name begins with "dead ".
    EXPECT_EQ(animator->currentStateName().rfind("dead ", 0), 0u) << animator->currentStateName();
    EXPECT_EQ(log.Count("Player Dead"), 1);
    Frame();
    EXPECT_EQ(ReadBack()->Load<std::int32_t>(game::SaveManager::TOTAL_DEATH, 0), 1);
    EXPECT_EQ(ReadBack()->Load<std::int64_t>(game::SaveManager::LIFE, 0), lives - 1);

    // A dead player stands still.
    const engine::Vec3 where = Position();
    Stick(1, 0);
    RunFor(1.5f);
    EXPECT_LT(Flat(Position(), where), 1e-4f);
    EXPECT_TRUE(firstHub) << "not reloaded before 2 s";

    // 1.5 s and 0.6 s make 2.1 s, just past the wait; the two frames after it let the new level
    // get going.
    RunFor(0.6f);
    Frame(2);
    EXPECT_FALSE(firstHub) << "the level was reloaded";
    EXPECT_EQ(levelBuilds, 2);
    EXPECT_FALSE(healthPart->IsDead());
    EXPECT_FLOAT_EQ(healthPart->CurrentHealth(), 100.0f);
    EXPECT_EQ(gm->TotalDeath(), 1);
}

TEST_F(PlayerHealthTest, WhatKillsAndWhatHoldsDamageOff) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool dies;
        int deaths;  // counted in this case
    };
    // The lambdas reach healthPart and hub through this, so they read the pointers when act()
    // runs, after FreshLevel has put a new player there. Copies taken here would still point at
    // the player built by SetUp.
    const std::vector<Case> cases = {
        {"100 on a fresh player", [&] { healthPart->TakeDamage(100.0f, "hit"); }, true, 1},
        {"the designer's test damage of 15 on 100", [&] { healthPart->TestTakeDamage(); }, false, 0},
        {"god mode",
         [&] {
             healthPart->godMode = true;
             healthPart->TakeDamage(100.0f, "hit");
         },
         false, 0},
        {"frozen by a dialogue",
         [&] {
             hub->FreezePlayer(true);
             healthPart->TakeDamage(100.0f, "hit");
         },
         false, 0},
        {"already dead",
         [&] {
             healthPart->Kill("first");
             healthPart->TakeDamage(100.0f, "second");
         },
         true, 1},
        {"HealthRegen(-100)", [&] { healthPart->HealthRegen(-100.0f); }, true, 1},
        {"HealthRegen(-100) in god mode",
         [&] {
             healthPart->godMode = true;
             healthPart->HealthRegen(-100.0f);
         },
         false, 0},
        {"Kill in god mode and frozen",
         [&] {
             healthPart->godMode = true;
             hub->FreezePlayer(true);
             healthPart->Kill("killed");
         },
         true, 1},
        {"CurrentHealth set to 0", [&] { healthPart->SetCurrentHealth(0.0f); }, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshLevel();
        const int deathsBefore = gm->TotalDeath();
        const std::int64_t livesBefore = gm->Life();
        c.act();
        EXPECT_EQ(healthPart->IsDead(), c.dies);
        EXPECT_EQ(gm->TotalDeath() - deathsBefore, c.deaths);
        EXPECT_EQ(livesBefore - gm->Life(), c.deaths);
        EXPECT_EQ(static_cast<int>(deathText->shown.size()), c.deaths);
        EXPECT_EQ(blood->activeSelf(), c.dies);
        if (!c.dies) {
            EXPECT_EQ(healthPart->deathText, "You Died Horribly") << "a held-off hit stores nothing";
        }
    }
}

TEST_F(PlayerHealthTest, ASecondHitOnTheDeadOverwritesTheDetailsButCountsNothingMore) {
    const std::int64_t lives = gm->Life();
    healthPart->TakeDamage(100.0f, "first hazard");
    healthPart->TakeDamage(100.0f, "second hazard", nullptr, "mat second");
    EXPECT_EQ(gm->TotalDeath(), 1);
    EXPECT_EQ(gm->Life(), lives - 1);
    // Shown texts belong to the one death, while deathText and deathMat store the latest hit. The
    // log line is written for both hits, so its count is no count of deaths.
    EXPECT_EQ(deathText->shown, std::vector<std::string>{"first hazard"});
    EXPECT_EQ(healthPart->deathText, "second hazard");
    EXPECT_EQ(healthPart->deathMat, "mat second");
    EXPECT_EQ(body->material, "mat skin") << "the first death had no material";
    EXPECT_EQ(log.Count("Player Dead"), 2);
    RunFor(3.0f);
    EXPECT_EQ(levelBuilds, 2) << "one death, one reload";
    // The first 3 s cover the 2 s wait; this second stretch catches a further reload that the
    // second hit might have started.
    RunFor(3.0f);
    EXPECT_EQ(levelBuilds, 2);
}

TEST_F(PlayerHealthTest, UnlimitedLivesStillCountDownPastZero) {
    gm->unlockedUnlimitedLife = true;
    gm->SetLife(0);
    // 15 off 100 leaves 85 and changes no counter; the next 100 kills, and the life count goes
    // from 0 to -1.
    healthPart->TestTakeDamage();
    healthPart->TakeDamage(100.0f, "hit");
    EXPECT_EQ(gm->Life(), -1);
}

TEST_F(PlayerHealthTest, TheReloadDiesWithThePlayer) {
    healthPart->Kill("gone");
    RunFor(1.0f);
    // Half of the wait is over; the further 2 s reach past the moment when the reload was due.
    player->SetActive(false);
    RunFor(2.0f);
    EXPECT_EQ(levelBuilds, 1) << "a player switched off within the 2 s reloads nothing";
}

TEST_F(PlayerHealthTest, AHazardsEffectIsLeftWhereThePlayerDiedInTheLevelsScene) {
    player->transform().SetPosition({3.0f, 0.5f, -2.0f});
    // Turned so that a copy which took over the player's rotation would be 90 degrees away from
    // the identity checked below.
    player->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    engine::Scene* levelScene = player->scene();
    // Another scene is active when the hit comes: the copy still belongs to the level.
    world().registry().Register("Overlay", 2, [](engine::Scene&) {});
    const engine::SceneOp overlay = world().LoadSceneAsync("Overlay");
    ASSERT_TRUE(RunUntil([&] { return overlay->isDone; }, 1.0f));
    ASSERT_TRUE(world().SetActiveScene(world().GetSceneByName("Overlay")));
    const engine::Prefab sparks{"Sparks", [](engine::GameObject* parent) {
                                    return engine::CreateObject("Sparks", parent);
                                }};
    const engine::Vec3 diedAt = Position();
    healthPart->TakeDamage(100.0f, "zapped", &sparks);
    engine::GameObject* copy = world().Find("Sparks");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_EQ(copy->scene(), levelScene);
    EXPECT_LT(engine::Distance(copy->transform().position(), diedAt), 1e-4f);
    EXPECT_LT(engine::Angle(copy->transform().rotation(), engine::QuatIdentity()), 1e-3f);
    EXPECT_FALSE(blood->activeSelf()) << "the hazard's own effect replaces the blood";
}

TEST_F(PlayerHealthTest, AHitThatDoesNotKillKeepsItsEffectAfterTheHazardIsGone) {
    // Has to be set before the level is built, because the player starts with it. 200 less 100
    // leaves 100, and the later -100 brings it to 0.
    presetHealth = 200.0f;
    FreshLevel();
    // Held by pointer so that reset() really destroys it; the health component needs its own copy
    // of the effect for the death that follows.
    auto sparks = std::make_unique<engine::Prefab>(engine::Prefab{"Sparks", [](engine::GameObject* parent) {
        return engine::CreateObject("Sparks", parent);
    }});
    healthPart->TakeDamage(100.0f, "zapped", sparks.get());
    ASSERT_FALSE(healthPart->IsDead());
    sparks.reset();  // the hazard that carried the effect is gone
    healthPart->HealthRegen(-100.0f);
    ASSERT_TRUE(healthPart->IsDead());
    EXPECT_NE(world().Find("Sparks"), nullptr) << "the later death still shows the hit's effect";
}

TEST_F(PlayerHealthTest, AStartWithoutHealthIsReadAsFullInsteadOfADeathAtEveryLoad) {
    presetHealth = 0.0f;
    FreshLevel();
    EXPECT_TRUE(log.Contains("setHealth")) << "the bad start is logged";
    EXPECT_FALSE(healthPart->IsDead());
    EXPECT_FLOAT_EQ(healthPart->CurrentHealth(), 100.0f);
    const int deaths = gm->TotalDeath();
    // 3 s outlast the 2 s wait, so a death at the start would show up as a second build.
    RunFor(3.0f);
    EXPECT_EQ(gm->TotalDeath(), deaths);
    EXPECT_EQ(levelBuilds, 1);
}

TEST_F(PlayerHealthTest, SettingIsDeadOnlyActsOnTrue) {
    // The setter is a one-way switch: true runs a death, counted once, and false changes nothing
    // before or after it.
    healthPart->SetIsDead(false);
    EXPECT_FALSE(healthPart->IsDead());
    EXPECT_EQ(gm->TotalDeath(), 0) << "false kills nobody";
    healthPart->SetIsDead(true);
    EXPECT_TRUE(healthPart->IsDead());
    EXPECT_EQ(gm->TotalDeath(), 1);
    healthPart->SetIsDead(false);
    EXPECT_TRUE(healthPart->IsDead()) << "and revives nobody";
    healthPart->SetIsDead(true);
    EXPECT_EQ(gm->TotalDeath(), 1);
}

TEST_F(PlayerHealthTest, TheHubHandsOutEveryPart) {
    // Health() and playerHealth lead to the same component, and its playerManager leads back, so
    // the links work both ways.
    EXPECT_EQ(hub->Health(), healthPart);
    EXPECT_EQ(hub->playerHealth.Get(), healthPart);
    EXPECT_EQ(hub->playerSkill.Get(), skills);
    EXPECT_EQ(hub->playerTreasure.Get(), treasure);
    EXPECT_EQ(healthPart->playerManager.Get(), hub);
}

}  // namespace
