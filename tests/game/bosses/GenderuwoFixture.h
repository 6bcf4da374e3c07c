/*
 * Builds a complete boss fight for the tests, with numbers small and fixed enough that a test can
 * say to a fraction of a second what should be happening. The constructor registers the animation
 * machine and the ending scene by name, and SetUp then enters the arena, where the BuildBoss and
 * DressPlayer overrides assemble the two fighters and store pointers to their parts. Tests drive
 * the controller or the relay directly, let frames run, and compare the boss's logical state with
 * the animator's. Rocks come from a shared template, and the helpers place them in front of the
 * boss, ready to be countered or already flying back. The flags that shape the boss are read while
 * it is built, so they must be set before the arena is entered.
 */
#pragma once
// The Genderuwo in the boss arena: its controller on the boss object, the model child with a
// small state machine of its own (each attack clip calls the events its move needs), the idle
// hook, the look-at parts, the relay with its points, areas and rock templates, and an ending
// scene that counts its loads. The player has a health to kill or hold off with god mode.
#include <gtest/gtest.h>

#include <string>

#include "BossFixture.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/animation/LookAtAnimator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/support/Random.h"
#include "engine/physics/CharacterController.h"
#include "game/bosses/BossGenderuwoAnimationEvent.h"
#include "game/bosses/BossGenderuwoController.h"
#include "game/bosses/GenderuwoCounterRock.h"
#include "game/bosses/GenderuwoIdleBehaviour.h"
#include "game/player/PlayerHealth.h"
#include "game/services/ConstantMotion.h"
#include "game/services/FacingBehaviours.h"
#include "game/services/SelfDestroy.h"
#include "game/services/StandInCamera.h"

namespace boss_testing {

inline constexpr const char* kTestEndingScene = "SCENE Test Ending";
inline constexpr const char* kGenderuwoTestMachine = "Test Genderuwo";

// Attacks of one second; the stomp loop and the jump loop until their triggers (the jump's leap
// sets its own after 1 s); a roar of one
// second whose events come at 0.3 and 0.9.
inline void RegisterGenderuwoTestMachine() {
    using game::BossGenderuwoController;
    using engine::ClipEvent;
    // The name given here is the one BuildBoss looks up again, so registration has to come before
    // any arena is entered.
    engine::AnimatorController c(kGenderuwoTestMachine, BossGenderuwoController::kIdleState);
    c.AddParameter(engine::AnimatorParameter::Trigger(BossGenderuwoController::kIdleTrigger));
    c.AddParameter(engine::AnimatorParameter::Trigger(BossGenderuwoController::kStompTrigger));
    // Starts at 1.0, and the phase settings add to it: two steps of 0.5 take it to 1.5 and then
    // 2.0. No state here is bound to the parameter, so clip timings stay the same in later phases.
    c.AddParameter(engine::AnimatorParameter::Float(BossGenderuwoController::kAnimSpeedParameter, 1.0f));
    c.AddState(BossGenderuwoController::kIdleState, "idle", 1.0f, true);
    c.AddState(BossGenderuwoController::kWalkState, "walk", 1.0f, true);
    c.AddState(BossGenderuwoController::kHitState, "hit", 0.5f);
    c.AddState(BossGenderuwoController::kGrabThrowState, "grab", 1.0f).AddEvent(ClipEvent(0.5f, "ThrowRock"));
    c.AddState(BossGenderuwoController::kHandSlamState, "slam", 1.0f);
    c.AddState(BossGenderuwoController::kStompLoopState, "stomp", 1.0f, true);
    // The jump has no exit-time transition. It holds until the stomp trigger sends it into the
    // dive, which is how the length of a leap is set by the relay's durations and not by this
    // clip.
    c.AddState(BossGenderuwoController::kJumpState, "jump", 1.0f)
        .AddEvent(ClipEvent(0.0f, "StartJumpAttackStomp2Hand"));
    c.AddState("Genderuwo Jump Stomp", "dive", 1.0f).AddEvent(ClipEvent(0.0f, "StartStompAttackStomp2Hand"));
    c.AddState(BossGenderuwoController::kRoarState, "roar", 1.0f)
        .AddEvent(ClipEvent(0.3f, "RoarChangePhase"))
        .AddEvent(ClipEvent(0.9f, "OnFinishRoarChangePhase"));
    c.AddState(BossGenderuwoController::kDeathState, "death", 1.0f);
    // These moves hand over to idle by themselves once their clip has played through, and entering
    // idle is what returns the boss to its idle logic. Their events must therefore lie before the
    // end, as the grab's at 0.5 and the roar's at 0.9 do. Death is left out on purpose of the
    // list: it has no transition, so the machine stays there unless something plays another state.
    for (const char* state : {BossGenderuwoController::kHitState, BossGenderuwoController::kGrabThrowState,
                              BossGenderuwoController::kHandSlamState, "Genderuwo Jump Stomp",
                              BossGenderuwoController::kRoarState})
        c.AddTransition(state, BossGenderuwoController::kIdleState).ExitTime(1.0f);
    c.AddTransition(BossGenderuwoController::kStompLoopState, BossGenderuwoController::kIdleState)
        .When(BossGenderuwoController::kIdleTrigger, engine::AnimatorConditionMode::If);
    c.AddTransition(BossGenderuwoController::kJumpState, "Genderuwo Jump Stomp")
        .When(BossGenderuwoController::kStompTrigger, engine::AnimatorConditionMode::If);
    engine::AnimatorControllers::Register(std::move(c));
}

class GenderuwoFixture : public BossFixture {
protected:
    // Runs before SetUp, so the machine and the ending scene are known by name when the boss is
    // built. The scene builder captures this fixture and counts a load each time it runs, which
    // lets a test tell one load from two.
    GenderuwoFixture() {
        engine::Random::Seed(13);  // the same fight whatever ran before
        RegisterGenderuwoTestMachine();
        world().registry().Register(kTestEndingScene, 40, [this](engine::Scene&) {
            ++endingLoads;
            engine::CreateObject("Ending");
        });
    }

