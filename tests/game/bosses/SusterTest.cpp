// The Suster's fight: the cycle of its three attacks by the counters of its phase, the throws'
// whole-second waits, the bed jumps, the bomb that hurts it and the jump back to a bed, a phase
// change that waits for that jump, and the bomb that beats it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/support/Random.h"
#include "game/bosses/SusterFixture.h"

namespace {

using boss_testing::SusterPhase;
using game::BossState;
using game::BossSusterController;

// Each test enters the arena with its own settings, steps the fight by frames or seconds, and
// reads what happened from a string of letters, one per logged step, or from the times at which a
// named animation state began. The helpers below reduce that string to the attacks and hits, and
// check where the boss stands. Settings go in through the callback given to EnterSusterArena, so
// they are in place before the fight begins.
class SusterTest : public boss_testing::SusterFixture {
protected:
    // The attacks and bomb hits only: J a jump (a bed jump or the jump back after a hit), 8 eight
    // directions, B a bomb, H a hit.
    std::string Attacks() const {
        // Other letters, such as T for a throw and D for the death, are dropped while the order is
        // kept: "BLHJ" becomes "BHJ" and "JTTTJ" becomes "JJ".
        std::string out;
        for (char c : Letters())
            if (c == 'J' || c == '8' || c == 'B' || c == 'H') out += c;
        return out;
    }

    // Fights until `count` attack letters are in, or a minute has passed.
    void FightFor(std::size_t count) {
        // The fight advances in whole seconds, so more than `count` letters may be in when it
        // stops; callers compare a prefix. Running out of time raises no failure here, and the
        // caller's comparison then sees a string that is too short.
        for (int second = 0; second < 60 && Attacks().size() < count; ++second) Fight(1.0f);
    }

    // Compares positions with a small tolerance rather than asking the boss which bed it chose, so
    // it also holds the landing itself to account. With an empty bed list the answer is false.
    bool AtABed() const {
        const engine::Vec3 at = suster->transform().position();
        return std::any_of(beds.begin(), beds.end(), [&](engine::GameObject* bed) {
            return glm::distance(bed->transform().position(), at) < 1e-3f;
        });
    }

    int ActiveCount(const std::vector<engine::GameObject*>& objects) const {
        return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                              [](engine::GameObject* o) { return o->activeSelf(); }));
    }
};

