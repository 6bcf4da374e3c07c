// The Genderuwo's clip events: the stomp ring's spacing and mix of rocks, the rocks per throw,
// the leap with its landing mark, dive and short arena-wide shock wave, and the roar's effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenderuwoFixture.h"
#include "engine/support/Random.h"

namespace {

using boss_testing::GenderuwoFixture;
using game::BossGenderuwoController;
using game::GenderuwoCounterRock;
using game::Velkarino::BossGenderuwoAnimationEvent;

class GenderuwoEventsTest : public GenderuwoFixture {
protected:
    // Set in the constructor so that it is in place before SetUp and the test body run.
    GenderuwoEventsTest() { holdFromStart = true; }
    // Rocks made since the last call, by name.
    std::vector<engine::GameObject*> NewRocks(const std::string& name) {
        std::vector<engine::GameObject*> found;
        // Whatever carries a ForwardMovement can be found this way, so the slam's wave is looked
        // up like a rock.
        for (game::ForwardMovement* mover : engine::FindObjectsOfType<game::ForwardMovement>()) {
            engine::GameObject* rock = &mover->gameObject();
            if (rock->name == name && std::find(seen_.begin(), seen_.end(), rock) == seen_.end()) found.push_back(rock);
        }
        // Marks just the objects returned: after a call for "CounterRock", new "StompRock" objects
        // still count as new.
        seen_.insert(seen_.end(), found.begin(), found.end());
        return found;
    }

private:
    std::vector<engine::GameObject*> seen_;
};

TEST_F(GenderuwoEventsTest, TheFirstFrameLeavesTheGroundEffectsTheLandingAreaTheWaveAndTheMarkBehind) {
    // A second model on the boss, its parts placed around it, waking now.
    engine::GameObject* second = engine::CreateObject("SecondModel", bossObject);
    // Kept asleep until the fields below are filled, since the first frame acts on what they hold.
    second->SetActive(false);
    auto* events = second->AddComponent<BossGenderuwoAnimationEvent>();
    int n = 0;
    const auto part = [&](const char* name) {
        engine::GameObject* go = engine::CreateObject(name, second);
        // The counter gives each part its own x, from 1 for "BurstLarge" to 8 for "BodyWind", so
        // no two share a place.
        go->transform().localPosition = {static_cast<float>(++n), 1.0f, 2.0f};
        return go;
    };
    const auto effect = [&](const char* name) { return part(name)->AddComponent<engine::ParticleEffect>(); };
    events->rockBurstVfxLarge = effect("BurstLarge");
    events->rockBurstVfxSmall = effect("BurstSmall");
    events->jumpGroundWindVfx = effect("JumpWind");
    events->stompShockWaveVfx = effect("StompWave");
    events->targetJumpStompArea = part("LandingArea");
    events->shockWaveAllAreaCol = part("ShockWaveArea");
    events->markJumpAttackStomp2Hand = part("LandingMark");
    // The control of the test: this one must stay a child of the model while the others are let
    // go.
    events->fullBodyWindVfx = effect("BodyWind");  // an effect that moves with the boss
    const std::vector<engine::GameObject*> leftBehind = {
        &events->rockBurstVfxLarge->gameObject(), &events->rockBurstVfxSmall->gameObject(),
        &events->jumpGroundWindVfx->gameObject(), &events->stompShockWaveVfx->gameObject(),
        events->targetJumpStompArea.Get(),         events->shockWaveAllAreaCol.Get(),
        events->markJumpAttackStomp2Hand.Get()};
    std::vector<engine::Vec3> placed;
    // World positions are taken while the parts still hang on the boss, to compare with after they
    // are released.
    for (const engine::GameObject* go : leftBehind) placed.push_back(go->transform().position());

    second->SetActive(true);
    Frame();
    EXPECT_EQ(events->playerTarget.Get(), player);
    EXPECT_EQ(events->fullBodyWindVfx->transform().parent(), &second->transform());
    // A move both sideways and up, so a part still carried along would be far from its noted
    // place.
    bossObject->transform().SetPosition(bossObject->transform().position() + engine::Vec3{5.0f, 25.0f, 0.0f});
    for (std::size_t i = 0; i < leftBehind.size(); ++i) {
        SCOPED_TRACE(leftBehind[i]->name);
        EXPECT_EQ(leftBehind[i]->transform().parent(), nullptr);
        EXPECT_LT(engine::Distance(leftBehind[i]->transform().position(), placed[i]), 1e-4f)
            << "where it stood, and the boss's moves do not carry it";
    }
}

TEST_F(GenderuwoEventsTest, AStompRingStepsByWholeDegreesAndMixesCounterableRocks) {
    struct Case {
        int amount;
        std::vector<float> yaws;  // with an offset of 10 degrees
    };
    // Steps are 360 / amount in whole degrees. For 7 that is 51, so the last rock stands at 10 + 6
    // * 51 = 316, and the remainder of 3 widens the final gap.
    const std::vector<Case> cases = {
        {4, {10.0f, 100.0f, 190.0f, 280.0f}},
        {7, {10.0f, 61.0f, 112.0f, 163.0f, 214.0f, 265.0f, 316.0f}},  // 51-degree steps, a 54-degree gap
        {0, {}},  // no rocks, but the ring's offset is still drawn
        {-2, {}},
    };
    // Both ends are equal, so the offset is 10 whatever is drawn, yet the draw is still used up.
    relay->rockStompRotationRandom = {10.0f, 10.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        relay->rockStompAmount = c.amount;
        std::vector<float> draws;  // the offset, then counterable or not, alternately
        draws.push_back(0.0f);
        // 0.9 makes a rock counterable and 0.0 a plain one. A negative amount adds no draws, which
        // leaves the offset's alone.
        for (int i = 0; i < c.amount; ++i) draws.push_back(i % 2 == 0 ? 0.9f : 0.0f);
        engine::Random::Script(draws);
        relay->SpawnRockStomp();
        // A ring that skipped a draw would leave a value over and shift the results of what is
        // drawn next.
        EXPECT_EQ(engine::Random::ScriptedLeft(), 0u) << "one offset per ring and one draw per rock";
        engine::Random::ClearScript();
        const std::vector<engine::GameObject*> counterable = NewRocks("CounterRock");
        const std::vector<engine::GameObject*> plain = NewRocks("StompRock");
        // For 0 and -2 the expected list is empty, so neither kind may appear.
        ASSERT_EQ(counterable.size() + plain.size(), c.yaws.size());
        // Even places are counterable, rounded up for an odd ring: 4 of 7, but 2 of 4.
        EXPECT_EQ(counterable.size(), (c.yaws.size() + 1) / 2);
        std::vector<float> yaws;
        for (const auto* group : {&counterable, &plain})
            for (engine::GameObject* rock : *group) {
                const engine::Vec3 e = rock->transform().eulerAngles();
                EXPECT_NEAR(std::fmod(e.x + 360.0f, 360.0f), 0.0f, 1e-3f);
                yaws.push_back(e.y);
                EXPECT_NEAR(engine::Distance(rock->transform().position(), relay->transform().position()), 0.0f, 1e-4f);
            }
        // The two kinds were gathered one after the other, so the angles are put back in ring
        // order before comparing.
        std::sort(yaws.begin(), yaws.end());
        for (std::size_t i = 0; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i], c.yaws[i], 1e-3f);
        for (engine::GameObject* rock : counterable) {
            // A rock that can be sent back needs to know its boss and the point on the body to
            // hit.
            auto* counter = rock->GetComponent<GenderuwoCounterRock>();
            EXPECT_EQ(counter->baseBoss.Get(), genderuwo);
            EXPECT_EQ(counter->genderuwoHitPoint.Get(), relay->bodyPoint.Get());
        }
    }
}

