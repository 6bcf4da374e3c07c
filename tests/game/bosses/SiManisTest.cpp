// The Si Manis fight: the attack bag and its draw, the tides, the blood rose, the fire and
// water bucket, the electric fly with its electrocution, the phases and the circling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/support/Random.h"
#include "game/bosses/SiManisFixture.h"
#include "game/hazards/ChasingGhost.h"
#include "game/player/skills/HookableTag.h"
#include "game/services/AudioManager.h"
#include "game/services/FacingBehaviours.h"

namespace {

using game::BossState;

// Adds two helpers to the arena, one that recognises the attack just drawn and one that brings the
// boss into a hooked electric fly.
class SiManisTest : public boss_testing::SiManisFixture {
protected:
    void TearDown() override {
        // Scripted random numbers outlast the test that set them, so any left over, for instance
        // after a failed assertion, would otherwise feed the draws of the next test.
        engine::Random::ClearScript();
        SiManisFixture::TearDown();
    }

    // Which attack the last draw started, read from what each attack does first.
    std::string StartedAttack() {
        std::string started = "none";
        // Each attack leaves one mark in the very call that starts it: the fly puts the boss under
        // the pivot, the bucket switches the ring on, and the other two enter their animator
        // states. The marks can be read without stepping a frame.
        if (bossObject->transform().parent() == &pivot->transform()) started = "electric fly";
        else if (ring->activeSelf()) started = "fire and water bucket";
        else if (State() == game::BossSiManisController::kWaterTideState) started = "water tide";
        else if (State() == game::BossSiManisController::kThrowBloodRoseState) started = "blood rose";
        // Wipes all the marks so that the next call sees only those of the next draw. Without this
        // the ring, once on, would make each later tide or rose read as the bucket. Only the marks
        // are undone; the attack itself is not ended, so the caller should not step frames between
        // draws.
        animator->Play(game::BossSiManisController::kIdleState);
        ring->SetActive(false);
        bossObject->transform().SetParent(nullptr, true);
        return started;
    }