    // The camera exists before the arena does, so the shakes of the fight are recorded on it. A
    // test that needs a differently built boss sets a flag and calls EnterArena again.
    void SetUp() override {
        camera = engine::CreateObject("Main Camera")->AddComponent<services_testing::StandInCamera>();
        EnterArena();
        Frame();
    }

    game::BaseBossController* BuildBoss(engine::GameObject& object) override {
        auto* g = object.AddComponent<game::BossGenderuwoController>();
        genderuwo = g;
        g->bossData = &record;
        g->bossBGM = bgm;
        g->bossMaxHealth = 100.0f;
        g->bossAnimSpeed = 1.0f;
        // Ranges with equal ends make a random length a known one: 1 s of idling, 1 s of walking,
        // a stomp loop of 2 s. A number is still drawn for the loop, which matters to tests that
        // script the draws.
        g->bossIdleDuration = {1.0f, 1.0f};
        g->bossMovingDuration = {1.0f, 1.0f};
        g->movementSpeed = 2.0f;
        g->attackJumpStompLoopAmount = {2.0f, 2.0f};
        g->cutsceneEdDemoScene = kTestEndingScene;
        // Attack index 0 is the grab, 1 the hand slam, 2 the stomp loop and 3 the jump. Damage in
        // the tests is picked to fit these settings: 70 health brings on the second one and 45 the
        // third, while a drop straight from 100 to 55 brings no roar.
        game::PhaseSetting first = PhaseAt(100.0f);
        first.attackIndexList = {0, 1, 3};
        game::PhaseSetting second = PhaseAt(60.0f);
        second.attackIndexList = {0, 2};
        second.addAnimSpeed = 0.5f;
        game::PhaseSetting third = PhaseAt(30.0f);
        third.attackIndexList = {2};
        third.addAnimSpeed = 0.5f;
        g->bossPhaseSettings = {first, second, third};
        if (withoutPhases) g->bossPhaseSettings.clear();
        g->disableAI = holdFromStart;

        // Two parts look at the player and take turns: this one, on the root, is on while the boss
        // walks, and the one on the model is on while it idles.
        g->lookAtPlayer = object.AddComponent<game::LookatPlayer>();
        g->lookAtPlayer->transformToLook = &object;
        g->deathCol = engine::CreateObject("DeathCol", &object);
        g->deathCol->SetActive(false);
        engine::GameObject* body = engine::CreateObject("Body", &object);
        g->baseTrigger = body->AddComponent<game::BaseTrigger>();
        g->damageObject = body->AddComponent<game::DamageObject>();

        model = engine::CreateObject("Model", &object);
        animator = model->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorControllers::Find(kGenderuwoTestMachine));
        g->animatorController = animator;
        model->AddComponent<game::GenderuwoIdleBehaviour>();
        g->lookAnimator = model->AddComponent<engine::LookAtAnimator>();