TEST_F(SusterTest, TheAttackOrderFollowsTheCountersOfThePhase) {
    // `n1` is the number of bed jumps before each eight-direction attack, `n2` the number of
    // eight-direction attacks before the bomb.
    struct Case {
        float n1, n2;
        std::string order;  // two full cycles, each bomb followed by its hit and the jump back
    };
    // With 2 and 2 the boss jumps twice and fires, does that again, and then plants the bomb:
    // JJ8JJ8B. With 0 and 3 it skips the jumps: 888B. With 3 and 0 the bomb is due at once, so the
    // three jumps do not come up at all. The J after each H is the jump back and does not count
    // toward the next cycle's jumps.
    const Case cases[] = {
        {2, 2, "JJ8JJ8BHJ" "JJ8JJ8BHJ"},
        {0, 3, "888BHJ" "888BHJ"},
        {3, 0, "BHJ" "BHJ" "BHJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n1) + ", " + std::to_string(c.n2));
        EnterSusterArena([&](BossSusterController& s) {
            s.bossMaxHealth = 1000.0f;  // the bombs never beat it here
            // A single phase, so the counters stay the same through every cycle compared below.
            s.phaseSettings = {SusterPhase(50.0f, c.n1, c.n2)};
        });
        // The last second may bring in letters of a further cycle, hence the cut to the expected
        // length.
        FightFor(c.order.size());
        EXPECT_EQ(Attacks().substr(0, c.order.size()), c.order);
        EXPECT_EQ(suster->currentPhase, 0);
    }
}

TEST_F(SusterTest, AfterTheFirstIdleWaitEachAttackStartsTheFrameAfterTheLastOneEnds) {
    EnterSusterArena();
    Fight(3.0f);
    const std::vector<double> jumps = TimesOf(BossSusterController::kJumpState);
    const std::vector<double> idles = TimesOf(BossSusterController::kIdleState);
    // Both jump times are indexed below, so the test stops here if the second jump did not come
    // within the three seconds.
    ASSERT_GE(jumps.size(), 2u);
    // Idle time counts from the first frame's own step on.
    const double waited = jumps[0] - (fightStart - testing_support::kFrame);
    // The wait may end up to one frame late, because it is checked once a frame; 1e-4 allows for
    // rounding in the summed frame times.
    EXPECT_GT(waited, 0.5 - 1e-4) << "the idle wait before the first attack";
    EXPECT_LT(waited, 0.5 + testing_support::kFrame + 1e-4);
    // The first attack ends in idle; the next jump comes one frame later.
    const auto idleAfter = std::find_if(idles.begin(), idles.end(), [&](double t) { return t > jumps[0]; });
    // Must hold before the iterator is read on the next line.
    ASSERT_NE(idleAfter, idles.end());
    // One frame apart means there is no second idle wait: the half second belongs to the start of
    // the fight alone.
    EXPECT_NEAR(jumps[1] - *idleAfter, testing_support::kFrame, 1e-4);
}

TEST_F(SusterTest, ThrowsWaitWholeSecondsAndEachThrowsOneKnifeAtThePlayer) {
    // `delay` is the range the wait is drawn from, `gap` the seconds expected between two throws.
    struct Case {
        engine::Vec2 delay;
        double gap;
    };
    // The drawn wait loses its fraction. Anything from 0.5 to 0.9 becomes 0, so the next throw
    // comes one frame later, while 1.8 becomes 1 and gives a gap of one second.
    const Case cases[] = {{{0.5f, 0.9f}, testing_support::kFrame}, {{1.8f, 1.8f}, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay.x);
        EnterSusterArena([&](BossSusterController& s) {
            for (auto& phase : s.phaseSettings) {
                // The count loses its fraction too: a draw between 3.0 and 3.9 gives three throws,
                // which the letters below rely on.
                phase.throwKnifeAmount = {3.0f, 3.9f};
                phase.throwKnifeDelay = c.delay;
            }
        });
        // The second jump shows that the first landing's throws are over, so the series between
        // the two J letters is complete.
        ASSERT_TRUE(RunUntil([&] { return TimesOf(BossSusterController::kJumpState).size() >= 2; }, 10.0f));
        EXPECT_EQ(Letters().substr(0, 5), "JTTTJ") << "three throws after the landing";
        const std::vector<double> throws = TimesOf(boss_testing::kThrowState);
        ASSERT_GE(throws.size(), 3u);
        EXPECT_NEAR(throws[1] - throws[0], c.gap, 1e-4);
        EXPECT_NEAR(throws[2] - throws[1], c.gap, 1e-4);
        // A clip replayed on the very next frame restarts before it reaches its throw, so only
        // throws a clip's length apart each leave a knife.
        if (c.gap >= 1.0) {
            EXPECT_EQ(knivesBuilt, static_cast<int>(throws.size())) << "a knife each";
        }
        // The boss turned toward the player (to the south) for its throws.
        const engine::Vec3 toPlayer = player->transform().position() - suster->transform().position();
        // A dot product above zero means the boss faces within 90 degrees of the player. Height is
        // left out, so only the turn on the ground counts.
        EXPECT_GT(glm::dot(glm::normalize(glm::vec2(toPlayer.x, toPlayer.z)),
                           glm::vec2(suster->transform().forward().x, suster->transform().forward().z)),
                  0.0f);
    }
}

TEST_F(SusterTest, BedJumpsNeverLandOnTheSpotJustLeftAndFewSpotsStillEndTheAttack) {
    EnterSusterArena([](BossSusterController& s) {
        // Eight jumps in one attack give a long run of spots without waiting for several cycles.
        for (auto& phase : s.phaseSettings) phase.jumpThrowKnifeAmount = {8.0f, 8.0f};
    });
    std::vector<engine::GameObject*> spots;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (engine::GameObject* at = suster->currentMovingPoint.Get(); at != nullptr && (spots.empty() || spots.back() != at))
                spots.push_back(at);
            return spots.size() >= 8;
        },
        10.0f));
    for (std::size_t i = 1; i < spots.size(); ++i) EXPECT_NE(spots[i], spots[i - 1]) << i;
    // Going back and forth between two beds would avoid the last spot as well, so at least three
    // different ones are required.
    EXPECT_GE(std::set<engine::GameObject*>(spots.begin(), spots.end()).size(), 3u) << "drawn among the beds";

    // One spot (or the same one twice), or none: the jump does not draw for ever, and the attack
    // still ends in idle.
    struct Case {
        const char* name;
        int beds;
        bool twice;
    };
    for (const Case& c : {Case{"one spot", 1, false}, Case{"one spot twice", 1, true}, Case{"no spot", 0, false}}) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case, or the line written by an earlier case would satisfy
        // the check below.
        log.Clear();
        EnterSusterArena([&](BossSusterController& s) {
            // The list is cut before its first entry is doubled, so "one spot twice" is a list of
            // two entries naming the same bed. With no spot the list is empty, and `front()` is
            // not reached because `twice` is false.
            s.bedSpotPoints.resize(static_cast<std::size_t>(c.beds));
            if (c.twice) s.bedSpotPoints.push_back(s.bedSpotPoints.front());
            for (auto& phase : s.phaseSettings) phase.jumpThrowKnifeAmount = {2.0f, 2.0f};
        });
        // Throws keep coming although there is no other bed to go to; a draw that looped for ever
        // would hang here instead of timing out.
        ASSERT_TRUE(RunUntil([&] { return TimesOf(boss_testing::kThrowState).size() >= 4; }, 10.0f));
        EXPECT_TRUE(log.Contains("no bed spot to jump to"));
        EXPECT_GE(TimesOf(BossSusterController::kIdleState).size(), 2u) << "the attack ended in idle";
    }
}