    // The boss in the electric fly, its objects fallen, caught by the flesh hook.
    game::HookableTag* HookInElectricFly() {
        boss->OnAttack();  // the bag is emptied first by the test, or this is any attack
        RunFor(1.5f);
        // Sets up what a catch leaves behind: a hookable tag on a child of the boss, the player's
        // hook holding that tag, and the boss told of it. The hook must hold the tag before the
        // boss is told, since electrocution later has to make that same hook let go.
        auto* tag = engine::CreateObject("SiManisHookable", bossObject)->AddComponent<game::HookableTag>();
        hook->currentHookedObj = tag;
        boss->OnGettingHooked();
        return tag;
    }
};

TEST_F(SiManisTest, TheBagGivesTwoCyclesWithTheLastEntryOnlyWhenAloneThenTheElectricFly) {
    BuildArena();
    ASSERT_EQ(boss->currentAvailAttackMovesets, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(boss->bossCurrentState, BossState::IDLE);
    // Per cycle: the draw among three (bound count - 1 = 2), the draw among two (bound 1: only
    // the first), none for the last, and the electric fly's own draw of its distance.
    engine::Random::Script({0.9f, 0.0f, 0.5f, 0.0f, 0.99f, 0.5f});
    // Traced through the script: 0.9 of bound 2 gives index 1, the rose, leaving 0 and 2. Then 0.0
    // of bound 1 gives the tide, the bucket is alone and needs no draw, and 0.5 goes to the fly.
    // In the second cycle 0.0 gives the tide, and even 0.99 of bound 1 gives index 0, the rose, so
    // the bucket is last again.
    const std::vector<std::string> expected = {"blood rose", "water tide", "fire and water bucket", "electric fly",
                                               "water tide", "blood rose", "fire and water bucket", "electric fly"};
    // No frame is stepped in this loop, so none of the attacks gets beyond its opening call and
    // they cannot disturb each other.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        boss->OnAttack();
        EXPECT_EQ(boss->bossCurrentState, BossState::ATTACKING);
        EXPECT_EQ(StartedAttack(), expected[i]);
    }
    // All six numbers are used up, which together with the expected order shows that the last
    // entry took no draw. An extra draw there would shift every later result.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    EXPECT_EQ(boss->currentAvailAttackMovesets, (std::vector<int>{0, 1, 2})) << "refilled as the fly began";

    boss->TestAttack1();
    EXPECT_TRUE(log.Contains("Attack tide 1"));
    EXPECT_EQ(boss->currentAvailAttackMovesets.size(), 3u) << "a debug attack takes nothing from the bag";
}

TEST_F(SiManisTest, AnUnknownAttackIsLeftOutOfTheBagSoTheCycleStillEnds) {
    // With 7 dropped, two entries remain, and a draw among two can only give the first. The order
    // is therefore fixed without a script: tide, bucket, then the fly.
    BuildArena([](game::BossSiManisController& b) { b.attackMovesets = {0, 7, 2}; });
    EXPECT_EQ(boss->currentAvailAttackMovesets, (std::vector<int>{0, 2}));
    EXPECT_EQ(log.Count("attack 7 is not 0, 1 or 2"), 1);
    for (const char* attack : {"water tide", "fire and water bucket", "electric fly"}) {
        boss->OnAttack();
        EXPECT_EQ(StartedAttack(), attack);
    }
    // The fly in the loop above has refilled the bag, so the list has been filtered a second time
    // by now and the message must still stand at one.
    EXPECT_EQ(log.Count("attack 7 is not 0, 1 or 2"), 1) << "said once, not at every refill";
}

TEST_F(SiManisTest, AWaterTideAttackRunsItsTidesEachWithItsOwnPlatformsThenIdles) {
    struct Case {
        int needed;
        int tides;
    };
    // Zero needed tides still gives one, because an attack that has begun always runs a tide
    // before it can end. The other rows show that from one upward the number is taken as it is.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.needed);
        BuildArena();
        // The count is written after the arena is built so that it replaces the one the phase
        // gave. The attacking state is set by hand because the test calls the attack directly and
        // does not go through OnAttack.
        boss->attackDeathWaterTideNeeded = c.needed;
        boss->bossCurrentState = BossState::ATTACKING;
        boss->AttackWaterTide();
        int rises = 0;
        bool up = false;
        int platformsWhenUp = 0;
        const bool ended = RunUntil(
            [&] {
                const bool nowUp = water->transform().position().y > 0.0f;
                // Counts only the step from below 0 to above it. Without the remembered flag each
                // frame with the water up would count as another rise. The platforms are counted
                // at that same moment, so the value checked after the run is that of the last
                // tide.
                if (nowUp && !up) {
                    ++rises;
                    platformsWhenUp = ActivePlatforms();
                }
                up = nowUp;
                return boss->bossCurrentState == BossState::IDLE;
            },
            15.0f);
        ASSERT_TRUE(ended);
        EXPECT_EQ(rises, c.tides);
        EXPECT_EQ(platformsWhenUp, 2);
        EXPECT_EQ(boss->attackDeathWaterTideAmount, 0);
        EXPECT_FALSE(platforms->activeSelf());
        EXPECT_NEAR(water->transform().position().y, -2.0f, 1e-3f) << "the water sank back";
        ClearArena();
    }
}