        // The relay sits on the model beside the animator, since clip events such as ThrowRock
        // name its methods, yet it is given the boss object as its root.
        relay = model->AddComponent<game::Velkarino::BossGenderuwoAnimationEvent>();
        relay->bossGenderuwoController = g;
        relay->rootTransform = &object;
        relay->bodyPoint = engine::CreateObject("BodyPoint", &object);
        relay->bodyPoint->transform().localPosition = {0.0f, 2.0f, 0.0f};
        relay->rightHandPoint = engine::CreateObject("RightHand", &object);
        relay->handStompPoint = engine::CreateObject("HandStomp", &object);
        relay->rockThrowAmount = {1, 2};
        relay->rockStompAmount = 4;
        // Together these make a leap of 1 s: the landing mark shows after 0.5 s and the dive
        // follows 0.5 s later. Tests look at 0.3, 0.6 and 1.1 s to fall between those moments, so
        // changing either value moves them all.
        relay->jumpMarkDurationAttackStomp2Hand = {0.5f, 0.5f};
        relay->jumpDurationAttackStomp2Hand = {0.5f, 0.5f};
        relay->jumpSpeedAttackStomp2Hand = 0.5f;
        relay->targetJumpStompArea = engine::CreateObject("JumpArea", &object);
        relay->targetJumpStompArea->transform().localPosition = {0.0f, 0.0f, 10.0f};
        relay->targetJumpStompArea->transform().localScale = engine::kVecZero;  // one landing point
        relay->markJumpAttackStomp2Hand = engine::CreateObject("JumpMark", &object);
        relay->markJumpAttackStomp2Hand->SetActive(false);
        relay->shockWaveAllAreaCol = engine::CreateObject("ShockWaveAll", &object);
        relay->shockWaveAllAreaCol->SetActive(false);
        // Both effects start switched off, so finding one active proves that a roar's event ran:
        // the eye belongs to the first phase change, the aura to the second.
        relay->vfxRageEye = engine::CreateObject("RageEye", model);
        relay->vfxRageEye->SetActive(false);
        relay->vfxRageAura = engine::CreateObject("RageAura", model);
        relay->vfxRageAura->SetActive(false);
        relay->rockObstacleThrow = RockTemplate("ThrownRock", false);
        relay->rockStompTemplate = RockTemplate("StompRock", false);
        relay->counterableRockStompTemplate = RockTemplate("CounterRock", true);
        relay->shockwaveBulletAttackHandSlam = RockTemplate("SlamWave", false);
        relay->handSlamDeathArea = engine::CreateObject("HandSlamDeathArea", model);
        relay->handSlamDeathArea->SetActive(false);
        return g;
    }

