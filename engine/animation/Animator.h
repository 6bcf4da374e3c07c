#pragma once
// Plays an animation state machine (a registered AnimatorController) on its object. It advances
// in the frame's animation phase on game time (or real time when told), takes the transitions
// whose conditions hold, and raises each clip event every time playback passes it. A clip event
// calls the handler of that name on every component of the object that lists it (see
// AnimationEvents.h). Switched on again, it starts over at the entry state with its parameters
// at their defaults. Unknown state and parameter names are logged once and change nothing.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    // Cumulative: 2.25 is a quarter into the third loop; past 1 once a one-shot clip has ended.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;  // the state's speed times its speed parameter, if any
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
public:
    // Multiplies every state's speed; 0 holds the pose. A negative speed counts as 0.
    float speed = 1.0f;
    // Real time instead of game time, for screens that animate while the game is paused.
    bool useUnscaledTime = false;

    // Raised when a state is left and when one is entered (by Play, CrossFade or a transition).
    // The entry state's enter comes at the first update after the animator is switched on
    // (unless a Play comes first, which then enters its own state from nothing).
    Event<const std::string&> onStateExit;
    Event<const std::string&> onStateEnter;

    const AnimatorController* controller() const { return controller_; }
    // Swaps the state machine; the animator starts over at its entry state.
    void SetController(const AnimatorController* controller);
    // By registered name; false (logged) when unknown, leaving the animator as it was.
    bool SetController(std::string_view controllerName);

    // Enters the state at once, at the given normalized time.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    // Enters the state at once, as Play; the fade length (a share of the target state's
    // length, or seconds) is only recorded, since there is no pose to blend.
    void CrossFade(std::string_view state, float normalizedDuration);
    void CrossFadeInFixedTime(std::string_view state, float seconds);

    void SetBool(std::string_view parameter, bool value);
    void SetInteger(std::string_view parameter, int value);
    void SetFloat(std::string_view parameter, float value);
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    bool GetBool(std::string_view parameter) const;  // a trigger reads whether it is set
    int GetInteger(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;
    bool HasParameter(std::string_view parameter) const;
    bool HasState(std::string_view state) const;

    AnimatorStateInfo GetCurrentState() const;
    // Empty while there is no controller.
    const std::string& currentStateName() const;
    // The length of the last cross-fade asked for, in seconds.
    float lastFadeSeconds() const { return lastFadeSeconds_; }

    void OnActivated() override;
    void OnDeactivated() override;

    // One step of playback; the animation system calls it each frame.
    void Advance(float gameDelta, float realDelta);

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void Restart();
    // False when the animator did not survive the hooks.
    bool Enter(int state, float normalizedTime);
    int FindState(std::string_view state) const;
    // The parameter's index when it exists and has one of the types; logged once otherwise.
    int FindParameter(std::string_view parameter, AnimatorParameterType a, AnimatorParameterType b) const;
    float EffectiveSpeed() const;
    // False once the animator is gone or has left the state (a handler moved it on).
    bool RaiseEvents(double fromNormalized, double toNormalized, bool includeStart);
    bool CallHandlers(const ClipEvent& event);
    bool StillIn(unsigned generation) const;
    bool ExitTimeReached(float exitTime, double fromNormalized, double toNormalized, bool includeStart) const;
    bool ConditionsHold(const AnimatorController::Resolved::Transition& t) const;
    void TakeTransitions(double fromNormalized, double toNormalized, bool includeStart);
    void Fire(const AnimatorController::Resolved::Transition& t);
    void WarnOnce(const std::string& key, const std::string& line) const;
    const AnimatorState* CurrentState() const;

    const AnimatorController* controller_ = nullptr;
    int state_ = -1;
    double time_ = 0.0;            // seconds into the current state
    bool fresh_ = true;            // the current state has not moved yet: an event at 0 is still ahead
    bool entryEnterPending_ = false;
    unsigned generation_ = 0;      // counts state entries, so a raise can tell it was interrupted
    std::vector<Value> values_;
    float lastFadeSeconds_ = 0.0f;
    bool registered_ = false;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
