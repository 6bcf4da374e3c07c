/*
 * Drives the boss through idle, walking and a randomly chosen attack, with phase changes and death
 * cutting in. OnIdle and OnMoving set up a state and draw its length, while IdleAction and
 * MovingAction add up frame time until it is exceeded. Attacks here only start animator states;
 * their hits come from the model's animation events. A phase change plays a roar, whose last event
 * calls AfterChangePhase to resume the fight. Most entry points return at once when the boss is
 * dead, so late timers and events cannot revive it.
 */
#include "game/bosses/BossGenderuwoController.h"

#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/core/World.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/support/Time.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/services/UtilityCode.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;

namespace {

constexpr float kAttackFade = 0.1f;
constexpr float kWalkFade = 0.2f;

float Draw(const engine::Vec2& range) { return engine::Random::Range(range.x, range.y); }

}  // namespace

void BossGenderuwoController::OnFirstFrame() {
    BaseBossController::OnFirstFrame();
    // The player is found before the phases begin, as walking and the stomp loop aim at this
    // reference.
    if (PlayerManager* hub = PlayerManager::Instance.Get()) player = &hub->gameObject();
    BeginPhases(bossPhaseSettings);
}

// ---------------------------------------------------------------- idle and walk

void BossGenderuwoController::OnIdle() {
    if (IsDead()) return;
    bossCurrentState = BossState::IDLE;
    canAttack = true;
    // Called after the state is set to IDLE, so that a pending phase change can replace it with
    // CHANGEPHASE; in the other order that state would be overwritten.
    OnBaseChangePhase();
    SetLooking(true, false);
    idleDuration = 0.0f;
    idleDurationNeeded = Draw(bossIdleDuration);
}

void BossGenderuwoController::IdleAction() {
    OnBaseChangePhase();
    idleDuration += engine::Time::deltaTime;
    // Without an attack to choose it stays idle (the data error is logged once).
    if (activeAttackIndexList.empty()) {
        if (!reportedNoAttacks_) {
            reportedNoAttacks_ = true;
            Log::Error("boss \"" + gameObject().name + "\": the phase has no attack; it stays idle");
        }
        return;
    }
    // The comparison is strict: with 2 seconds needed and frames of 0.5, the boss still idles at
    // 2.0 and moves on at 2.5.
    if (idleDuration > idleDurationNeeded) OnMoving();
}

void BossGenderuwoController::OnMoving() {
    if (IsDead()) return;
    bossCurrentState = BossState::MOVING;
    canAttack = true;
    OnBaseChangePhase();
    CrossFade(kWalkState, kWalkFade);
    movingDuration = 0.0f;
    movingDurationNeeded = Draw(bossMovingDuration);
}

void BossGenderuwoController::MovingAction() {
    movingDuration += engine::Time::deltaTime;
    if (movingDuration > movingDurationNeeded) OnAttack();
    if (engine::GameObject* target = player.Get()) {
        engine::Transform& t = transform();
        const engine::Vec3 here = t.position();
        // The goal takes the boss's own height, so it walks level even when the player jumps or
        // stands higher.
        const engine::Vec3 goal{target->transform().position().x, here.y, target->transform().position().z};
        // The step is capped at speed times frame time, and MoveTowards does not pass the goal: at
        // speed 4 and a frame of 0.02 seconds the boss moves at most 0.08 units.
        t.SetPosition(engine::MoveTowards(here, goal, movementSpeed * engine::Time::deltaTime));
    }
    if (LookatPlayer* turner = lookAtPlayer.Get()) turner->SetEnabled(true);
}

// ---------------------------------------------------------------- attacks

