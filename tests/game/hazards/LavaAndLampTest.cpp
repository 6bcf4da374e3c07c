// Telegraphed lava strikes placed by their spawn type, and falling lamps that leave a fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/support/Random.h"
#include "game/hazards/ObstacleLampDropFire.h"
#include "game/hazards/ObstacleLava.h"
#include "game/hazards/StandInPlayer.h"
#include "support/WorldFixture.h"

namespace {

using engine::Vec3;
using game::ObstacleLava;
using game::SpawnType;

// The player stands at (5, 0, 5) and strikes are built at (-10, 0, 0), far enough apart that a
// position tells at once whether the player, the box or the piece itself was used. The player
// exists before any strike is switched on, because activation is when a strike looks for its
// target.
class LavaTest : public testing_support::WorldFixture {
protected:
    LavaTest() {
        player = engine::CreateObject("Player");
        player->transform().SetPosition({5.0f, 0.0f, 5.0f});
        player->AddComponent<hazard_testing::StandInPlayer>();
    }
    // Scripted draws belong to the engine's static Random, not to this fixture, so they are
    // dropped here even when a test stops early on a failed assertion.
    ~LavaTest() override { engine::Random::ClearScript(); }

    // A pooled strike at (-10, 0, 0) with a 4 x 0 x 2 box centred on it.
    ObstacleLava* MakeStrike(SpawnType type, bool withBox = true) {
        // `piece` points at the newest strike only. Strikes made earlier in the same test stay in
        // the world.
        piece = engine::CreateObject("LavaStrike");
        piece->transform().SetPosition({-10.0f, 0.0f, 0.0f});
        // Switched off while it is being filled in: activation starts the strike, so the parts,
        // delays and listeners must all be in place before a test calls SetActive(true).
        piece->SetActive(false);
        ObstacleLava* lava = piece->AddComponent<ObstacleLava>();
        lava->indicator = engine::CreateObject("Indicator", piece);
        lava->indicator->SetActive(false);
        lava->obstacleCol = engine::CreateObject("Fire", piece);
        lava->obstacleCol->SetActive(false);
        if (withBox) {
            lava->spawnPos = engine::CreateObject("Box", piece);
            // The scale is the size of the area, so a point can lie up to 2 from the centre along
            // x and 1 along z. As a child of the piece, the box moves when the piece does.
            lava->spawnPos->transform().localScale = {4.0f, 0.0f, 2.0f};
        }
        lava->spawnType = type;
        // Equal bounds leave nothing to chance. Counted from activation, the fire comes on at 1 s,
        // goes out at 1.5 s (1 + 0.5), and the piece switches off at 1.75 s (1.5 + 0.25).
        lava->delayUntilEngage = {1.0f, 1.0f};
        lava->delayLifetime = {0.5f, 0.5f};
        lava->delayDestroy = 0.25f;
        lava->disableIndicator = true;
        // All four events write to one list, so a test can check their order as well as their
        // number. Each listener keeps its own copy of the name, as the loop's variables are gone
        // by the time an event is raised.
        for (auto [event, name] : {std::pair{&lava->onSpawnIndicator, "indicator"}, std::pair{&lava->onEngageCollider, "engage"},
                                   std::pair{&lava->onFinishLifetime, "finish"}, std::pair{&lava->onDelayDestroy, "destroy"}})
            event->AddListener([this, n = std::string(name)] { events.push_back(n); });
        return lava;
    }