// A seeded replay must take the same draws: after the count of jumps, each bed is drawn from
// every entry of the list (a bed listed twice counts twice), again while it is the last one.
TEST_F(SusterTest, EachBedJumpDrawsFromEveryEntryAgainWhileItIsTheLastSpot) {
    // The same range feeds the phase settings and the test's own count below; if the two differed,
    // the predicted draws could part from the boss's.
    const engine::Vec2 jumps{1.0f, 3.0f};
    EnterSusterArena([&](BossSusterController& s) {
        // The first bed now stands in the list twice, so it is drawn twice as often as another
        // bed, and a draw over distinct beds would give different results.
        s.bedSpotPoints.emplace_back(beds[0]);
        for (auto& phase : s.phaseSettings) phase.jumpThrowKnifeAmount = jumps;
    });
    // Copied after the extra entry went in, so an index drawn here names the same bed as in the
    // boss's list.
    const std::vector<engine::Ref<engine::GameObject>> entries = suster->bedSpotPoints;
    engine::GameObject* last = beds[0];
    // Starts the boss on the doubled bed, which makes a redraw likely from the first seed on.
    suster->currentMovingPoint = last;
    int redraws = 0;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        // The result is not needed, but the call takes its place in the random sequence. Without
        // it each bed draw below would use the number meant for the count.
        engine::Random::CountInRange(jumps.x, jumps.y);
        engine::GameObject* expected = nullptr;
        // Mirrors the boss's rule: draw over the whole list, and draw again while the result is
        // the last spot. It ends because the list also holds other beds.
        for (;;) {
            expected = entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))].Get();
            if (expected != last) break;
            ++redraws;
        }
        // Sets the generator back to the same start, so the boss meets the very numbers used for
        // the prediction.
        engine::Random::Seed(seed);
        // Called directly rather than through the fight, so no frame runs between the seeding and
        // the draw and nothing else can take a number first.
        suster->AttackJumpAndThrowKnife();
        ASSERT_EQ(suster->currentMovingPoint.Get(), expected);
        // The bed just reached is the one the next seed must avoid, as it would be in a real run
        // of jumps.
        last = expected;
    }
    // Without at least one redraw in the 24 seeds, the repeat rule would have gone untested.
    EXPECT_GT(redraws, 0) << "some draw hit the last spot and was drawn again";
}

