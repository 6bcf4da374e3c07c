#pragma once
// An animation state machine as designer data: states playing named clips, parameters,
// transitions and the timed events of each state's clip. Content builds one and registers it
// by name (AnimatorControllers::Register); animators then share it read-only.
//
//   engine::AnimatorController c("Door");
//   c.AddParameter(engine::AnimatorParameter::Trigger("Open"));
//   c.AddState("Closed", "DoorClosed", 1.0f, true);
//   c.AddState("Opening", "DoorOpen", 0.5f).AddEvent(engine::ClipEvent(1.0f, "Opened"));
//   c.AddTransition("Closed", "Opening").When("Open", engine::AnimatorConditionMode::If);
//   engine::AnimatorControllers::Register(std::move(c));
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static AnimatorParameter Float(std::string name, float value = 0.0f);
    static AnimatorParameter Int(std::string name, int value = 0);
    static AnimatorParameter Bool(std::string name, bool value = false);
    static AnimatorParameter Trigger(std::string name);
};

// If / IfNot test a bool or a trigger; the others compare a number with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    AnimatorCondition() = default;
    AnimatorCondition(std::string parameterName, AnimatorConditionMode conditionMode, float conditionThreshold = 0.0f);
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state
    float duration = 0.0f;  // kept as data; the target is entered at once
    // An any-state transition never re-enters the state it leads to unless this is set.
    bool canTransitionToSelf = false;

    AnimatorTransition() = default;
    AnimatorTransition(std::string fromState, std::string toState);
    AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0.0f);
    AnimatorTransition& ExitTime(float normalized);
    AnimatorTransition& Duration(float seconds);
    AnimatorTransition& ToSelf();
};

// A timed call on the animated object: the handler `function` of its components runs each
// time playback passes `time` (normalized, 0 to 1 of the clip).
struct ClipEvent {
    float time = 0.0f;
    std::string function;
    float floatParameter = 0.0f;
    bool hasFloatParameter = false;  // set by WithFloat: a handler with an optional number tells 0 from none
    int intParameter = 0;
    std::string stringParameter;
    std::string objectReferenceParameter;  // an asset by name (a sound clip, say)

    ClipEvent() = default;
    ClipEvent(float normalizedTime, std::string handler);
    ClipEvent& WithFloat(float value);
    ClipEvent& WithInt(int value);
    ClipEvent& WithText(std::string value);
    ClipEvent& WithObject(std::string assetName);
};

struct AnimatorState {
    std::string name;
    std::string clip;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed; empty for none
    std::vector<ClipEvent> events;

    AnimatorState() = default;
    AnimatorState(std::string stateName, std::string clipName, float clipLength, bool loops = false);
    AnimatorState& Speed(float value, std::string parameter = {});
    AnimatorState& AddEvent(ClipEvent event);
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;
    std::string entryState;  // empty: the first state
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    AnimatorController() = default;
    explicit AnimatorController(std::string controllerName, std::string entry = {});
    // The references these return hold until the next Add of the same kind.
    AnimatorState& AddState(std::string stateName, std::string clipName, float clipLength, bool loops = false);
    AnimatorController& AddParameter(AnimatorParameter parameter);
    AnimatorTransition& AddTransition(std::string fromState, std::string toState);
    AnimatorTransition& AddAnyStateTransition(std::string toState);

    // Filled by AnimatorControllers::Register from the names above; animators read only this.
    struct Resolved {
        struct Condition {
            int parameter = -1;
            AnimatorConditionMode mode = AnimatorConditionMode::If;
            float threshold = 0.0f;
        };
        struct Transition {
            int from = -1;  // -1: any state
            int to = -1;
            std::vector<Condition> conditions;
            bool hasExitTime = false;
            float exitTime = 1.0f;
            float duration = 0.0f;
            bool canTransitionToSelf = false;
        };
        int entry = -1;
        std::vector<int> speedParameter;              // per state, -1 for none
        std::vector<Transition> transitions;          // any-state ones first, then in declaration order
        std::vector<std::vector<int>> fromState;      // per state: its own transitions, in order
        std::vector<int> fromAny;
    } resolved;

    int StateIndex(std::string_view stateName) const;
    int ParameterIndex(std::string_view parameterName) const;
};

}  // namespace engine