    engine::GameObject* player = nullptr;
    engine::GameObject* piece = nullptr;
    // Shared by every strike a test makes, so tests that loop over several clear it before each
    // one.
    std::vector<std::string> events;
};

// No frame is run here, so the piece and its warning must be in place by the time SetActive(true)
// returns. For the random area the warning is at -10 + 2 = -8 and 0 + 1 = 1. For the combined type
// the piece first moves to the player and takes its box along, giving 5 + 2 = 7 and 5 + 1 = 6.
TEST_F(LavaTest, EachSpawnTypePutsTheWarningWhereItSays) {
    struct Case {
        SpawnType type;
        Vec3 piece;      // where the piece stands after activation
        Vec3 indicator;  // where the warning shows
    };
    // Box draws scripted at 1 on every axis: the box's far corner (+2, 0, +1) from its centre.
    const std::vector<Case> cases = {
        {SpawnType::SPAWN_ON_PLAYER, {-10, 0, 0}, {5, 0, 5}},
        {SpawnType::SPAWN_ON_RANDOM_AREA, {-10, 0, 0}, {-8, 0, 1}},
        {SpawnType::SPAWN_ON_PLAYER_AND_RANDOM_AREA, {5, 0, 5}, {7, 0, 6}},
        {SpawnType::NONE, {-10, 0, 0}, {-10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ObstacleLava* lava = MakeStrike(c.type);
        engine::Random::Script({1.0f, 1.0f, 1.0f});
        piece->SetActive(true);
        // Cleared in each round, so that draws a spawn type didn't use can't be left over for the
        // next one.
        engine::Random::ClearScript();
        EXPECT_LT(engine::Distance(piece->transform().position(), c.piece), 1e-4f);
        EXPECT_LT(engine::Distance(lava->indicator->transform().position(), c.indicator), 1e-4f);
        EXPECT_TRUE(lava->indicator->activeSelf());
    }
}

TEST_F(LavaTest, TheStrikeLandsWhereThePlayerWasThenEndsAndGoesBackToItsPool) {
    ObstacleLava* lava = MakeStrike(SpawnType::SPAWN_ON_PLAYER);
    piece->SetActive(true);
    EXPECT_EQ(events, std::vector<std::string>{"indicator"});
    // The player walks off after the warning has shown. The fire must still come down at (5, 0,
    // 5), so the target is fixed at activation and not read again.
    player->transform().SetPosition({0.0f, 0.0f, 20.0f});
    // Each wait stops just to one side of a change: 0.95 s is before the fire at 1 s, 1.05 s is
    // after it, 1.55 s is past its end at 1.5 s, and 1.8 s is past the switch-off at 1.75 s.
    RunFor(0.95f);
    EXPECT_FALSE(lava->obstacleCol->activeSelf());
    RunFor(0.1f);
    EXPECT_TRUE(lava->obstacleCol->activeSelf());
    EXPECT_FALSE(lava->indicator->activeSelf());
    EXPECT_LT(engine::Distance(lava->obstacleCol->transform().position(), {5.0f, 0.0f, 5.0f}), 1e-4f);
    RunFor(0.5f);
    EXPECT_FALSE(lava->obstacleCol->activeSelf());
    // The fire is out, but the piece stays on for the 0.25 s of delayDestroy.
    EXPECT_TRUE(piece->activeSelf());
    RunFor(0.25f);
    EXPECT_FALSE(piece->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"indicator", "engage", "finish", "destroy"}));
}

TEST_F(LavaTest, APieceSwitchedOffMidStrikeComesBackWithOnlyItsWarning) {
    ObstacleLava* lava = MakeStrike(SpawnType::SPAWN_ON_PLAYER);
    piece->SetActive(true);
    // Between the fire's start at 1 s and its end at 1.5 s, so the piece is interrupted while the
    // fire burns.
    RunFor(1.2f);
    ASSERT_TRUE(lava->obstacleCol->activeSelf());
    // Off and on again with no frame between: the fire has to be put out by the switching itself,
    // not by a later update.
    piece->SetActive(false);
    piece->SetActive(true);
    EXPECT_FALSE(lava->obstacleCol->activeSelf()) << "no strike before its warning time";
    EXPECT_TRUE(lava->indicator->activeSelf());
}

TEST_F(LavaTest, ARandomStrikeWithoutItsBoxLogsAndDoesNotStrike) {
    // These are the two types that draw a point inside the box, so both need one.
    for (const SpawnType type : {SpawnType::SPAWN_ON_RANDOM_AREA, SpawnType::SPAWN_ON_PLAYER_AND_RANDOM_AREA}) {
        SCOPED_TRACE(static_cast<int>(type));
        log.Clear();
        events.clear();
        ObstacleLava* lava = MakeStrike(type, false);
        piece->SetActive(true);
        // Longer than the whole 1.75 s strike, so a strike that was merely late would be caught
        // too.
        RunFor(2.0f);
        EXPECT_TRUE(log.Contains("no spawnPos"));
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(lava->obstacleCol->activeSelf());
        // This matters for the combined type, which otherwise moves the piece to the player: a
        // missing box must be noticed before that move.
        EXPECT_LT(engine::Distance(piece->transform().position(), {-10.0f, 0.0f, 0.0f}), 1e-4f);
    }
}

TEST_F(LavaTest, AStrikeAimedAtThePlayerWithNoPlayerLogsAndDoesNotStrikeThatTime) {
    // Removed at once, so the player is already gone when the first strike is activated below.
    engine::DestroyImmediate(player);
    for (const SpawnType type : {SpawnType::SPAWN_ON_PLAYER, SpawnType::SPAWN_ON_PLAYER_AND_RANDOM_AREA}) {
        SCOPED_TRACE(static_cast<int>(type));
        log.Clear();
        events.clear();
        ObstacleLava* lava = MakeStrike(type);
        piece->SetActive(true);
        RunFor(2.0f);
        EXPECT_TRUE(log.Contains("no player to strike at"));
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(lava->indicator->activeSelf());
        EXPECT_FALSE(lava->obstacleCol->activeSelf());
        EXPECT_LT(engine::Distance(piece->transform().position(), {-10.0f, 0.0f, 0.0f}), 1e-4f);
    }
    // A player found again: the next activation strikes.
    player = engine::CreateObject("Player");
    player->AddComponent<hazard_testing::StandInPlayer>();
    // This is the piece from the loop's last round, which failed once already. Switching it off
    // and on makes it look for the player again, so one failure doesn't disable it for good.
    piece->SetActive(false);
    piece->SetActive(true);
    EXPECT_EQ(events, std::vector<std::string>{"indicator"});
}

TEST_F(LavaTest, WithoutItsIndicatorNothingStrikesAndWithoutItsColliderTheStrikeStillEndsInItsPool) {
    // NONE needs neither player nor box, so the missing indicator is the only thing that can hold
    // this strike back.
    ObstacleLava* lava = MakeStrike(SpawnType::NONE);
    engine::DestroyImmediate(lava->indicator.Get());
    piece->SetActive(true);
    RunFor(2.0f);
    EXPECT_TRUE(log.Contains("no indicator to warn with"));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(lava->obstacleCol->activeSelf());

    // A second strike in the same test. The event list needs no clearing, as the first strike was
    // just shown to have added nothing.
    lava = MakeStrike(SpawnType::SPAWN_ON_PLAYER);
    engine::DestroyImmediate(lava->obstacleCol.Get());
    piece->SetActive(true);
    RunFor(2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"indicator", "engage", "finish", "destroy"}));
    EXPECT_FALSE(piece->activeSelf()) << "back in its pool";
}