// A clip still playing as the boss dies calls its events on: they throw nothing at the player who
// has won, and draw nothing, so the seeded draws of what follows stay as they were.
TEST_F(GenderuwoEventsTest, EventsCalledAfterTheDefeatMakeNoHazardsAndDrawNothing) {
    Hold();
    // The whole health in one blow, so the boss is dead before any of the events is called.
    genderuwo->TakeDamage(genderuwo->bossMaxHealth);
    ASSERT_TRUE(genderuwo->IsDead());
    // These three calls are made for their side effect: objects already present are marked as seen
    // and cannot fail the check at the end.
    NewRocks("StompRock");
    NewRocks("CounterRock");
    NewRocks("SlamWave");
    relay->rockStompAmount = 4;
    // Enough for a living boss's ring, one offset and four rocks, and one draw for the throw. All
    // six must remain.
    engine::Random::Script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    relay->SpawnRockStomp();
    relay->ThrowRock();
    relay->HitGroundHandSlam();
    EXPECT_EQ(engine::Random::ScriptedLeft(), 6u);
    engine::Random::ClearScript();
    for (const char* made : {"StompRock", "CounterRock", "SlamWave"}) EXPECT_TRUE(NewRocks(made).empty()) << made;
}

TEST_F(GenderuwoEventsTest, AThrowMakesAWholeNumberOfRocksBelowTheUpperValueAndAnEmptyRangeNone) {
    struct Case {
        // The lower end is included and the upper is not: {2, 5} can give 2, 3 or 4.
        glm::ivec2 range;
        float draw;
        int rocks;
    };
    // A draw of 0.99 in {2, 5} gives 2 + floor(0.99 * 3) = 4, the highest possible. Equal or
    // reversed ends must give no rocks, whatever is drawn.
    for (const Case& c : {Case{{1, 2}, 0.7f, 1}, Case{{2, 5}, 0.0f, 2}, Case{{2, 5}, 0.99f, 4}, Case{{1, 1}, 0.5f, 0},
                          Case{{3, 1}, 0.5f, 0}}) {
        SCOPED_TRACE(std::to_string(c.range.x) + ", " + std::to_string(c.range.y));
        relay->rockThrowAmount = c.range;
        engine::Random::Script({c.draw});
        relay->ThrowRock();
        engine::Random::ClearScript();
        // Rocks of earlier cases are already marked as seen, so the count is this throw's own.
        const std::vector<engine::GameObject*> rocks = NewRocks("ThrownRock");
        EXPECT_EQ(static_cast<int>(rocks.size()), c.rocks);
        for (engine::GameObject* rock : rocks)
            EXPECT_NEAR(engine::Distance(rock->transform().position(), relay->rightHandPoint->transform().position()), 0.0f,
                        1e-4f);
    }
    // A throw that relied on Range alone would therefore make one rock for {1, 1}; the empty range
    // has to be caught before it.
    EXPECT_EQ(engine::Random::Range(1, 1), 1) << "the platform's empty range still gives its lower end";
}

