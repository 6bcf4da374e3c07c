/*
 * Defines two animator controllers, one for the Suster's model and a two-state one for the copies
 * in the ring. Objects find them by the shared name constants, and the state names come from the
 * boss controller or the parts header, so code and animators can't drift apart.
 */
#include "content/scenes/bosssuster/BossSusterParts.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllers.h"

namespace content::scenes::bosssuster {

void RegisterSusterAnimators() {
    using game::BossSusterController;
    engine::AnimatorController model(kSusterController, BossSusterController::kIdleState);
    model.AddState(BossSusterController::kIdleState, "SusterIdle", 2.0f, true);
    model.AddState(BossSusterController::kJumpState, "SusterJump", 0.6f, true);
    // The knife leaves the hand part-way through the swing.
    model.AddState(kThrowState, "SusterThrowKnife", 0.8f).AddEvent(engine::ClipEvent(0.4f, "ThrowKnife"));
    // Both throw clips raise the same event, so one handler serves both phases. Only the timing
    // differs: 0.3 into a 0.5 clip here, 0.4 into 0.8 above.
    model.AddState(kFastThrowState, "SusterThrowKnifeFast", 0.5f).AddEvent(engine::ClipEvent(0.3f, "ThrowKnife"));
    model.AddState(BossSusterController::kSpawn8DirState, "SusterSpawn8Dir", 2.0f);
    model.AddState(BossSusterController::kSetupBombState, "SusterSetupBomb", 1.0f);
    model.AddState(BossSusterController::kLandBombState, "SusterLandBomb", 0.5f);
    model.AddState(BossSusterController::kHitState, "SusterHit", 0.6f);
    model.AddState(BossSusterController::kDeathState, "SusterDeath", 2.0f);
    engine::AnimatorControllers::Register(std::move(model));

    engine::AnimatorController copy(kSusterCopyController, BossSusterController::kCopyIdleState);
    copy.AddState(BossSusterController::kCopyIdleState, "SusterCopyIdle", 2.0f, true);
    copy.AddState(BossSusterController::kCopyWalkState, "SusterCopyWalk", 1.0f, true);
    engine::AnimatorControllers::Register(std::move(copy));
}

}  // namespace content::scenes::bosssuster