// The lamp falls from "Top" at y = 5 to "Floor" at y = 0. The piece is built switched off, since
// switching it on starts the fall.
class LampTest : public testing_support::WorldFixture {
protected:
    LampTest() {
        engine::GameObject* go = engine::CreateObject("FallingLamp");
        go->SetActive(false);
        lamp = go->AddComponent<game::ObstacleLampDropFire>();
        auto child = [go](const char* name, Vec3 at) {
            engine::GameObject* c = engine::CreateObject(name, go);
            c->transform().localPosition = at;
            return c;
        };
        lamp->lampObj = child("Lamp", {0, 0, 0});
        lamp->lampLandIndicator = child("LandMark", {0, 0, 0});
        lamp->lampBreakVfx = child("Break", {0, 0, 0});
        lamp->lampSpawnPoint = child("Top", {0, 5, 0});
        lamp->lampLandingPoint = child("Floor", {0, 0, 0});
        lamp->fireObj = child("Fire", {0, 0, 0});
        // Acts as the length of the fall in seconds, despite its name: with 1, the 5 units take 1
        // s whatever the height.
        lamp->landingLampSpeed = 1.0f;
    }
    engine::GameObject& Piece() { return lamp->gameObject(); }
    game::ObstacleLampDropFire* lamp = nullptr;
};

TEST_F(LampTest, TheLampFallsForItsDurationThenBreaksAndTheFireBurns) {
    Piece().SetActive(true);
    EXPECT_TRUE(lamp->lampObj->activeSelf());
    EXPECT_FALSE(lamp->fireObj->activeSelf());
    EXPECT_FALSE(lamp->isFireActivate);
    RunFor(0.5f);
    // Half of the 1 s fall has passed, so the lamp is halfway down: 5 - 2.5 = 2.5. The tolerance
    // allows for a frame or so of travel.
    EXPECT_NEAR(lamp->lampObj->transform().position().y, 2.5f, 0.1f);
    // 1.05 s in all, just past the landing. Lamp and landing mark go off together, and the break
    // effect and fire come on.
    RunFor(0.55f);
    EXPECT_FALSE(lamp->lampObj->activeSelf());
    EXPECT_FALSE(lamp->lampLandIndicator->activeSelf());
    EXPECT_TRUE(lamp->lampBreakVfx->activeSelf());
    EXPECT_TRUE(lamp->fireObj->activeSelf());
    EXPECT_TRUE(lamp->isFireActivate);
}

TEST_F(LampTest, SwitchedOffAndOnMidFallOnlyTheNewFallLightsTheFire) {
    Piece().SetActive(true);
    RunFor(0.6f);
    Piece().SetActive(false);
    Piece().SetActive(true);
    // Now 1.2 s after the first activation but only 0.6 s into the second fall. A first fall left
    // running would have lit the fire at 1 s.
    RunFor(0.6f);
    EXPECT_FALSE(lamp->isFireActivate) << "the first fall would have landed at 1 s";
    EXPECT_FALSE(lamp->fireObj->activeSelf());
    EXPECT_TRUE(lamp->lampObj->activeSelf());
    // 1.1 s into the second fall, past its own landing at 1 s.
    RunFor(0.5f);
    EXPECT_TRUE(lamp->isFireActivate);
}

}  // namespace