TEST_F(GenderuwoEventsTest, TheLeapMarksItsLandingDivesOntoItAndItsShockWaveKillsForAMoment) {
    // The arena-wide wave kills the player inside it through a trigger.
    engine::GameObject* wave = relay->shockWaveAllAreaCol.Get();
    auto* box = wave->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // Large enough to hold the player wherever the fight has put the boss near the middle of the
    // arena.
    box->size = {100.0f, 10.0f, 100.0f};
    auto* killer = wave->AddComponent<game::DamageObject>();
    // Damage comes through entering the trigger, so the player is hurt when the wave is switched
    // on around them, not before.
    wave->AddComponent<game::BaseTrigger>()->onTriggerEnter.AddSceneListener(
        [killer](engine::Collider&) { killer->DamagePlayer(); });

    // Both places are noted before the leap, since the boss leaves the ground and comes down
    // somewhere else.
    const engine::Vec3 ground = bossObject->transform().position();
    const engine::Vec3 landing = relay->targetJumpStompArea->transform().position();
    genderuwo->AttackJumpSmash();
    // The mark's wait is bracketed: still hidden at 0.45 s, shown by 0.55 s.
    RunFor(0.45f);
    EXPECT_FALSE(relay->markJumpAttackStomp2Hand->activeSelf());
    RunFor(0.1f);
    EXPECT_TRUE(relay->markJumpAttackStomp2Hand->activeSelf());
    EXPECT_EQ(log.Count("Spawn Mark on target"), 1);
    EXPECT_NEAR(engine::Distance(relay->markJumpAttackStomp2Hand->transform().position(), landing), 0.0f, 1e-4f);
    // About 0.85 s into the leap the boss hangs at its full height, still in the jump state.
    RunFor(0.3f);
    EXPECT_NEAR(bossObject->transform().position().y, ground.y + BossGenderuwoAnimationEvent::kLeapHeight, 1e-3f);
    EXPECT_EQ(State(), BossGenderuwoController::kJumpState);
    // Just over 1 s in, the dive has begun, but the wave must wait for the landing.
    RunFor(0.2f);
    EXPECT_EQ(State(), "Genderuwo Jump Stomp") << "the \"Stomp\" trigger after the mark's wait";
    EXPECT_FALSE(wave->activeSelf());
    EXPECT_FALSE(health->isDead);

    // The wave's appearance is taken as the moment of landing, and the checks below describe that
    // moment.
    ASSERT_TRUE(RunUntil([&] { return wave->activeSelf(); }, 1.0f));
    EXPECT_NEAR(engine::Distance(bossObject->transform().position(), landing), 0.0f, 1e-3f);
    EXPECT_FALSE(relay->markJumpAttackStomp2Hand->activeSelf());
    ASSERT_FALSE(camera->shakes.empty());
    EXPECT_FLOAT_EQ(camera->shakes.back().intensity, 5.0f);
    // The wave's time is bracketed as well: on after 0.25 s, off after 0.35 s.
    RunFor(0.25f);
    EXPECT_TRUE(wave->activeSelf());
    EXPECT_TRUE(health->isDead) << "the player inside is hit";
    RunFor(0.1f);
    EXPECT_FALSE(wave->activeSelf()) << "on for 0.3 s";
}

