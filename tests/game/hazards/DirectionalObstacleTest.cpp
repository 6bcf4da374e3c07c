// Waves from a directional obstacle: the phase windows at fine and coarse frames, the spawn
// cadence from the current point, and the end that takes every obstacle with it for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/support/Random.h"
#include "game/hazards/DirectionalObstacle.h"
#include "support/WorldFixture.h"

namespace {

using game::DirectionalObstacle;

// Marks a spawned obstacle with the template that made it.
class Wave : public engine::Component {
public:
    // The tests spawn through this tag because the name passed to WaveTemplate is kept here, so a
    // wave can be traced to "Rock" or "Log" after it was built.
    std::string from;
};

// The builder holds its own copy of the name, since the Prefab is stored in the obstacle and runs
// long after this call and its argument have gone.
engine::Prefab WaveTemplate(const std::string& name) {
    return {name, [name](engine::GameObject* parent) {
                engine::GameObject* go = engine::CreateObject(name, parent);
                go->AddComponent<Wave>()->from = name;
                return go;
            }};
}

class DirectionalObstacleTest : public testing_support::WorldFixture {
protected:
    DirectionalObstacleTest() { Build(); }
    ~DirectionalObstacleTest() override { engine::Random::ClearScript(); }

    // A fresh world holding only the obstacle: two phases, A from the start, B from 5.13 s left.
    void Fresh() {
        // Reset comes first so that two worlds never live side by side: assigning alone would
        // construct the new one before dropping the old. From here until Build() has run, waves,
        // parent and both points still refer to objects of the old world.
        world_.reset();
        world_ = std::make_unique<engine::World>();
        Build();
    }
    // Fills the fixture's pointers anew, so it must run again after a world is replaced. PointA
    // has a yaw of 90 degrees so that a copied rotation can be told from an unset one, and the two
    // points differ in x, 0 against 5, which lets a test tell where a wave came from.
    void Build() {
        engine::GameObject* go = engine::CreateObject("Waves");
        waves = go->AddComponent<DirectionalObstacle>();
        parent = engine::CreateObject("Spawned", go);
        pointA = engine::CreateObject("PointA", go);
        pointA->transform().SetPosition({0.0f, 0.0f, 10.0f});
        pointA->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        pointB = engine::CreateObject("PointB", go);
        pointB->transform().SetPosition({5.0f, 0.0f, 10.0f});
        waves->obstacleSpawnedParent = parent;
        waves->defaultObstacleTemplate = WaveTemplate("Rock");
        // A phase below lists its spawn points, its template, the time left at which it begins and
        // its spawn delay.
        waves->setTimer = 10.0f;
        // Phase 0 has no template of its own: the default one spawns.
        waves->obstaclePahses = {{{pointA}, {}, 10.0f, 1.0f}, {{pointB}, WaveTemplate("Log"), 5.13f, 0.5f}};
    }

    // The slack of 1e-4 keeps a sum that rounding left just short of `seconds` from adding one
    // more frame. A length that is no whole number of frames is rounded up: 0.5 s at 0.2 runs
    // three.
    void StepFor(float seconds, float dt) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) world().Step(dt);
    }
    // Callers treat the entries from an earlier size onward as the new ones, which relies on older
    // waves being listed first and none going away in between.
    std::vector<Wave*> Spawned() { return engine::FindObjectsOfType<Wave>(true); }

    DirectionalObstacle* waves = nullptr;
    engine::GameObject* parent = nullptr;
    engine::GameObject* pointA = nullptr;
    engine::GameObject* pointB = nullptr;
};

TEST_F(DirectionalObstacleTest, OneObstacleEverySpawnDelayPlusAFrameFromTheCurrentPoint) {
    // Spawns lie 1.02 s apart, the delay of 1 s and one frame of 0.02, so a fourth would come at
    // about 4.06 s.
    StepFor(3.5f, 0.02f);
    const std::vector<Wave*> spawned = Spawned();
    ASSERT_EQ(spawned.size(), 3u) << "at about 1.0, 2.02 and 3.04 s";
    for (const Wave* w : spawned) {
        EXPECT_EQ(w->from, "Rock");
        EXPECT_EQ(w->transform().parent(), &parent->transform());
        EXPECT_LT(engine::Distance(w->transform().position(), {0.0f, 0.0f, 10.0f}), 1e-4f);
        EXPECT_NEAR(w->transform().eulerAngles().y, 90.0f, 1e-3f);
        EXPECT_TRUE(w->gameObject().activeSelf());
    }
}

// At 0.25 s a frame the timer shows 5.25 and then 5.0, which are 0.12 and 0.13 away from B's 5.13,
// and neither starts B. At 0.02 it shows 5.14 and 5.12, both 0.01 away, and B begins.
TEST_F(DirectionalObstacleTest, APhaseWindowIsTakenAtFineFramesAndJumpedOverAtCoarseOnes) {
    struct Case {
        float dt;
        const char* expectedTemplate;  // of the obstacles spawned in the run's second half
    };
    for (const Case c : {Case{0.02f, "Log"}, Case{0.25f, "Rock"}}) {
        SCOPED_TRACE(c.dt);
        Fresh();
        // This leaves 4.5 s on the timer, past B's time in both cases, so the waves counted
        // afterwards show which phase held.
        StepFor(5.5f, c.dt);
        const std::size_t before = Spawned().size();
        StepFor(2.0f, c.dt);
        const std::vector<Wave*> spawned = Spawned();
        // Without this check the loop below could run over nothing and pass.
        ASSERT_GT(spawned.size(), before);
        for (std::size_t i = before; i < spawned.size(); ++i) EXPECT_EQ(spawned[i]->from, c.expectedTemplate);
        EXPECT_FLOAT_EQ(waves->spawnDelay, c.dt < 0.1f ? 0.5f : 1.0f);
    }
}