void BossGenderuwoController::OnAttack() {
    if (IsDead()) return;
    bossCurrentState = BossState::ATTACKING;
    // Guarantees the player a chance to strike back: after enough other attacks in a row the stomp
    // loop, the one with counterable rocks, is forced without a draw. This holds even if the
    // phase's list does not contain it.
    if (nonCounterableAttackChosenAmount >= kMaxNonCounterableInARow) {
        nonCounterableAttackChosenAmount = 0;
        AttackJumpStompLoop();
        return;
    }
    if (activeAttackIndexList.empty()) {
        Log::Error("boss \"" + gameObject().name + "\": the phase has no attack to choose; it goes back to idle");
        OnIdle();
        return;
    }
    // The draw picks a slot of the list, and the slot holds the attack index. An index listed
    // twice among three slots therefore has two chances in three.
    const int position = engine::Random::Range(0, static_cast<int>(activeAttackIndexList.size()));
    const int index = activeAttackIndexList[static_cast<std::size_t>(position)];
    switch (index) {
        case kGrabThrow:
            AttackGrabRockThrow();
            ++nonCounterableAttackChosenAmount;
            break;
        case kHandSlam:
            AttackHandSlam();
            ++nonCounterableAttackChosenAmount;
            break;
        case kJumpSmash:
            AttackJumpSmash();
            ++nonCounterableAttackChosenAmount;
            break;
        case kStompLoop:
            AttackJumpStompLoop();
            nonCounterableAttackChosenAmount = 0;
            break;
        default:
            Log::Error("boss \"" + gameObject().name + "\": attack index " + std::to_string(index) + " is no attack");
            break;
    }
    Log::Info("CURRENT ATTACK INDEX: " + std::to_string(index));
}

void BossGenderuwoController::AttackGrabRockThrow() {
    SetLooking(true, true);
    CrossFade(kGrabThrowState, kAttackFade);
}

void BossGenderuwoController::AttackHandSlam() {
    SetLooking(false, true);
    CrossFade(kHandSlamState, kAttackFade);
}

void BossGenderuwoController::AttackJumpStompLoop() {
    SetLooking(false, true);
    // A hit cuts a loop short, but not its timer: left alone, that timer's trigger would end
    // every later loop at once, and with it every ring of rocks that can hurt the boss.
    engine::StopRoutine(stompLoopEnd_);
    // Stopping the routine covers a timer that is still waiting; resetting the trigger covers one
    // that has already fired but was not yet used by the animator.
    if (engine::Animator* animator = animatorController.Get()) animator->ResetTrigger(kIdleTrigger);
    CrossFade(kStompLoopState, kAttackFade);
    if (engine::GameObject* target = player.Get()) UtilityCode::LookAtYOnly(transform(), target->transform());
    // The drawn value is the loop's length in seconds, not a number of stomps. The handle is kept
    // so that the next loop can stop this timer.
    stompLoopEnd_ = engine::StartRoutine(*this, StompLoopRoutine(Draw(attackJumpStompLoopAmount)));
}

engine::Routine BossGenderuwoController::StompLoopRoutine(float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (IsDead()) co_return;
    // The stomp state repeats until this trigger releases it, so the timer alone decides how many
    // rings are thrown.
    if (engine::Animator* animator = animatorController.Get()) animator->SetTrigger(kIdleTrigger);
}

void BossGenderuwoController::AttackJumpSmash() {
    SetLooking(false, true);
    // A leap that a hit cut short still asks for its dive; left pending, that would send this
    // leap into its dive at once, with no lift, no mark and no wait to warn the player.
    if (engine::Animator* animator = animatorController.Get()) animator->ResetTrigger(kStompTrigger);
    CrossFade(kJumpState, kAttackFade);
}

// ---------------------------------------------------------------- hits and phases

void BossGenderuwoController::OnGetHit() {
    // The killing hit must not play over the death and lead back to idle.
    if (IsDead()) return;
    Log::Info("Hit genderuwo");
    // Only the animation is cut. Running timers and routines go on, which is why the stomp loop
    // and the jump smash clear old triggers before they start.
    if (engine::Animator* animator = animatorController.Get()) animator->Play(kHitState);
}