TEST_F(GenderuwoEventsTest, TheLeapDrawsEachWaitWhenItComesToIt) {
    // With ranges that start at zero the wait is the draw times the upper end: 0.5 gives 0.5 s for
    // the mark and 1.0 gives 2 s for the dive.
    relay->jumpMarkDurationAttackStomp2Hand = {0.0f, 1.0f};
    relay->jumpDurationAttackStomp2Hand = {0.0f, 2.0f};
    // The landing point's three, the mark's wait, a draw made elsewhere meanwhile, the dive's wait.
    engine::Random::Script({0.0f, 0.0f, 0.0f, 0.5f, 0.25f, 1.0f});
    genderuwo->AttackJumpSmash();
    Frame();
    ASSERT_EQ(State(), BossGenderuwoController::kJumpState);
    // Four of the six values are gone: three for the landing point and one for the mark.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 2u) << "the dive's wait is not drawn yet";
    // Stands for the draw made elsewhere. Had the leap drawn both waits at once, it would have
    // taken this 0.25, a dive after 0.5 s, and left 1.0 here.
    EXPECT_FLOAT_EQ(engine::Random::Value(), 0.25f);
    // Passes the mark's 0.5 s, at which the last scripted value is drawn for the dive.
    RunFor(0.55f);
    EXPECT_TRUE(relay->markJumpAttackStomp2Hand->activeSelf());
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    // About 2.4 s in all, just short of 0.5 + 2 = 2.5 s; the further 0.15 s below goes past it.
    RunFor(1.85f);
    EXPECT_EQ(State(), BossGenderuwoController::kJumpState) << "the dive waits the 2 s drawn at the mark";
    RunFor(0.15f);
    EXPECT_EQ(State(), "Genderuwo Jump Stomp");
    engine::Random::ClearScript();
}

