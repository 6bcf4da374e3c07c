#pragma once
// Moves its object from point to point, forever: in the points' order (back and forth, or in
// a loop) or to a random other point each time; by a straight slide, a walk of its navigation
// agent, or jumps with a pause after each landing. Every leg draws its own speed.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavAgent.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/hazards/BaseMoveController.h"
#include "game/hazards/MovementTypes.h"

namespace game {

class DirectedMoveController : public BaseMoveController {
public:
    static constexpr float kLookAtSeconds = 0.2f;

    std::vector<engine::Ref<engine::GameObject>> patrolPoints;
    std::vector<engine::Vec3> patrolPointsVector;  // the points' positions, fixed at the start
    bool isMovingBackward = false;
    int currentIndex = 0;
    engine::Vec3 currentTargetVector3{0.0f};
    float finalMovementSpeed = 0.0f;
    bool lookAtTarget = true;
    bool loopBackAndForth = true;  // in SortOrder: turn back at the ends, else last to first
    PatrolType patrolType = PatrolType::SortOrder;
    MovementType movementType = MovementType::TRANSLATE;
    engine::Ref<engine::NavAgent> _navigationAgent;
    float stoppingDistance = 0.0f;  // NAVMESH: nearer than this counts as reached
    float jumpPower = 0.0f;
    engine::Vec2 delayBetweenJump{0.0f, 0.0f};  // seconds of pause after each landing
    engine::TweenHandle tweenMove;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

    void StartMovement();
    // Ends the patrol for good and removes the mover; the object stays where it is.
    void StopMovement();
    void ShowMovePoint(bool show);
    void Patrol();
    void OnCompletePatrol();
    int GetNextRandomIndex(int index) const;

    // False, with a log line, for a patrol that has nowhere to go or no speed to go at.
    bool CanPatrol() const;

private:
    void StartLeg();
    void LookAtTarget();
    void OnJumpLanded();
    engine::Routine PauseAfterJump(float seconds);
    engine::TweenHandle lookTween_;
    engine::RoutineHandle pause_;
    bool pausing_ = false;
    bool stopped_ = false;
};

}  // namespace game