TEST_F(DirectionalObstacleTest, TheFirstPhaseRunsFromTheStartWhateverItsTimeAndAgainInItsWindow) {
    // Phase 0's window is late in the run (3 s left); phase 1 takes over at 7 s left.
    waves->obstaclePahses = {{{pointA}, {}, 3.0f, 1.0f}, {{pointB}, WaveTemplate("Log"), 7.0f, 0.5f}};
    const auto spawnedSince = [this](std::size_t first) {
        std::vector<std::string> from;
        const std::vector<Wave*> spawned = Spawned();
        for (std::size_t i = first; i < spawned.size(); ++i)
            from.push_back(spawned[i]->from + (spawned[i]->transform().position().x == 0.0f ? " at A" : " at B"));
        return from;
    };
    // Spawns at about 1.0 and 2.02 s fit in, and the timer still shows 7.5, short of phase 1.
    // Phase 0 is running although its own time of 3 s left is far off.
    StepFor(2.5f, 0.02f);
    EXPECT_EQ(spawnedSince(0), (std::vector<std::string>{"Rock at A", "Rock at A"}));
    EXPECT_FLOAT_EQ(waves->spawnDelay, 1.0f);

    StepFor(1.5f, 0.02f);  // 6 s left: phase 1
    std::size_t seen = Spawned().size();
    StepFor(2.0f, 0.02f);
    std::vector<std::string> second = spawnedSince(seen);
    ASSERT_FALSE(second.empty());
    for (const std::string& w : second) EXPECT_EQ(w, "Log at B");

    StepFor(1.5f, 0.02f);  // 2.5 s left: back in phase 0
    seen = Spawned().size();
    // Stops at 9.5 s, half a second before the end, which would destroy the waves to be counted.
    StepFor(2.0f, 0.02f);
    EXPECT_EQ(spawnedSince(seen), (std::vector<std::string>{"Rock at A", "Rock at A"}));
}

TEST_F(DirectionalObstacleTest, AtTheEndEveryObstacleGoesAndAPendingSpawnNeverComes) {
    // A Ref tests false once its object is destroyed, while the raw `parent` would be left
    // dangling.
    const engine::Ref<engine::GameObject> spawnedParent = parent;
    StepFor(9.9f, 0.02f);
    ASSERT_FALSE(Spawned().empty());
    StepFor(0.2f, 0.02f);
    EXPECT_FALSE(spawnedParent) << "the spawned parent went";
    EXPECT_TRUE(Spawned().empty());
    EXPECT_TRUE(waves->IsStopped());
    // Phase B waits 0.5 s between spawns, so a wait still pending at the end would have run out
    // well within these 3 s.
    StepFor(3.0f, 0.02f);
    EXPECT_TRUE(Spawned().empty()) << "no spawn after the end, under any parent";
    EXPECT_LE(waves->currentTimer, 0.0f);
    // The last counted frame can carry the timer below zero by about its own length, 0.02. Had it
    // gone on counting, it would be near -3 by now.
    EXPECT_GT(waves->currentTimer, -0.1f) << "no counting after the end";
}

TEST_F(DirectionalObstacleTest, SwitchedOffDuringASpawnWaitItSpawnsAgainOnceBackOn) {
    StepFor(0.5f, 0.02f);
    // Half of the first 1 s wait has passed at this point.
    waves->gameObject().SetActive(false);
    StepFor(2.0f, 0.02f);
    waves->gameObject().SetActive(true);
    // Long enough for one whole wait of 1 s after the return, too short for a second spawn at
    // about 2.02 s.
    StepFor(1.1f, 0.02f);
    EXPECT_EQ(Spawned().size(), 1u) << "a fresh wait began when it came back";
}

TEST_F(DirectionalObstacleTest, WithoutAPhaseOrASpawnPointItLogsAndSpawnsNothing) {
    for (const bool noPhase : {true, false}) {
        SCOPED_TRACE(noPhase ? "no phase" : "phase 0 without points");
        Fresh();
        if (noPhase) waves->obstaclePahses.clear();
        else waves->obstaclePahses[0].spawnPoints.clear();
        // With the normal setup two waves would have come by now. Phase 1 does have a point, but 7
        // s are left and it begins at 5.13.
        StepFor(3.0f, 0.02f);
        EXPECT_TRUE(Spawned().empty());
        EXPECT_TRUE(log.Contains("no phase with a spawn point"));
        // Fresh() replaces the world and not the log, so the first case's message would otherwise
        // satisfy the second case.
        log.Clear();
    }
}

}  // namespace
