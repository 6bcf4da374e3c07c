#pragma once
// The Genderuwo: a giant that idles looking at the player, walks toward it and attacks with
// one of four moves, whose rocks and shock waves its model's clips carry out. It is hurt only
// by its own countered rocks. Each phase change is a roar; at zero health it dies, pays and
// records the victory, and loads the ending cutscene scene instead of going to the menu.
//
// The cycle runs on its animator: every return to the "Idle" state (after an attack, a roar
// or a hit) runs OnIdle through GenderuwoIdleBehaviour. Once dead, nothing brings it back.
#include <string>

#include "engine/animation/LookAtAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/bosses/BaseBossController.h"
#include "game/hazards/DamageObject.h"
#include "game/player/BaseTrigger.h"
#include "game/services/FacingBehaviours.h"

namespace game {

class BossGenderuwoController : public BaseBossController {
public:
    // Values of activeAttackIndexList.
    static constexpr int kGrabThrow = 0;
    static constexpr int kHandSlam = 1;
    static constexpr int kStompLoop = 2;
    static constexpr int kJumpSmash = 3;
    // Attacks in a row other than the stomp loop after which the stomp loop is forced.
    static constexpr int kMaxNonCounterableInARow = 4;

    // Animator states, triggers and the speed parameter the model's machine must have.
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kWalkState = "Walk";
    static constexpr const char* kHitState = "Hit";
    static constexpr const char* kGrabThrowState = "Genderuwo Grab Throw";
    static constexpr const char* kHandSlamState = "Genderuwo Hand Slam";
    static constexpr const char* kStompLoopState = "Genderuwo Telegraph Ground Stomp Loop";
    static constexpr const char* kJumpState = "Genderuwo Jump";
    static constexpr const char* kRoarState = "Stand Roar Angry";
    static constexpr const char* kDeathState = "Genderuwo Death";
    static constexpr const char* kIdleTrigger = "Idle";
    static constexpr const char* kStompTrigger = "Stomp";
    static constexpr const char* kAnimSpeedParameter = "Anim Speed";

    // --- fields, in declaration order (designer data but the last) ---
    engine::Vec2 attackJumpStompLoopAmount{0.0f, 0.0f};  // seconds the stomp loop lasts, drawn per attack
    float movementSpeed = 0.0f;                          // units per second
    engine::Ref<engine::LookAtAnimator> lookAnimator;    // on while idle and during the grab-throw
    engine::Ref<engine::GameObject> deathCol;            // switched on at death
    engine::Ref<DamageObject> damageObject;              // the body's deadly contact; destroyed at death
    engine::Ref<BaseTrigger> baseTrigger;                // drives damageObject; destroyed at death
    engine::Ref<LookatPlayer> lookAtPlayer;              // while enabled, the boss turns to the player
    std::string cutsceneEdDemoScene;                     // the ending cutscene's scene
    int nonCounterableAttackChosenAmount = 0;

    // --- slots it fills ---
    void OnFirstFrame() override;
    void OnGetHit() override;
    void OnDead() override;
    void OnAttack() override;
    void OnMoving() override;
    void MovingAction() override;
    void OnIdle() override;
    void IdleAction() override;
    void OnBaseChangePhase() override;
    void TestAttack1() override { AttackGrabRockThrow(); }
    void TestAttack2() override { AttackJumpSmash(); }
    void TestAttack3() override { AttackJumpStompLoop(); }
    void TestAttack4() override { AttackHandSlam(); }

    // --- the moves, the roars' ends and the ending ---
    void AttackGrabRockThrow();
    void AttackHandSlam();
    void AttackJumpStompLoop();
    void AttackJumpSmash();
    // The roar's last clip event: phase 1 goes on into a jump smash, phase 2 back to idle.
    void AfterChangePhase();
    void OnChangePhase1();
    void OnChangePhase2();
    void PlayDeadCutscene();

    bool IsDead() const { return bossCurrentState == BossState::DEAD; }

protected:
    void LeaveAfterDefeat() override { PlayDeadCutscene(); }

private:
    void CrossFade(const char* state, float duration);
    void SetLooking(bool headLook, bool turnToPlayer);
    void SetAnimSpeedParameter();
    engine::Routine StompLoopRoutine(float seconds);
    void OnEndingLoaded();

    engine::RoutineHandle stompLoopEnd_;
    bool canAttack = false;  // kept from the design; nothing reads it
    bool reportedNoAttacks_ = false;
};

}  // namespace game