    // Runs for the player of each arena, so `health` refers to the newest one. The object must
    // already carry its PlayerManager, whose pointer is used without a check.
    void DressPlayer(engine::GameObject& p) override {
        auto* body = p.AddComponent<engine::CharacterController>();
        body->radius = 0.5f;
        body->height = 2.0f;
        health = p.AddComponent<game::PlayerHealth>();
        p.GetComponent<game::PlayerManager>()->playerHealth = health;
    }

    // A rock that flies outward at 5 units a second and ends itself after 2 s.
    static engine::Prefab RockTemplate(const std::string& name, bool counterable) {
        // The name and the flag are captured by value, because the template is used long after
        // this call has returned.
        return {name, [name, counterable](engine::GameObject* parent) {
                    engine::GameObject* rock = engine::CreateObject(name, parent);
                    rock->SetActive(false);  // its parts take their values before they wake
                    rock->AddComponent<game::ForwardMovement>()->speed = 5.0f;
                    auto* timer = rock->AddComponent<game::SelfDestroy>();
                    // The timer has to be cancelable, since a countered rock may need longer than
                    // 2 s to reach the boss. At 20 units a second a rock from 60 units away flies
                    // for 3 s.
                    timer->selfDestroyType = game::SelfDestroyType::CANCELABLE;
                    timer->destroyDelay = 2.0f;
                    if (counterable) {
                        auto* counter = rock->AddComponent<game::GenderuwoCounterRock>();
                        counter->speed = 20.0f;
                        counter->damageToBoss = {25.0f, 25.0f};
                        counter->counterVfx = engine::CreateObject("CounterVfx", rock);
                        counter->counterVfx->SetActive(false);
                        counter->hitGenderuwoVfx = engine::CreateObject("HitVfx", rock);
                        counter->hitGenderuwoVfx->SetActive(false);
                    }
                    rock->SetActive(true);
                    return rock;
                }};
    }

    // A counterable rock `distance` units in front of the boss's body point, as a ring throws it.
    game::GenderuwoCounterRock* RockAt(float distance, float damage) {
        // The rock goes into the boss's own scene, and its target and boss are filled in by hand.
        // The damage range is narrowed to one value so that the health left can be checked
        // exactly.
        engine::GameObject* rock = engine::Instantiate(RockTemplate("CounterRock", true), *bossObject->scene());
        rock->transform().SetPosition(relay->bodyPoint->transform().position() + engine::Vec3{0.0f, 0.0f, distance});
        auto* counter = rock->GetComponent<game::GenderuwoCounterRock>();
        counter->baseBoss = genderuwo;
        counter->genderuwoHitPoint = relay->bodyPoint;
        counter->damageToBoss = {damage, damage};
        return counter;
    }
    // Countered at once, off an invulnerable player.
    game::GenderuwoCounterRock* CounteredRock(float distance, float damage) {
        game::GenderuwoCounterRock* rock = RockAt(distance, damage);
        // God mode lasts just for the touch: it turns the hit into a counter, and switching it off
        // again leaves the player as vulnerable as before.
        health->godMode = true;
        rock->DamagePlayer();
        health->godMode = false;
        return rock;
    }
    // The boss stands idle and chooses nothing by itself; the test drives it.
    void Hold() {
        // Hits and phase changes still come through while the boss is held; what stops is its own
        // choice of moves.
        genderuwo->disableAI = true;
        animator->Play(game::BossGenderuwoController::kIdleState);
    }
    std::string State() const { return animator->currentStateName(); }

    // These pointers own nothing. They follow the latest arena and dangle once its objects are
    // destroyed, so a test that outlives the boss or a rock watches it through a Ref.
    services_testing::StandInCamera* camera = nullptr;
    game::BossGenderuwoController* genderuwo = nullptr;
    game::Velkarino::BossGenderuwoAnimationEvent* relay = nullptr;
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
    game::PlayerHealth* health = nullptr;
    int endingLoads = 0;
    bool withoutPhases = false;  // the next arena's boss has no phase setting at all
    bool holdFromStart = false;  // the boss chooses nothing by itself from the start
};

}  // namespace boss_testing
