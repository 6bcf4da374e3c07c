/*
 * Builds the description of a state machine through calls that can be chained, and looks up states
 * and parameters by name. The builders store names just as given and check nothing. Animator plays
 * from the indices in resolved, so these have to match the lists before a controller is played.
 */
#include "engine/animation/AnimatorController.h"

#include <utility>

namespace engine {

namespace {
AnimatorParameter Parameter(std::string name, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = type;
    return p;
}
}  // namespace

AnimatorParameter AnimatorParameter::Float(std::string name, float value) {
    AnimatorParameter p = Parameter(std::move(name), AnimatorParameterType::Float);
    p.defaultFloat = value;
    return p;
}

AnimatorParameter AnimatorParameter::Int(std::string name, int value) {
    AnimatorParameter p = Parameter(std::move(name), AnimatorParameterType::Int);
    p.defaultInt = value;
    return p;
}

AnimatorParameter AnimatorParameter::Bool(std::string name, bool value) {
    AnimatorParameter p = Parameter(std::move(name), AnimatorParameterType::Bool);
    p.defaultBool = value;
    return p;
}

AnimatorParameter AnimatorParameter::Trigger(std::string name) {
    return Parameter(std::move(name), AnimatorParameterType::Trigger);
}

AnimatorCondition::AnimatorCondition(std::string parameterName, AnimatorConditionMode conditionMode,
                                     float conditionThreshold)
    : parameter(std::move(parameterName)), mode(conditionMode), threshold(conditionThreshold) {}

AnimatorTransition::AnimatorTransition(std::string fromState, std::string toState)
    : from(std::move(fromState)), to(std::move(toState)) {}

// Calls add up: Animator takes the transition only when every condition added here holds.
AnimatorTransition& AnimatorTransition::When(std::string parameter, AnimatorConditionMode mode, float threshold) {
    conditions.emplace_back(std::move(parameter), mode, threshold);
    return *this;
}

// Counted in clip lengths, so 0.75 in a 2 second state is reached at 1.5 seconds. The flag makes 0
// a usable exit time, distinct from having none.
AnimatorTransition& AnimatorTransition::ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
}

AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    duration = seconds;
    return *this;
}

// Matters only for transitions from any state; Animator does not test it for those with a named
// source.
AnimatorTransition& AnimatorTransition::ToSelf() {
    canTransitionToSelf = true;
    return *this;
}

ClipEvent::ClipEvent(float normalizedTime, std::string handler) : time(normalizedTime), function(std::move(handler)) {}

// The flag lets a reader tell a given 0 from a value that was never set.
ClipEvent& ClipEvent::WithFloat(float value) {
    floatParameter = value;
    hasFloatParameter = true;
    return *this;
}

ClipEvent& ClipEvent::WithInt(int value) {
    intParameter = value;
    return *this;
}

ClipEvent& ClipEvent::WithText(std::string value) {
    stringParameter = std::move(value);
    return *this;
}

ClipEvent& ClipEvent::WithObject(std::string assetName) {
    objectReferenceParameter = std::move(assetName);
    return *this;
}

// Length is in seconds and divides the playback time in Animator, so it has to be greater than 0.
AnimatorState::AnimatorState(std::string stateName, std::string clipName, float clipLength, bool loops)
    : name(std::move(stateName)), clip(std::move(clipName)), length(clipLength), loop(loops) {}

// Sets both parts, so a second call replaces the parameter name as well. Animator multiplies them:
// a value of 2 with the parameter at 0.5 plays at normal speed.
AnimatorState& AnimatorState::Speed(float value, std::string parameter) {
    speed = value;
    speedParameter = std::move(parameter);
    return *this;
}

AnimatorState& AnimatorState::AddEvent(ClipEvent event) {
    events.push_back(std::move(event));
    return *this;
}

AnimatorController::AnimatorController(std::string controllerName, std::string entry)
    : name(std::move(controllerName)), entryState(std::move(entry)) {}

// Returns the stored state, so chained calls change the controller itself. Finish the chain before
// adding another state, as a kept reference depends on the container leaving its elements in
// place.
AnimatorState& AnimatorController::AddState(std::string stateName, std::string clipName, float clipLength, bool loops) {
    return states.emplace_back(std::move(stateName), std::move(clipName), clipLength, loops);
}

AnimatorController& AnimatorController::AddParameter(AnimatorParameter parameter) {
    parameters.push_back(std::move(parameter));
    return *this;
}

AnimatorTransition& AnimatorController::AddTransition(std::string fromState, std::string toState) {
    return transitions.emplace_back(std::move(fromState), std::move(toState));
}

// Leaves the source name empty, as the transition belongs to no single state.
AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string toState) {
    return transitions.emplace_back(std::string(), std::move(toState));
}

// Compares exact names in order, so the first of two equal names wins, and -1 means not found.
int AnimatorController::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
