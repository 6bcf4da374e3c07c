// The chasing ghost: when it starts and gives up, how it walks and turns, its start sound, and
// a ghost whose agent has been taken away.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavAgent.h"
#include "engine/support/Math.h"
#include "engine/support/Random.h"
#include "game/hazards/ChasingGhost.h"
#include "game/hazards/CreatureFixture.h"

namespace {


// Moves the player around a ghost, steps frames, and reads the ghost's chase flag, position, agent
// and sounds. The player is made in the constructor, so it exists before any ghost does. MakeGhost
// stores the newest ghost and its agent in the shared pointers, so a test that destroys its ghost
// has to make another before it uses them again.
class ChasingGhostTest : public hazard_testing::CreatureFixture {
protected:
    ChasingGhostTest() { MakePlayer(); }

    // With the defaults: starts within 5, gives up beyond 10.
    game::ChasingGhost* MakeGhost(const engine::Vec3& at) {
        engine::GameObject* o = engine::CreateObject("Ghost");
        o->transform().SetPosition(at);
        agent = o->AddComponent<engine::NavAgent>();
        agent->SetEnabled(false);  // the ghost switches it on
        o->AddComponent<engine::AudioSource>();
        ghost = o->AddComponent<game::ChasingGhost>();
        return ghost;
    }
    engine::Vec3 GhostAt() const { return ghost->transform().position(); }

    engine::NavAgent* agent = nullptr;
    game::ChasingGhost* ghost = nullptr;
};

struct RangeCase {
    float first;   // the player's distance on the first frame
    float then;    // and on the next
    bool chasing;  // after both
};

TEST_F(ChasingGhostTest, StartsWithinCheckRangeAndGivesUpOnlyBeyondOutRange) {
    // Between 5 and 10 the result depends on what came before: at 7 a chase begun at 4 goes on,
    // but a new one doesn't start. Both limits are inclusive: 5.0 starts a chase, 10.0 keeps one
    // going and 10.01 ends it.
    const std::vector<RangeCase> cases = {
        {4.0f, 4.0f, true},    {7.0f, 7.0f, false},   {4.0f, 7.0f, true},     {4.0f, 10.0f, true},
        {4.0f, 10.01f, false}, {10.01f, 4.0f, true},  {10.0f, 10.0f, false},  {5.0f, 5.0f, true},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.then);
        MakeGhost(engine::kVecZero)->moveSpeed = 0.0f;  // standing, so distances stay exact
        PlacePlayer({0.0f, 0.0f, c.first});
        Frame();
        PlacePlayer({0.0f, 0.0f, c.then});
        Frame();
        EXPECT_EQ(ghost->isChasing, c.chasing);
        EXPECT_FLOAT_EQ(ghost->distanceToPlayer, c.then);
        // The chase flag carries over from frame to frame, so each case needs a fresh ghost.
        engine::Destroy(&ghost->gameObject());
        Frame();
    }
}

TEST_F(ChasingGhostTest, WalksAtItsSpeedTowardThePlayerFacingThemAndStopsWhenOutrun) {
    MakeGhost({0.0f, 0.5f, 0.0f});
    // The offset is 4 long on the ground, since 2.4, 3.2 and 4 form a right triangle. That is
    // within the start range of 5 and gives the direction (0.6, 0.8) used below.
    PlacePlayer({2.4f, 0.0f, 3.2f});
    Frame();
    ASSERT_TRUE(ghost->isChasing);
    EXPECT_TRUE(agent->enabled());
    EXPECT_FLOAT_EQ(agent->speed, 3.0f);
    // Together with the first frame this makes 60 frames, or one second: 3 units at speed 3, which
    // leaves the ghost 1 unit short of the player.
    Frame(59);
    // One second of walking toward the player, at its own height.
    EXPECT_NEAR(glm::length(engine::Vec2{GhostAt().x, GhostAt().z}), 3.0f, 1e-3f);
    EXPECT_NEAR(GhostAt().x / GhostAt().z, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(GhostAt().y, 0.5f);
    const engine::Vec3 facing = ghost->transform().forward();
    EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(facing, glm::normalize(engine::Vec3{0.6f, 0.0f, 0.8f})), 1.0f, 1e-4f);

    PlacePlayer({0.0f, 0.0f, 40.0f});
    Frame();
    EXPECT_FALSE(ghost->isChasing);
    EXPECT_EQ(agent->speed, 0.0f);
    const engine::Vec3 stopped = GhostAt();
    Frame(30);
    EXPECT_EQ(GhostAt(), stopped);
}

TEST_F(ChasingGhostTest, PlaysOneStartSoundPerChaseStartAndNoneWithoutClips) {
    const auto* wail = engine::AudioClips::Define("ghost wail", 1.0f);
    const auto* moan = engine::AudioClips::Define("ghost moan", 1.0f);
    MakeGhost(engine::kVecZero)->sfxsOnStartChasing = {wail, moan};
    engine::AudioLog& played = engine::AudioLog::Current();
    // With two clips, 0.75 picks the second and 0.25 the first, so the moan is heard before the
    // wail.
    engine::Random::Script({0.75f, 0.25f});
    PlacePlayer({0.0f, 0.0f, 4.0f});
    Frame(20);  // one chase start, many chase frames
    PlacePlayer({0.0f, 0.0f, 40.0f});
    Frame(2);
    // Placed relative to the ghost, which has walked since the start. The chase ended while the
    // player was 40 away, so this is a new start with its own sound.
    PlacePlayer(GhostAt() + engine::Vec3{0.0f, 0.0f, 1.0f});
    Frame(5);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played.Entries()[0].clip, "ghost moan");
    EXPECT_EQ(played.Entries()[1].clip, "ghost wail");
    EXPECT_EQ(played.Entries()[0].source, "Ghost");

    engine::Destroy(&ghost->gameObject());
    // This ghost has no clips: it still chases, and the log stays at two entries.
    MakeGhost({0.0f, 0.0f, 50.0f});
    PlacePlayer({0.0f, 0.0f, 49.0f});
    Frame(3);
    EXPECT_TRUE(ghost->isChasing);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(ChasingGhostTest, OutlivesItsAgentAndWorksWithoutAPlayer) {
    MakeGhost(engine::kVecZero);
    PlacePlayer({0.0f, 0.0f, 4.0f});
    Frame();
    engine::Destroy(agent);
    Frame();
    PlacePlayer({0.0f, 0.0f, 30.0f});
    Frame();
    PlacePlayer({0.0f, 0.0f, 2.0f});
    Frame(3);
    // The player's stay at 30 ended the first chase, so this one began without an agent.
    EXPECT_TRUE(ghost->isChasing);
    EXPECT_EQ(GhostAt().x, 0.0f);

    engine::Destroy(player);
    Frame(3);
    EXPECT_TRUE(ghost->gameObject().activeSelf());
}

}  // namespace
