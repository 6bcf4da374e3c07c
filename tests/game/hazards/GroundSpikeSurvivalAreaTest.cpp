// The spike round: its waves from a pool, its difficulty steps, and the end of its loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/Random.h"
#include "game/hazards/GroundSpikeSurvivalArea.h"
#include "game/services/Lifetime.h"
#include "tests/game/hazards/SurvivalFixture.h"

using namespace engine;
using game::GroundSpikeDifSetting;
using game::GroundSpikeSurvivalArea;

namespace {

// Runs the spike round on a short countdown and checks its waves, its pool and the change from one
// difficulty step to the next. AddArea builds the area while it is off, gives it the steps and a
// template whose spikes go inactive after their strike, then switches it on and hands it to the
// manager. Start and RunFor play the round, and the results are read from the pool's children and
// the log. SurvivalTakeover reuses the same fixture to run a table of flags through both text
// stages and steps.
GroundSpikeDifSetting Step(int timeFlag, Vec2 amount, Vec2 delay) {
    GroundSpikeDifSetting s;
    s.timeFlag = timeFlag;
    s.obstacleAmount = amount;
    s.obstacleSpawnDelay = delay;
    return s;
}

class SpikeRound : public survival_test::SurvivalFixture {
protected:
    GameObject* pool = CreateObject("SpikePool");
    GroundSpikeSurvivalArea* area = nullptr;
    // Counts spikes built, not spikes used: one that comes back from the pool keeps its number.
    int built = 0;