void BossGenderuwoController::OnBaseChangePhase() {
    // allowChangePhase is a one-time request. Idle and walking check it repeatedly, and it is
    // cleared below so that one request gives one change.
    if (!allowChangePhase || IsDead()) return;
    const int next = currentPhase + 1;
    // With three settings the valid indices are 0 to 2, so a request made in phase 2 is refused.
    // The request is dropped as well, or the error would be logged on every idle frame.
    if (next < 0 || next >= static_cast<int>(bossPhaseSettings.size())) {
        allowChangePhase = false;
        Log::Error("boss \"" + gameObject().name + "\": no phase setting " + std::to_string(next) + "; no change");
        return;
    }
    bossCurrentState = BossState::CHANGEPHASE;
    // Must be set before the roar starts, because the roar's events read it to choose the effect
    // and the next step.
    currentPhase = next;
    allowChangePhase = false;
    SetBossSetting(bossPhaseSettings[static_cast<std::size_t>(next)]);
    // The new phase has its own attack list, so an empty one may be reported again.
    reportedNoAttacks_ = false;
    Log::Info("Change phase 2, keluarin mata merah");
    CrossFade(kRoarState, kAttackFade);
}

void BossGenderuwoController::AfterChangePhase() {
    if (IsDead()) return;
    // Phase 2 resumes from idle, while phase 1 goes straight into a jump smash. Other phases have
    // no follow-up here.
    if (currentPhase == 2) OnChangePhase2();
    else if (currentPhase == 1) OnChangePhase1();
}

void BossGenderuwoController::OnChangePhase1() {
    SetAnimSpeedParameter();
    // Started directly rather than through OnAttack, so this leap does not count towards the run
    // of non-counterable attacks.
    AttackJumpSmash();
}

void BossGenderuwoController::OnChangePhase2() {
    SetAnimSpeedParameter();
    OnIdle();
}

void BossGenderuwoController::SetAnimSpeedParameter() {
    if (engine::Animator* animator = animatorController.Get()) animator->SetFloat(kAnimSpeedParameter, bossAnimSpeed);
}

// ---------------------------------------------------------------- death and the ending

void BossGenderuwoController::OnDead() {
    if (IsDead()) return;
    SetLooking(false, false);
    CrossFade(kDeathState, kAttackFade);
    SetEnabled(false);
    // The living boss's trigger and damage components are removed before the separate death
    // collider is switched on, so the two sets are not active together.
    if (BaseTrigger* trigger = baseTrigger.Get()) engine::Destroy(trigger);
    if (DamageObject* body = damageObject.Get()) engine::Destroy(body);
    if (engine::GameObject* col = deathCol.Get()) col->SetActive(true);
    if (engine::LookAtAnimator* look = lookAnimator.Get()) engine::Destroy(look);
    BaseBossController::OnDead();
}

void BossGenderuwoController::PlayDeadCutscene() {
    GameManager* gm = GameManager::Instance.Get();
    // An ending that cannot load would leave the player in a faded-out arena.
    if (gm == nullptr || engine::World::Current().registry().Find(cutsceneEdDemoScene) == nullptr) {
        Log::Error("boss \"" + gameObject().name + "\": no ending scene \"" + cutsceneEdDemoScene +
                   "\"; back to the menu instead");
        BaseBossController::LeaveAfterDefeat();
        return;
    }
    gm->LoadSceneAsync(cutsceneEdDemoScene, engine::WeakCallback(this, &BossGenderuwoController::OnEndingLoaded));
}

void BossGenderuwoController::OnEndingLoaded() {
    if (UIManager* ui = UIManager::Instance.Get()) ui->FadeSceneTrans(false, nullptr);
    // The boss still exists when the ending has loaded and removes itself here. This comes last,
    // as the running component belongs to that object.
    engine::Destroy(&gameObject());
}

// ---------------------------------------------------------------- helpers

void BossGenderuwoController::CrossFade(const char* state, float duration) {
    if (engine::Animator* animator = animatorController.Get()) animator->CrossFade(state, duration);
    else Log::Warning("boss \"" + gameObject().name + "\": no animator for \"" + state + "\"");
}

void BossGenderuwoController::SetLooking(bool headLook, bool turnToPlayer) {
    // Head and body are controlled separately: idle moves only the head, the rock throw uses both,
    // the other attacks turn only the body, and death stops both.
    if (engine::LookAtAnimator* look = lookAnimator.Get()) look->SetEnabled(headLook);
    if (LookatPlayer* turner = lookAtPlayer.Get()) turner->SetEnabled(turnToPlayer);
}

}  // namespace game