TEST_F(SusterTest, EightDirectionsRaiseTheCopiesInTheShrinkingRingAndSetTheFirstShootersFiring) {
    EnterSusterArena([](BossSusterController& s) {
        // No jumps and one eight-direction attack, so the fight opens with "8" and goes on to the
        // bomb.
        s.phaseSettings = {SusterPhase(50.0f, 0.0f, 1.0f)};
        s.phaseSettings[0].attack8DirDuration = {1.0f, 1.0f};
    });
    ASSERT_TRUE(RunUntil([&] { return Letters() == "8"; }, 5.0f));
    EXPECT_TRUE(eightDirParent->activeSelf());
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_FLOAT_EQ(ring->transform().localScale.x, 3.0f);
    // As children of the ring the copies take part in its scaling, and their height is read as a
    // local position until they are let go.
    EXPECT_EQ(copies->transform().parent(), &ring->transform());
    EXPECT_NEAR(copies->transform().localPosition.y, -4.0f, 0.05f) << "they rise from below";
    EXPECT_EQ(copyAnims[0]->currentStateName(), "Walk");
    for (game::HOSTILEShooter* shooter : shooters) EXPECT_FALSE(shooter->gameObject().activeSelf());

    RunFor(2.1f);
    EXPECT_NEAR(copies->transform().localPosition.y, 0.0f, 1e-4f) << "risen inside the ring";
    // The shooters come on after the rise, and the checks that follow look at the state in the
    // frame they do.
    ASSERT_TRUE(RunUntil([&] { return shooters[0]->gameObject().activeSelf(); }, 1.0f));
    EXPECT_FLOAT_EQ(ring->transform().localScale.x, 1.0f) << "shrunk first";
    EXPECT_EQ(copyAnims[1]->currentStateName(), "Idle");
    EXPECT_TRUE(shooters[1]->gameObject().activeSelf());
    EXPECT_FALSE(shooters[2]->gameObject().activeSelf()) << "the phase's two shooters";
    EXPECT_EQ(shooters[0]->shootDelay, (engine::Vec2{0.5f, 0.5f}));
    RunFor(0.9f);
    // The first shot comes at once and the second after 0.5 seconds; the third would be due at
    // 1.0, beyond the 0.9 run here.
    EXPECT_EQ(shots[0], 2) << "a shot every half second";
    EXPECT_EQ(suster->bossCurrentState, BossState::ATTACKING);

    // The next attack starts one frame after this one ends, so the boss may soon be ATTACKING
    // again. A second letter therefore counts as the end too.
    ASSERT_TRUE(RunUntil([&] { return suster->bossCurrentState != BossState::ATTACKING || Letters().size() > 1; }, 1.0f));
    EXPECT_FALSE(eightDirParent->activeSelf());
    EXPECT_EQ(copies->transform().parent(), nullptr);
    RunFor(0.2f);
    // The copies have no parent now, so the world position is the one to read.
    EXPECT_NEAR(copies->transform().position().y, -4.0f, 1e-4f) << "sunk out of sight";
    EXPECT_EQ(Letters().substr(0, 2), "8B") << "the bomb follows";
    EXPECT_TRUE(shooters[0]->gameObject().activeSelf()) << "left on until the next eight-direction attack";
}

TEST_F(SusterTest, TheBombSetUpPlacesKnivesRingsAndABombAndItsExplosionHurtsTheBossWhoJumpsBack) {
    // Both counters at zero make the bomb the first attack.
    EnterSusterArena([](BossSusterController& s) { s.phaseSettings = {SusterPhase(50.0f, 0.0f, 0.0f)}; });
    ASSERT_TRUE(RunUntil([&] { return Bomb() != nullptr; }, 5.0f));
    EXPECT_EQ(Letters(), "BL");
    EXPECT_EQ(ActiveCount(burstKnives), 2) << "the phase's two of three burst knives";
    EXPECT_EQ(ActiveCount(obstacleRings), 2);
    EXPECT_TRUE(obstacleRings[0]->activeSelf() && obstacleRings[1]->activeSelf()) << "innermost first";
    RunFor(0.4f);
    EXPECT_EQ(ActiveCount(burstKnives), 0) << "the burst is over";
    RunFor(3.0f);
    // More than three seconds have passed since the bomb appeared, and nothing but its explosion
    // ends this attack.
    EXPECT_EQ(suster->bossCurrentState, BossState::ATTACKING) << "it waits for the bomb however long";

    Bomb()->Interact();
    RunFor(0.55f);
    // One bomb takes 34 health: 100 becomes 66 here, and a second one in a later test leaves 32.
    EXPECT_FLOAT_EQ(suster->BossCurrentHealth(), 66.0f);
    EXPECT_EQ(ActiveCount(obstacleRings), 0);
    EXPECT_EQ(Letters(), "BLH");
    EXPECT_EQ(engine::AudioLog::Current().Count("SusterHurt"), 1);
    // This ends 1.45 seconds after the interaction. The hit fell within the first 0.55, so its
    // one-second rest is not over yet.
    RunFor(0.9f);
    EXPECT_EQ(Letters(), "BLH") << "a second's rest before the jump back";
    ASSERT_TRUE(RunUntil([&] { return suster->bossCurrentState == BossState::IDLE; }, 2.0f));
    EXPECT_EQ(Letters(), "BLHJ");
    EXPECT_TRUE(AtABed());
    const engine::Vec3 toPlayer = player->transform().position() - suster->transform().position();
    EXPECT_GT(glm::dot(glm::vec2(toPlayer.x, toPlayer.z), glm::vec2(suster->transform().forward().x,
                                                                    suster->transform().forward().z)),
              0.0f)
        << "facing the player again";
}