TEST_F(SiManisTest, TheBloodRoseBecomesAChaserAndOnlyItsOwnStopEndsIt) {
    BuildArena();
    boss->bossCurrentState = BossState::ATTACKING;
    boss->AttackWaterTide();
    // This stop comes while a tide is running. If it were obeyed, the boss would turn idle with
    // its water still on the move, and the next attack could start on top of the tide.
    boss->StopAttackChasingObstacle();
    EXPECT_EQ(boss->bossCurrentState, BossState::ATTACKING) << "a stop outside the blood rose is ignored";
    RunFor(4.0f);  // the tide ends
    ASSERT_EQ(boss->bossCurrentState, BossState::IDLE);

    boss->bossCurrentState = BossState::ATTACKING;
    boss->AttackChasingObstacle();
    ASSERT_TRUE(RunUntil([&] { return rose->activeSelf(); }, 2.0f)) << "the clip throws the rose";
    EXPECT_TRUE(marker->activeSelf());
    // The landing point is copied while the marker is still showing, since the marker is switched
    // off as the chaser appears.
    const engine::Vec3 landing = marker->transform().position();
    ASSERT_TRUE(RunUntil([&] { return chaser->activeSelf(); }, 3.0f));
    EXPECT_FALSE(rose->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_LT(glm::distance(chaser->transform().position(), landing), 1e-3f);
    EXPECT_FLOAT_EQ(agent->speed, 2.0f);
    engine::GameObject* target = boss->obstacleChasingHookTargetObj.Get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->transform().parent(), &targetPivot->transform());
    EXPECT_EQ(target->GetComponent<game::DirectedMoveController>()->randomMovementSpeed, engine::Vec2(1.0f, 1.0f));
    // The blood rose has no time limit of its own: two more seconds pass with the chaser out and
    // the boss is still attacking, until the stop below is called.
    RunFor(2.0f);
    EXPECT_EQ(boss->bossCurrentState, BossState::ATTACKING) << "the boss waits for the scene";

    boss->StopAttackChasingObstacle();
    EXPECT_EQ(boss->bossCurrentState, BossState::IDLE);
    EXPECT_FALSE(chaser->activeSelf());
    // The hook target is removed at the end of a frame, so one frame has to pass before the boss's
    // reference to it reads null.
    Frame();
    EXPECT_EQ(boss->obstacleChasingHookTargetObj.Get(), nullptr) << "the hook target is gone";
}

