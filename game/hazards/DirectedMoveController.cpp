/*
 * Runs a patrol as a chain of legs, in which the end of one leg starts the next. StartMovement
 * turns the points into positions and calls Patrol, and each arrival leads to OnCompletePatrol,
 * which picks the next index and calls Patrol again. A slide reports its arrival through the
 * tween's completion, a jump through OnJumpLanded and a pause, and a navigation walk through the
 * polling in Tick. pausing_ means that a jump has landed and its next leg is still owed; stopped_
 * ends the chain, whichever callback comes next.
 */
#include "game/hazards/DirectedMoveController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/services/UtilityCode.h"

namespace game {

void DirectedMoveController::OnCreate() {
    if (movementType == MovementType::NAVMESH) _navigationAgent = gameObject().GetComponent<engine::NavAgent>();
}

void DirectedMoveController::OnFirstFrame() {
    // StopMovement withdraws this call through CancelInvoke if it comes before the delay is over.
    Invoke(engine::WeakCallback(this, &DirectedMoveController::StartMovement), delayStartMovement);
}

bool DirectedMoveController::CanPatrol() const {
    const std::string where = "DirectedMoveController on \"" + gameObject().name + "\": ";
    // Two points are the least for a random pick, which leaves out the current index, and for
    // turning back, which jumps to index 1 at the low end. A plain loop can do with one.
    const std::size_t needed = patrolType == PatrolType::Random || loopBackAndForth ? 2 : 1;
    if (patrolPoints.size() < needed) {
        engine::Log::Warning(where + "needs " + std::to_string(needed) + " or more patrol points; it stands still");
        return false;
    }
    if (randomMovementSpeed.x <= 0.0f && randomMovementSpeed.y <= 0.0f) {
        engine::Log::Warning(where + "randomMovementSpeed is not above 0; it stands still");
        return false;
    }
    if (movementType == MovementType::NAVMESH && !_navigationAgent) {
        engine::Log::Warning(where + "walks with a navigation agent but has none; it stands still");
        return false;
    }
    return true;
}

void DirectedMoveController::StartMovement() {
    // After a refusal canMove stays false, so Tick does nothing either.
    if (stopped_ || !CanPatrol()) return;
    // A missing point is replaced by the mover's own position and not skipped, so both lists keep
    // the same length. GetNextRandomIndex relies on that: it draws from patrolPoints, but the
    // result indexes patrolPointsVector.
    for (const engine::Ref<engine::GameObject>& point : patrolPoints)
        patrolPointsVector.push_back(point ? point->transform().position() : transform().position());
    currentIndex = 0;
    Patrol();
    canMove = true;
}

// Turns an exception from a leg into a log line, so it doesn't travel up into the tween callback,
// routine or Tick that asked for the leg.
void DirectedMoveController::Patrol() {
    try {
        StartLeg();
    } catch (const std::exception& e) {
        engine::Log::Error("DirectedMoveController on \"" + gameObject().name + "\": " + e.what());
    }
}

void DirectedMoveController::StartLeg() {
    finalMovementSpeed = UtilityCode::GetRandomNumberVector2(randomMovementSpeed);
    // currentIndex is public and may have been changed from outside. With 3 positions, 0 to 2
    // pass.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(patrolPointsVector.size()))
        throw std::out_of_range("no patrol point " + std::to_string(currentIndex));
    currentTargetVector3 = patrolPointsVector[static_cast<std::size_t>(currentIndex)];

    switch (movementType) {
        case MovementType::NAVMESH:
            if (engine::NavAgent* agent = _navigationAgent.Get()) {
                agent->speed = finalMovementSpeed;
                agent->SetDestination(currentTargetVector3);
            }
            // Leaves before the turn below, so lookAtTarget has no effect on a navigation walk.
            return;
        case MovementType::JUMP:
            // Completion goes to OnJumpLanded and not straight to OnCompletePatrol, which makes
            // room for the pause.
            tweenMove = engine::Tween::Jump(transform(), currentTargetVector3, jumpPower, 1, finalMovementSpeed)
                            .SetSpeedBased()
                            .SetEase(engine::Ease::Linear)
                            .OnComplete(engine::WeakCallback(this, &DirectedMoveController::OnJumpLanded));
            break;
        case MovementType::TRANSLATE:
        default:
            tweenMove = engine::Tween::Move(transform(), currentTargetVector3, finalMovementSpeed)
                            .SetSpeedBased()
                            .SetEase(engine::Ease::Linear)
                            .OnComplete(engine::WeakCallback(this, &DirectedMoveController::OnCompletePatrol));
            break;
    }
    if (lookAtTarget) LookAtTarget();
}

void DirectedMoveController::LookAtTarget() {
    lookTween_ = engine::Tween::LookAt(transform(), currentTargetVector3, kLookAtSeconds).SetEase(engine::Ease::Linear);
}

void DirectedMoveController::OnJumpLanded() {
    const float pause = UtilityCode::GetRandomNumberVector2(delayBetweenJump);
    // Set before the active check, since OnActivated reads it to learn that a leg is owed.
    pausing_ = true;
    // Landed while switched off (its area streamed out mid-jump): the next leg waits for the switch-on.
    if (!isActiveAndEnabled()) return;
    pause_ = engine::StartRoutine(*this, PauseAfterJump(pause));
}

engine::Routine DirectedMoveController::PauseAfterJump(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Cleared before the next leg starts; left set, a later switch-on would move the index on in
    // the middle of that leg.
    pausing_ = false;
    OnCompletePatrol();
}

// pausing_ stays true here, and that is how OnActivated knows to go on.
void DirectedMoveController::OnDeactivated() {
    // A pause ends with the object; the next leg waits for it to come back.
    if (pausing_) engine::StopRoutine(pause_);
}

void DirectedMoveController::OnActivated() {
    // A switch-on without a landed jump behind it changes nothing. Otherwise the next leg starts
    // at once, and what was left of the pause is dropped.
    if (!pausing_ || stopped_) return;
    pausing_ = false;
    OnCompletePatrol();
}

void DirectedMoveController::Tick() {
    if (movementType != MovementType::NAVMESH || !canMove || stopped_) return;
    const engine::NavAgent* agent = _navigationAgent.Get();
    if (agent == nullptr) return;
    if (!agent->hasPath()) OnCompletePatrol();
    // Measured against the current target, which the line above may just have replaced. With
    // stoppingDistance at 0 this test can't succeed, and only the end of the path moves the patrol
    // on.
    if (engine::Distance(transform().position(), currentTargetVector3) < stoppingDistance) OnCompletePatrol();
}

void DirectedMoveController::OnCompletePatrol() {
    const int n = static_cast<int>(patrolPointsVector.size());
    if (n == 0 || stopped_) return;
    if (patrolType == PatrolType::Random) {
        currentIndex = GetNextRandomIndex(currentIndex);
    } else {
        currentIndex += isMovingBackward ? -1 : 1;
        if (loopBackAndForth) {
            if (currentIndex >= n) {
                currentIndex = n - 1;
                isMovingBackward = true;
            } else if (currentIndex < 0) {
                // The low end goes straight to index 1, as the mover already stands at 0.
                // CanPatrol's minimum of two points makes that index valid.
                currentIndex = 1;
                isMovingBackward = false;
            }
        } else if (currentIndex >= n || currentIndex < 0) {
            // Going forward over 3 points gives 0, 1, 2, 0.
            currentIndex = 0;
        }
    }
    Patrol();
}

// Draws from a list without the current index, so one draw is enough and the same point can't come
// twice running. With 4 points and index 1 the list is 0, 2, 3, and a draw of 2 gives point 3. A
// lone point returns itself.
int DirectedMoveController::GetNextRandomIndex(int index) const {
    std::vector<int> others;
    for (int i = 0; i < static_cast<int>(patrolPoints.size()); ++i)
        if (i != index) others.push_back(i);
    if (others.empty()) return index;
    return others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
}

void DirectedMoveController::StopMovement() {
    // Set first, so that a completion or activation arriving during the teardown finds the patrol
    // over. The delayed start, pause, tweens and path are then ended one by one, before the
    // component itself is destroyed.
    stopped_ = true;
    canMove = false;
    CancelInvoke();
    engine::StopRoutine(pause_);
    pausing_ = false;
    tweenMove.Kill();
    lookTween_.Kill();
    if (engine::NavAgent* agent = _navigationAgent.Get()) agent->ResetPath();
    engine::Destroy(this);
}

// Affects the marker objects only: a running patrol uses the copied positions and goes on when
// they are hidden.
void DirectedMoveController::ShowMovePoint(bool show) {
    for (const engine::Ref<engine::GameObject>& point : patrolPoints)
        if (engine::GameObject* go = point.Get()) go->SetActive(show);
}

}  // namespace game