TEST_F(SusterTest, APhaseChangeFromABombWaitsForTheJumpBackAndBringsItsOwnKnifeAndCounts) {
    EnterSusterArena([](BossSusterController& s) {
        // The first phase leads straight to bombs and ends at 50 health; the second needs one
        // eight-direction attack before its bomb, so the next letter tells which counts are in
        // force.
        s.phaseSettings = {SusterPhase(50.0f, 0.0f, 0.0f), SusterPhase(0.0f, 0.0f, 1.0f)};
        s.phaseSettings[1].throwKnifeTemplate = engine::Prefab{"Phase2Knife", [](engine::GameObject* parent) {
                                                                   return engine::CreateObject("Phase2Knife", parent);
                                                               }};
    });
    // Stands for a knife left over from the first phase, so that the emptied pool below proves
    // something.
    engine::CreateObject("OldKnife", knifePool);
    ASSERT_TRUE(RunUntil([&] { return Bomb() != nullptr; }, 5.0f));
    Bomb()->Interact();
    ASSERT_TRUE(RunUntil([&] { return Attacks() == "BHJB"; }, 5.0f));  // one bomb: 66, above the threshold of 50
    EXPECT_FLOAT_EQ(suster->BossCurrentHealth(), 66.0f);
    EXPECT_EQ(suster->currentPhase, 0);

    ASSERT_TRUE(RunUntil([&] { return Bomb() != nullptr; }, 5.0f));
    Bomb()->Interact();
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(suster->BossCurrentHealth(), 32.0f);
    // The hit raises this flag at 32 health, below the threshold of 50, but the phase index moves
    // on later, once the boss is back at a bed.
    EXPECT_TRUE(suster->allowChangePhase);
    EXPECT_EQ(suster->currentPhase, 0) << "the change waits for the jump back";
    ASSERT_TRUE(RunUntil([&] { return suster->currentPhase == 1; }, 3.0f));
    EXPECT_EQ(suster->bossCurrentState, BossState::IDLE);
    EXPECT_TRUE(AtABed());
    EXPECT_EQ(relay->currentPhaseKnifeThrowTemplate.name, "Phase2Knife");
    Frame();
    EXPECT_EQ(knifePool->transform().childCount(), 0) << "the old phase's knives are gone";
    EXPECT_EQ(suster->attack8DirKnifeDoneNeeded, 1);
    Fight(1.0f);
    // Two bomb rounds, "BHJBHJ", fill positions 0 to 5, so position 6 is the first attack of the
    // new phase. The old counts would give another B there.
    EXPECT_EQ(Attacks().substr(6, 1), "8") << "the new counts choose the next attack";
}