    // Spikes strike for `strike` seconds and go back to the pool.
    void AddArea(std::vector<GroundSpikeDifSetting> steps, float strike = 0.5f) {
        GameObject* go = CreateObject("SpikeArea");
        go->SetActive(false);
        area = go->AddComponent<GroundSpikeSurvivalArea>();
        area->obstacleParent = pool;
        area->difSetting = std::move(steps);
        // `strike` is copied because the parameter is gone by the time a spike is built, while the
        // counter is reached through the fixture.
        area->obstacleTemplate = Prefab{"Spike", [this, strike](GameObject* parent) {
                                            GameObject* spike = CreateObject("Spike " + std::to_string(++built), parent);
                                            spike->AddComponent<game::Lifetime>()->lifetime = strike;
                                            return spike;
                                        }};
        go->SetActive(true);
        manager->baseSurvivalArea = area;
    }
    int Active() const {
        int n = 0;
        for (Transform* c : pool->transform().children()) n += c->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(SpikeRound, WavesDrawTheirCountFromTheStepAndThePoolStopsGrowingOnceSpikesComeBack) {
    manager->setTimer = 20;
    AddArea({Step(0, {2.0f, 4.0f}, {1.0f, 1.0f}), Step(15, {6.0f, 6.0f}, {1.0f, 1.0f})});
    Start();
    EXPECT_EQ(pool->transform().childCount(), 5) << "the pool is grown by 5 at the area's first frame";
    EXPECT_EQ(Active(), 0);
    Random::Script({0.99f});  // 2 + 2 × 0.99 = 3.98: cut to 3
    // The round opens 2 s after Start, so just the first wave has come.
    RunFor(2.05f);
    EXPECT_TRUE(log.Contains("START GROUND SPIKE SURVIVAL"));
    EXPECT_TRUE(log.Contains("Pool Spawn Spike: 3"));
    EXPECT_EQ(Active(), 3);
    // Ends at 2.55 s, after the first wave's strike of 0.5 s and before the second wave at about 3
    // s.
    RunFor(0.5f);
    EXPECT_EQ(Active(), 0) << "each spike goes back after its strike";

    // Reaches about 8.5 s. The countdown starts from 20 at 2 s and shows 15 at about 7 s, so waves
    // of six have begun, one more than the five spikes in the pool.
    RunFor(6.0f);  // the step of 15 has taken over: six a wave
    EXPECT_EQ(area->currentDifSetting, 1);
    EXPECT_TRUE(log.Contains("Pool Spawn Spike: 6"));
    EXPECT_EQ(pool->transform().childCount(), 6) << "grown by the one spike short, once";
    RunFor(10.0f);
    EXPECT_EQ(pool->transform().childCount(), 6) << "a pool whose spikes come back stops growing";
}

TEST_F(SpikeRound, TheEndOfTheRoundEndsTheWavesAndSwitchesThePoolOff) {
    manager->setTimer = 2;
    // One spike a wave, striking for 0.5 s with waves 0.7 s apart: it is back before the next
    // wave, so the pool has no reason to grow past 5.
    AddArea({Step(0, {1.0f, 1.0f}, {0.7f, 0.7f})});
    Start();
    RunFor(5.1f);
    EXPECT_FALSE(managerObject->activeSelf());
    EXPECT_FALSE(pool->activeSelf());
    EXPECT_TRUE(area->gameObject().activeSelf()) << "the area's own object stays on";
    const int waves = log.Count("Pool Spawn Spike:");
    // From 2 s on, waves come at about 2.0, 2.7, 3.4, 4.1 and 4.8 s. The lower bound leaves room
    // for one to fall after the end.
    EXPECT_GE(waves, 4);
    // A loop still alive would add about fourteen waves in this time.
    RunFor(10.0f);
    EXPECT_EQ(log.Count("Pool Spawn Spike:"), waves) << "no wave after the round";
    EXPECT_EQ(pool->transform().childCount(), 5) << "nothing spawned under the switched-off pool";
}

TEST_F(SpikeRound, AnAreaWithoutStepsLogsTheDataErrorAndSpawnsNothing) {
    manager->setTimer = 2;
    AddArea({});
    Start();
    RunFor(6.0f);
    EXPECT_TRUE(log.Contains("difSetting has no step 0"));
    EXPECT_FALSE(log.Contains("Pool Spawn Spike")) << "no wave loop without a step";
    EXPECT_EQ(Active(), 0);
    EXPECT_FALSE(managerObject->activeSelf()) << "the round itself runs to its end";
}

// Text stages and difficulty steps over ticks 3, 2, 1, 0: each takes over only on its flag.
struct TakeoverCase {
    // Also becomes the name of the test, so it must differ from case to case.
    const char* what;
    std::vector<int> stageFlags;  // the first is never read
    std::vector<int> stepFlags;
    std::vector<std::string> ids;  // currentId after each tick
    std::vector<int> steps;        // currentDifSetting after each tick
};

class SurvivalTakeover : public SpikeRound, public ::testing::WithParamInterface<TakeoverCase> {};

TEST_P(SurvivalTakeover, FollowsTheFlagsTheCountdownShows) {
    const TakeoverCase& c = GetParam();
    // Drops the fixture's own stages so that the flags of the case are the ones in play.
    manager->countdownSettings.clear();
    for (std::size_t i = 0; i < c.stageFlags.size(); ++i)
        manager->countdownSettings.push_back(Stage("s" + std::to_string(i), c.stageFlags[i], 0.0f));
    std::vector<GroundSpikeDifSetting> steps;
    // Amount and delay do not matter here: the test reads just the step's index.
    for (int flag : c.stepFlags) steps.push_back(Step(flag, {1.0f, 1.0f}, {5.0f, 5.0f}));
    AddArea(steps);
    Start();
    // Places the samples half a second after the ticks: the count shows 3 at 2 s and is read at
    // 2.5, then 2 is read at 3.5, and so on down to 0.
    RunFor(1.5f);
    std::vector<std::string> ids;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        RunFor(1.0f);
        ids.push_back(manager->currentId);
        seen.push_back(area->currentDifSetting);
    }
    EXPECT_EQ(c.ids, ids);
    EXPECT_EQ(c.steps, seen);
}

// Stages and steps differ in when a flag equal to the starting time counts: with a flag of 3 the
// step moves to 1 on the first tick, while the text stays at s0. With flags 0, 1, 2 the second
// entry takes over at 1, and the third, whose flag of 2 has already gone by, does not come.
INSTANTIATE_TEST_SUITE_P(
    Flags, SurvivalTakeover,
    ::testing::Values(TakeoverCase{"in order", {0, 2, 1}, {0, 2, 1}, {"s0", "s1", "s2", "s2"}, {0, 1, 2, 2}},
                      TakeoverCase{"at setTimer", {0, 3}, {0, 3}, {"s0", "s0", "s0", "s0"}, {1, 1, 1, 1}},
                      TakeoverCase{"not below the one before", {0, 1, 2}, {0, 1, 2}, {"s0", "s0", "s1", "s1"},
                                   {0, 0, 1, 1}},
                      TakeoverCase{"one each", {0}, {0}, {"s0", "s0", "s0", "s0"}, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<TakeoverCase>& info) {
        // GoogleTest accepts just letters, digits and underscores in a parameter name, so the
        // spaces of the description are replaced.
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