TEST_F(SiManisTest, ARoseStillInFlightWhenTheBloodRoseStopsBringsNoChaser) {
    BuildArena();
    boss->bossCurrentState = BossState::ATTACKING;
    boss->AttackChasingObstacle();
    ASSERT_TRUE(RunUntil([&] { return rose->activeSelf(); }, 2.0f));
    // The stop comes between the throw and the landing. It must also cancel the flight that is
    // under way, or the landing would switch on a chaser for an attack that has already ended,
    // with nobody left to stop it.
    boss->StopAttackChasingObstacle();
    EXPECT_EQ(boss->bossCurrentState, BossState::IDLE);
    RunFor(3.0f);  // long past its landing
    EXPECT_FALSE(chaser->activeSelf());
    EXPECT_FALSE(rose->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(boss->obstacleChasingHookTargetObj.Get(), nullptr);
}

TEST_F(SiManisTest, TheLandedChaserHuntsAtThePhasesDrawnSpeedNotItsGhostsOwn) {
    game::ChasingGhost* ghost = nullptr;
    // The chaser already exists when the changes are applied, so the ghost can be added to it
    // here. The range from 4 to 6 lies well clear of the ghost's own 1, so the measured speed
    // tells which of the two was used.
    BuildArena([&](game::BossSiManisController& b) {
        b.phaseSettings[0].obstacleChasingSpeed = {4.0f, 6.0f};
        ghost = chaser->AddComponent<game::ChasingGhost>();
        ghost->moveSpeed = 1.0f;  // the designer's speed, which the phase replaces
        ghost->checkRange = 100.0f;
        ghost->outRange = 200.0f;
    });
    // The player stands about 57 units from the middle, inside the ghost's check range of 100. At
    // no more than 6 units a second the chaser covers at most 4.5 units in the 0.75 seconds
    // measured here.
    player->transform().SetPosition({40.0f, 0.0f, 40.0f});  // far enough to walk toward for a while
    boss->bossCurrentState = BossState::ATTACKING;
    boss->AttackChasingObstacle();
    ASSERT_TRUE(RunUntil([&] { return chaser->activeSelf(); }, 5.0f)) << "the rose lands";

    RunFor(0.25f);  // the ghost has set its agent's speed on each of these frames
    ASSERT_TRUE(ghost->isChasing);
    EXPECT_GE(agent->speed, 4.0f);
    EXPECT_LE(agent->speed, 6.0f);
    const engine::Vec3 from = chaser->transform().position();
    RunFor(0.5f);
    // The speed is measured from the ground really covered, with height left out, and not just
    // read from the agent. At 5 units a second, half a second gives 2.5 units, and dividing by 0.5
    // gives 5 again.
    const engine::Vec3 walked = chaser->transform().position() - from;
    const float speed = glm::length(engine::Vec2(walked.x, walked.z)) / 0.5f;
    EXPECT_NEAR(speed, agent->speed, 0.05f);
    EXPECT_GE(speed, 4.0f - 0.05f) << "the ghost's own 1 unit a second would have won";
    EXPECT_LE(speed, 6.0f + 0.05f);
}

TEST_F(SiManisTest, TheFireAndWaterBucketMovesTheGroundAwayAndBackThenTheBossFliesHome) {
    BuildArena();
    engine::GameObject* ground = engine::CreateObject("MainGround");
    engine::GameObject* away = engine::CreateObject("MainGroundAway");
    away->transform().SetPosition({0.0f, 0.0f, -20.0f});
    engine::GameObject* aside = engine::CreateObject("SiManisAside");
    aside->transform().SetPosition({10.0f, 5.0f, 0.0f});
    boss->mainGround = ground;
    // The ground's resting place is stored as a position, not as an object, so it keeps its value
    // while the ground itself is moved away and is there to return to.
    boss->defaultPosMainGround = ground->transform().position();
    boss->targetMainGroundPosFireWaterBucketAttack = away;
    boss->targetPosSiManis = aside;
    engine::GameObject* areaObject = engine::CreateObject("LavaHookArea");
    // The survival area starts switched off, with its lamp on and its bowl off, so each of the
    // checks below shows a change made by the attack and not the starting state.
    areaObject->SetActive(false);
    auto* area = areaObject->AddComponent<game::GroundLavaHookSurvivalArea>();
    engine::GameObject* lamps = engine::CreateObject("Lamps", areaObject);
    engine::GameObject* lamp = engine::CreateObject("Lamp", lamps);
    area->obstacleParent = lamps;
    area->waterBowlObj = engine::CreateObject("WaterBowl", areaObject);
    area->waterBowlObj->SetActive(false);
    boss->groundLavaHookSurvivalArea = area;
    RunFor(1.0f);  // home from the start
    boss->bossCurrentState = BossState::ATTACKING;
    boss->AttackFireWaterBucket();
    EXPECT_TRUE(ring->activeSelf());
    RunFor(3.5f);  // 1 s flight, 1.5 s laugh, the ground's 0.5 s move and a little
    EXPECT_LT(glm::distance(bossObject->transform().position(), aside->transform().position()), 1e-3f);
    EXPECT_LT(glm::distance(ground->transform().position(), away->transform().position()), 1e-3f);
    EXPECT_TRUE(areaObject->activeSelf()) << "the survival area runs";
    EXPECT_TRUE(area->waterBowlObj->activeSelf());
    RunFor(1.5f);  // the 2 s run ends and the ground comes back
    EXPECT_LT(glm::length(ground->transform().position()), 1e-3f);
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_FALSE(areaObject->activeSelf());
    EXPECT_FALSE(lamp->activeSelf()) << "its lamps are put away";
    // The boss turns idle only after its flight home. The position is checked right after the
    // wait, so an idle state that came too early would be caught with the boss still on its way.
    ASSERT_TRUE(RunUntil([&] { return boss->bossCurrentState == BossState::IDLE; }, 2.0f));
    EXPECT_LT(glm::distance(bossObject->transform().position(), home->transform().position()), 1e-3f);
}

TEST_F(SiManisTest, ElectrocutionStunsThenHurtsOnceThenTheBossRisesAndFliesHomeOrDies) {
    struct Case {
        float health;
        bool dies;
    };
    for (const Case c : {Case{110.0f, false}, Case{55.0f, true}}) {
        SCOPED_TRACE(c.health);
        BuildArena([&](game::BossSiManisController& b) {
            // An empty bag makes the first attack the electric fly, which the hook helper relies
            // on. The look component is added before the switch-on so that the boss has it from
            // its first frame.
            b.attackMovesets = {};
            b.lookAtPlayer = b.gameObject().AddComponent<game::LookatPlayer>();
        });
        boss->bossCurrentHealth = c.health;
        HookInElectricFly();
        EXPECT_EQ(sparks->transform().children().size(), 3u);
        EXPECT_TRUE(boss->colliderForElectric->activeSelf());
        EXPECT_EQ(bossObject->transform().parent(), nullptr) << "the hook pulls it off the pivot";

        // Two electric objects touch the hooked boss in the same step.
        boss->GettingElectrocuted();
        // The second call must change nothing. Were it to start a second stun, two strikes would
        // follow and the boss with 110 would end at 0 instead of 55.
        boss->GettingElectrocuted();
        EXPECT_EQ(hook->currentHookedObj.Get(), nullptr) << "the hook lets go";
        EXPECT_FALSE(boss->colliderForElectric->activeSelf());
        EXPECT_FALSE(boss->siManisCol->enabled());
        EXPECT_FALSE(boss->lookAtPlayer->enabled());
        EXPECT_EQ(State(), "Stunned");
        // The stun lasts 3 seconds before the damage. The checks at 2.9 and 3.1 seconds stand on
        // either side of it, so moving the strike by more than a tenth of a second fails one of
        // them.
        RunFor(2.9f);
        EXPECT_FLOAT_EQ(boss->bossCurrentHealth, c.health);

        RunFor(0.2f);
        EXPECT_FLOAT_EQ(boss->bossCurrentHealth, c.health - 55.0f) << "one strike for both contacts";
        Frame();
        EXPECT_TRUE(sparks->transform().children().empty());
        RunFor(0.6f);
        EXPECT_NEAR(bossObject->transform().position().y, 0.0f, 1e-3f) << "it dropped";
        if (c.dies) {
            EXPECT_EQ(boss->bossCurrentState, BossState::DEAD);
            EXPECT_EQ(State(), "Death");
            EXPECT_FALSE(boss->enabled());
            // This goes on to about 9.7 seconds after the contact, past the 8.2 seconds at which a
            // surviving boss is already flying away, so a recovery that had not been cancelled by
            // the death would show here.
            RunFor(6.0f);
            EXPECT_EQ(State(), "Death");
            EXPECT_NEAR(bossObject->transform().position().y, 0.0f, 1e-3f) << "no flight home";
        } else {
            EXPECT_EQ(State(), "Hit");
            RunFor(2.5f);  // +6.2 s
            EXPECT_EQ(State(), "Rise Up");
            RunFor(2.0f);  // +8.2 s
            EXPECT_EQ(State(), "Fly Away");
            EXPECT_TRUE(boss->lookAtPlayer->enabled());
            ASSERT_TRUE(RunUntil([&] { return boss->bossCurrentState == BossState::IDLE; }, 1.0f));
            EXPECT_LT(glm::distance(bossObject->transform().position(), home->transform().position()), 1e-3f);
        }
        ClearArena();
    }
}

TEST_F(SiManisTest, EachElectricObjectAppearsAboveItsPointAndFallsToTheGroundInAThirdOfASecond) {
    BuildArena([](game::BossSiManisController& b) { b.attackMovesets = {}; });
    Frame();  // the first circling wait, drawn before the phase's values came, ends here with a new draw
    // The fly's distance and the count, then the first object's point in the 8 x 8 box and its yaw.
    engine::Random::Script({0.5f, 0.5f, 0.75f, 0.5f, 0.25f, 0.25f});
    boss->OnAttack();
    ASSERT_TRUE(RunUntil([&] { return sparks->transform().childCount() == 1; }, 1.0f));
    const engine::Transform& spark = *sparks->transform().GetChild(0);
    // The script's last number is the yaw, a quarter of a full turn, so 90 degrees. The first two
    // went to ranges with equal ends, where only the fact that a number is used matters.
    EXPECT_NEAR(spark.eulerAngles().y, 90.0f, 1e-3f);
    // From 10 above the ground (its first step already taken) to the ground, steadily, over 18 frames.
    for (int frame = 1; frame <= 20; ++frame) {
        // A scripted 0.75 across the 8 units from -4 gives x = 2, and 0.25 gives z = -2. The
        // height loses 10/18 a frame: 5 at frame 9 and 0 at frame 18. Frames 19 and 20 check that
        // the object stays on the ground and does not sink through.
        const engine::Vec3 at = spark.position();
        EXPECT_NEAR(at.x, 2.0f, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(at.z, -2.0f, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(at.y, std::max(10.0f - 10.0f * static_cast<float>(frame) / 18.0f, 0.0f), 1e-3f) << "frame " << frame;
        Frame();
    }
}

// Counts the switch-ons of an effect object, a restart included.
class Activations : public engine::Component {
public:
    int count = 0;
    void OnActivated() override { ++count; }
};

TEST_F(SiManisTest, TheTideClipsSplashesRestartEachHandsEffectWithAnEffortVoiceOfTheBoss) {
    // The clip has to be defined before the boss's voice list looks it up by name. The audio
    // manager gets a source of its own so that the log can tell a voice played there from one
    // played on the boss.
    engine::AudioClips::Define("SiManisEffort", 0.5f);
    engine::GameObject* audioObject = engine::CreateObject("AudioManager");
    audioObject->AddComponent<game::AudioManager>()->audioSource =
        engine::CreateObject("SFX", audioObject)->AddComponent<engine::AudioSource>();
    engine::GameObject* right = engine::CreateObject("RightSplash");
    engine::GameObject* left = engine::CreateObject("LeftSplash");
    BuildArena([&](game::BossSiManisController& b) {
        b.rightRaiseWaterTideVfx = right;
        b.leftRaiseWaterTideVfx = left;
        b.effortVoiceSfxs = {engine::AudioClips::Find("SiManisEffort")};
    });
    auto* rightOn = right->AddComponent<Activations>();
    auto* leftOn = left->AddComponent<Activations>();
    // Adding the counter to an object that is already on may itself count as a switch-on, so the
    // checks compare with this value instead of 0. Both counters were added in the same way and
    // share it.
    const int before = rightOn->count;

    // The controller starts straight in the tide state, so its clip runs without an attack being
    // started. The two events lie at 0.2 and 0.6, and the runs below stop at 0.3 and 0.7, which
    // separates one hand's splash from the other's.
    engine::AnimatorController c("Si Manis Splash Test", game::BossSiManisController::kWaterTideState);
    c.AddState(game::BossSiManisController::kWaterTideState, "tide", 1.0f)
        .AddEvent(engine::ClipEvent(0.2f, "RaiseWaterTide1"))
        .AddEvent(engine::ClipEvent(0.6f, "RaiseWaterTide2"));
    engine::AnimatorControllers::Register(std::move(c));
    animator->SetController("Si Manis Splash Test");
    RunFor(0.3f);
    EXPECT_EQ(rightOn->count, before + 1) << "the right hand's splash, although it was already on";
    EXPECT_EQ(leftOn->count, before);
    RunFor(0.4f);
    EXPECT_EQ(leftOn->count, before + 1);
    EXPECT_EQ(rightOn->count, before + 1);
    EXPECT_TRUE(right->activeSelf());
    EXPECT_TRUE(left->activeSelf());

    const std::vector<engine::AudioLogEntry> voices = engine::AudioLog::Current().Entries();
    ASSERT_EQ(voices.size(), 2u);
    for (const engine::AudioLogEntry& v : voices) {
        EXPECT_EQ(v.clip, "SiManisEffort");
        EXPECT_EQ(v.source, "SiManis") << "on the boss's own source";
    }
    EXPECT_EQ(ActivePlatforms(), 0) << "the splashes start no tide";
}

TEST_F(SiManisTest, AnElectricObjectTouchingABossNotHookedInTheElectricFlyDoesNothing) {
    BuildArena([](game::BossSiManisController& b) { b.attackMovesets = {}; });
    // Three contacts, each lacking something: neither fly nor catch, a catch without the fly, and
    // the fly without a catch. The earlier catch must not carry over into the fly, or the third
    // contact would count.
    boss->GettingElectrocuted();  // no fly, no catch
    boss->OnGettingHooked();
    boss->GettingElectrocuted();  // caught, but not in the fly
    boss->OnAttack();             // the fly, not yet caught
    RunFor(1.0f);
    boss->GettingElectrocuted();
    // A strike comes 3 seconds after the contact that causes it, so 4 seconds are needed before
    // unchanged health proves that no contact was taken up.
    RunFor(4.0f);
    EXPECT_FLOAT_EQ(boss->bossCurrentHealth, 110.0f);
    EXPECT_EQ(boss->bossCurrentState, BossState::ATTACKING);
}

TEST_F(SiManisTest, APhaseChangeDueDuringAnAttackIsAppliedAtTheNextIdle) {
    BuildArena([](game::BossSiManisController& b) {
        game::SiManisPhaseSetting second = boss_testing::FixedPhase(0.0f);
        second.safeGroundAmount = {4.0f, 4.0f};
        b.phaseSettings = {boss_testing::FixedPhase(60.0f), second};
    });
    boss->bossCurrentState = BossState::ATTACKING;
    boss->AttackWaterTide();
    RunFor(0.1f);
    // 110 less 50 leaves 60, which is below 60 percent of 110, or 66. The change is only noted for
    // now, so the tide under way keeps the two platforms it began with.
    boss->TakeDamage(50.0f);  // 60 of 110, under the second threshold (66)
    EXPECT_TRUE(boss->allowChangePhase);
    EXPECT_EQ(boss->currentPhase, 0);
    EXPECT_EQ(boss->bossCurrentState, BossState::ATTACKING);
    EXPECT_EQ(boss->safeGroundAmount, engine::Vec2(2.0f, 2.0f));

    ASSERT_TRUE(RunUntil([&] { return boss->bossCurrentState != BossState::ATTACKING; }, 5.0f));
    EXPECT_EQ(boss->bossCurrentState, BossState::IDLE);
    EXPECT_EQ(boss->currentPhase, 1);
    // The active settings are a pointer into the boss's own list, so the list must not be resized
    // or replaced once the boss is running.
    EXPECT_EQ(boss->activePhaseSettings, &boss->phaseSettings[1]);
    EXPECT_EQ(boss->safeGroundAmount, engine::Vec2(4.0f, 4.0f));

    boss->bossCurrentState = BossState::ATTACKING;
    boss->AttackWaterTide();
    ASSERT_TRUE(RunUntil([&] { return water->transform().position().y > 0.0f; }, 3.0f));
    EXPECT_EQ(ActivePlatforms(), 4) << "the next attack uses the new phase";
}

TEST_F(SiManisTest, ACirclingReversalOfZeroSecondsTurnsBackOncePerFrame) {
    // With no time between reversals the circling must still wait for the next frame after each
    // one, or it would turn back and forth without end inside a single frame. Two reversals in one
    // frame would also show below, as two neighbouring values with the same sign.
    BuildArena([](game::BossSiManisController& b) { b.phaseSettings[0].backAndForthDelayDuration = {0.0f, 0.0f}; });
    std::vector<float> signs;
    for (int i = 0; i < 6; ++i) {
        Frame();
        signs.push_back(turner->rotateSpeed);
    }
    for (std::size_t i = 1; i < signs.size(); ++i) EXPECT_FLOAT_EQ(signs[i], -signs[i - 1]) << i;
    EXPECT_FLOAT_EQ(std::abs(signs.back()), 30.0f);
}

TEST_F(SiManisTest, IdlingPastItsTimeStartsTheNextAttack) {
    BuildArena([](game::BossSiManisController& b) { b.idleDurationNeeded = 2.0f; });
    RunFor(1.9f);
    EXPECT_EQ(boss->bossCurrentState, BossState::IDLE);
    // The total is 2.1 seconds against a limit of 2, after 1.9 seconds showed the boss still idle.
    // One of the three entries has then left the bag, so the attack came from the draw and was not
    // the electric fly.
    RunFor(0.2f);
    EXPECT_EQ(boss->bossCurrentState, BossState::ATTACKING);
    EXPECT_EQ(boss->currentAvailAttackMovesets.size(), 2u);
}

}  // namespace