TEST_F(SusterTest, TheKillingBombEndsWithTheHitAfterTheDeathAndNoJumpBack) {
    EnterSusterArena([](BossSusterController& s) {
        // Exactly the damage of one bomb, so health reaches 0 and this also shows that zero counts
        // as beaten.
        s.bossMaxHealth = 34.0f;
        s.phaseSettings = {SusterPhase(50.0f, 0.0f, 0.0f)};
    });
    const std::int64_t gemsBefore = gm->Gem();
    ASSERT_TRUE(RunUntil([&] { return Bomb() != nullptr; }, 5.0f));
    Bomb()->Interact();
    // Long enough to cover the one-second rest and a jump back, so the missing J is not just a
    // late one.
    Fight(3.0f);
    EXPECT_EQ(Letters(), "BLDH") << "the death, then the hit reaction; no jump back";
    EXPECT_EQ(suster->bossCurrentState, BossState::DEAD);
    EXPECT_FALSE(suster->enabled());
    EXPECT_EQ(log.Count("ON DEAD"), 1);
    EXPECT_EQ(engine::AudioLog::Current().Count("SusterDeath"), 1);
    EXPECT_EQ(engine::AudioLog::Current().Count("SusterHurt"), 1);
    EXPECT_EQ(gm->bossesBeatenId, (game::IdList{"boss_test"}));
    EXPECT_EQ(beatBossEvents, 1);
    // The pay is checked as a range of 30 to 40 gems, both ends included, measured against the
    // amount held before the fight.
    EXPECT_GE(gm->Gem() - gemsBefore, 30);
    EXPECT_LE(gm->Gem() - gemsBefore, 40);
}

// A dead boss hit again plays its death once more; the defeat itself, its pay and its record
// happen once.
TEST_F(SusterTest, AnExplosionAfterTheDefeatReplaysTheDeathButPaysAndRecordsNothingMore) {
    EnterSusterArena([](BossSusterController& s) {
        s.bossMaxHealth = 34.0f;
        s.phaseSettings = {SusterPhase(50.0f, 0.0f, 0.0f)};
    });
    ASSERT_TRUE(RunUntil([&] { return Bomb() != nullptr; }, 5.0f));
    Bomb()->Interact();
    Fight(3.0f);
    ASSERT_EQ(suster->bossCurrentState, BossState::DEAD);
    const std::int64_t gems = gm->Gem();

    // Calls the hit directly, because the bomb has already gone off and a beaten boss plants no
    // new one.
    suster->GettingExplosion();
    Fight(3.0f);
    EXPECT_EQ(Letters(), "BLDHDH") << "the death and the hit again; still no jump back";
    // Health is not held at zero: 34 less two hits of 34 gives -34.
    EXPECT_FLOAT_EQ(suster->BossCurrentHealth(), -34.0f);
    // The death routine ran twice, yet the event and the beaten-boss list below still show one
    // defeat.
    EXPECT_EQ(log.Count("ON DEAD"), 2);
    EXPECT_EQ(engine::AudioLog::Current().Count("SusterDeath"), 2);
    EXPECT_FALSE(suster->enabled());
    EXPECT_EQ(gm->Gem(), gems);
    EXPECT_EQ(beatBossEvents, 1);
    EXPECT_EQ(gm->bossesBeatenId, (game::IdList{"boss_test"}));
}

TEST_F(SusterTest, CountsAboveTheirArraysAreCutAndTheAttackStillEnds) {
    EnterSusterArena([](BossSusterController& s) {
        s.phaseSettings = {SusterPhase(50.0f, 0.0f, 0.0f)};
        // Replaces the zero given to SusterPhase above, so one eight-direction attack comes before
        // the bomb and both kinds of count are tried in one cycle.
        s.phaseSettings[0].attack8DirKnifeDoneNeeded = {1.0f, 1.0f};
        // This and the two counts below go past the three objects the arena has of each kind.
        s.phaseSettings[0].attack8DirAmount = 4;
        s.phaseSettings[0].landingAoeKnifeAmount = 5;
        s.phaseSettings[0].circularObstacleLayerAmount = 7;
    });
    ASSERT_TRUE(RunUntil([&] { return Bomb() != nullptr; }, 10.0f));
    EXPECT_TRUE(log.Contains("4 shooters asked for, only 3 there"));
    for (game::HOSTILEShooter* shooter : shooters) EXPECT_TRUE(shooter->gameObject().activeSelf());
    EXPECT_EQ(ActiveCount(burstKnives), 3);
    EXPECT_EQ(ActiveCount(obstacleRings), 3);
    EXPECT_TRUE(log.Contains("5 landing-burst knives asked for, only 3 there"));
    EXPECT_TRUE(log.Contains("7 obstacle rings asked for, only 3 there"));
    Bomb()->Interact();
    ASSERT_TRUE(RunUntil([&] { return Attacks().size() >= 5; }, 5.0f));
    // The second 8 belongs to a new cycle, which shows that the cut counts did not leave an attack
    // hanging.
    EXPECT_EQ(Attacks(), "8BHJ8") << "the fight went on";
}

}  // namespace
