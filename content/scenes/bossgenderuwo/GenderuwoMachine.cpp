// The Genderuwo's state machine. Every move's clip goes back to "Idle" (whose entry idles the
// boss), except the two loops, which wait for their triggers: the stomp loop for "Idle", the
// jump's hang in the air for "Stomp".
#include "content/scenes/bossgenderuwo/GenderuwoArena.h"
#include "engine/animation/AnimatorControllers.h"
#include "game/bosses/BossGenderuwoController.h"

namespace content::scenes::bossgenderuwo {

// States are added before the transitions that name them, and the finished controller is moved
// into the registry at the end, so c must not be used after that. No transition leads out of idle
// or walk, so each move has to be started by playing its state from code.
void RegisterMachine() {
    using engine::ClipEvent;
    using G = game::BossGenderuwoController;
    // The second half of the jump. The name is used for the state, for its way back to idle and
    // for the jump's transition, so it is kept in one place.
    constexpr const char* kDive = "Genderuwo Jump Stomp";
    engine::AnimatorController c(kMachine, G::kIdleState);
    c.AddParameter(engine::AnimatorParameter::Trigger(G::kIdleTrigger));
    c.AddParameter(engine::AnimatorParameter::Trigger(G::kStompTrigger));
    c.AddParameter(engine::AnimatorParameter::Float(G::kAnimSpeedParameter, 1.0f));
    // The state's name doubles as its clip's name, and its speed is 1 times the shared parameter:
    // at 1.15 a 2 second clip takes about 1.74 seconds. The returned state lets events be chained
    // on.
    const auto state = [&](const char* name, float seconds, bool loops = false) -> engine::AnimatorState& {
        return c.AddState(name, name, seconds, loops).Speed(1.0f, G::kAnimSpeedParameter);
    };
    state(G::kIdleState, 2.0f, true).AddEvent(ClipEvent(0.5f, "LookAtPlayer"));
    state(G::kWalkState, 1.0f, true)
        .AddEvent(ClipEvent(0.25f, "LeftFootStomp"))
        .AddEvent(ClipEvent(0.25f, "FootStep"))
        .AddEvent(ClipEvent(0.75f, "RightFootStomp"))
        .AddEvent(ClipEvent(0.75f, "FootStep"));
    state(G::kHitState, 0.6f);
    state(G::kGrabThrowState, 2.0f)
        .AddEvent(ClipEvent(0.1f, "ActivateHandThrowVfx"))
        .AddEvent(ClipEvent(0.35f, "SpawnRockBurstOnHand"))
        .AddEvent(ClipEvent(0.7f, "ThrowRock"));
    state(G::kHandSlamState, 2.0f)
        .AddEvent(ClipEvent(0.2f, "ChargeHandSlamAttack"))
        .AddEvent(ClipEvent(0.6f, "HitGroundHandSlam"));
    state(G::kStompLoopState, 1.0f, true)
        .AddEvent(ClipEvent(0.1f, "StartStompLoop"))
        .AddEvent(ClipEvent(0.5f, "StompGroundLoop"));
    // No exit time leads out of this state, so the boss stays in it after the 1 second clip until
    // the stomp trigger is set.
    state(G::kJumpState, 1.0f).AddEvent(ClipEvent(0.0f, "StartJumpLoop")).AddEvent(ClipEvent(0.2f, "StartJumpAttackStomp2Hand"));
    state(kDive, 1.5f).AddEvent(ClipEvent(0.0f, "StartStompAttackStomp2Hand"));
    state(G::kRoarState, 2.0f)
        .AddEvent(ClipEvent(0.3f, "RoarChangePhase"))
        .AddEvent(ClipEvent(0.95f, "OnFinishRoarChangePhase"));
    // No transition leaves death, so the machine stays here.
    state(G::kDeathState, 3.0f);

    // One-shot moves play their clip to the end before going to idle. A new move needs a place in
    // this list, or it would never return.
    for (const char* from : {G::kHitState, G::kGrabThrowState, G::kHandSlamState, kDive, G::kRoarState})
        c.AddTransition(from, G::kIdleState).ExitTime(1.0f);
    c.AddTransition(G::kStompLoopState, G::kIdleState).When(G::kIdleTrigger, engine::AnimatorConditionMode::If);
    c.AddTransition(G::kJumpState, kDive).When(G::kStompTrigger, engine::AnimatorConditionMode::If);
    engine::AnimatorControllers::Register(std::move(c));
}

}  // namespace content::scenes::bossgenderuwo