TEST_F(GenderuwoEventsTest, ALeapWithoutALandingAreaComesDownWhereItLeftTheGround) {
    // Removed at once rather than at the end of a frame, so the leap that follows finds no landing
    // area.
    engine::DestroyImmediate(relay->targetJumpStompArea.Get());
    // Away from the origin, so coming down at a default position of zero would not pass for coming
    // back.
    bossObject->transform().SetPosition({3.0f, 0.0f, -4.0f});
    const engine::Vec3 ground = bossObject->transform().position();
    genderuwo->AttackJumpSmash();
    // The wave follows the landing, so seeing it shows that the leap did not stall in the air.
    ASSERT_TRUE(RunUntil([&] { return relay->shockWaveAllAreaCol->activeSelf(); }, 3.0f)) << "the leap ends";
    EXPECT_TRUE(log.Contains("no landing area"));
    EXPECT_NEAR(engine::Distance(bossObject->transform().position(), ground), 0.0f, 1e-3f);
}

TEST_F(GenderuwoEventsTest, AHandSlamSendsAWaveTheBossesWayAndIsDeadlyForAMoment) {
    // A quarter turn, since a wave that ignored the boss's facing would keep a yaw of 0.
    bossObject->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    relay->HitGroundHandSlam();
    const std::vector<engine::GameObject*> waves = NewRocks("SlamWave");
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_NEAR(waves[0]->transform().eulerAngles().y, 90.0f, 1e-3f) << "turned as the boss is";
    EXPECT_TRUE(relay->handSlamDeathArea->activeSelf());
    // On at 0.25 s and off by 0.35 s, which brackets the length.
    RunFor(0.25f);
    EXPECT_TRUE(relay->handSlamDeathArea->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(relay->handSlamDeathArea->activeSelf()) << "on for 0.3 s";
}

TEST_F(GenderuwoEventsTest, TheRoarShowsTheRedEyesEnteringPhaseOneAndTheAuraEnteringPhaseTwo) {
    struct Case {
        int phase;
        bool eyes;
        bool aura;
    };
    // Phases 0 and 3 show neither effect, so each one belongs to a single phase and does not build
    // up with later ones.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.phase);
        // Both start hidden, so the eyes lit for phase 1 cannot carry over into the check for
        // phase 2.
        relay->vfxRageEye->SetActive(false);
        relay->vfxRageAura->SetActive(false);
        // The phase is set directly, so the roar is tested without going through a phase change.
        genderuwo->currentPhase = c.phase;
        const std::size_t shakes = camera->shakes.size();
        relay->RoarChangePhase();
        EXPECT_EQ(relay->vfxRageEye->activeSelf(), c.eyes);
        EXPECT_EQ(relay->vfxRageAura->activeSelf(), c.aura);
        // One shake per roar in each case, also where no effect is shown.
        ASSERT_EQ(camera->shakes.size(), shakes + 1);
        EXPECT_FLOAT_EQ(camera->shakes.back().duration, 3.0f);
    }
}

TEST_F(GenderuwoEventsTest, AFootstepWithoutClipsOrSourceOnlyShakes) {
    relay->footStepSfxs.clear();
    relay->FootStep();
    // The second step has a source but still no clips, so there is nothing to pick and the source
    // must stay quiet.
    relay->audioSource3D = bossObject->GetComponent<engine::AudioSource>();
    relay->FootStep();
    // One shake for each of the two steps; a missing sound must not cut the event short.
    EXPECT_EQ(camera->shakes.size(), 2u);
    EXPECT_FALSE(relay->audioSource3D->isPlaying());
}

}  // namespace
