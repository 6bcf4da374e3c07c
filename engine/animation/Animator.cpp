/*
 * Runs one state machine on a game object; the current state, the seconds spent in it and one
 * value per controller parameter are the shared data. Advance raises a pending entry hook, moves
 * time, raises the clip events passed, then takes at most one transition, which goes through Enter
 * just as Play does. Hooks and handlers run in the middle of this and may switch state, swap the
 * controller or destroy the object. The steps therefore check a Ref to the animator, and the
 * generation counter, before they carry on with its members.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/core/GameObject.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"

namespace engine {
namespace {

// A very short looping clip under a long frame would raise its events without end.
constexpr long long kMaxLoopsPerStep = 64;

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

// ---------------------------------------------------------------- controller and lifecycle

void Animator::SetController(const AnimatorController* controller) {
    // The pointer is kept, not a copy, so the controller has to outlive its use here. Restart must
    // follow the assignment, because the state index and the values still belong to the previous
    // controller.
    controller_ = controller;
    Restart();
}

bool Animator::SetController(std::string_view controllerName) {
    const AnimatorController* found = AnimatorControllers::Find(controllerName);
    if (found == nullptr) {
        Log::Warning("Animator on \"" + gameObject().name + "\": no animator controller \"" + std::string(controllerName) +
                     "\"; it keeps the one it has");
        return false;
    }
    SetController(found);
    return true;
}

void Animator::OnActivated() {
    // Guards against a second list entry, which would step this animator twice per frame. The
    // restart below happens either way.
    if (!registered_) {
        AnimationSystem::Of(World::Current()).Add(*this);
        registered_ = true;
    }
    Restart();
}

void Animator::OnDeactivated() {
    if (!registered_) return;
    registered_ = false;
    // With no current world or no animation system there is no list to leave. This looks the
    // system up rather than calling AnimationSystem::Of, which would create one just to remove
    // from it.
    if (World* world = World::TryCurrent())
        if (auto* system = world->GetSystem<AnimationSystem>()) system->Remove(*this);
}

void Animator::Restart() {
    // Tells an Advance or Enter that is still running further up the call stack that its state is
    // gone, so it stops.
    ++generation_;
    time_ = 0.0;
    fresh_ = true;
    values_.clear();
    if (controller_ == nullptr) {
        state_ = -1;
        entryEnterPending_ = false;
        return;
    }
    // Keeps values_ parallel to the controller's parameters: a parameter's index is also the index
    // of its value.
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    state_ = controller_->resolved.entry;
    // An entry index below 0 leaves the animator without a current state and with no hook due.
    // Otherwise the hook is only marked here, and Advance raises it.
    entryEnterPending_ = state_ >= 0;
}

// ---------------------------------------------------------------- states

const AnimatorState* Animator::CurrentState() const {
    if (controller_ == nullptr || state_ < 0) return nullptr;
    return &controller_->states[static_cast<std::size_t>(state_)];
}

int Animator::FindState(std::string_view state) const {
    if (controller_ == nullptr) {
        WarnOnce("controller", "Animator on \"" + gameObject().name + "\" has no controller; state \"" +
                                   std::string(state) + "\" is not played");
        return -1;
    }
    const int index = controller_->StateIndex(state);
    if (index < 0)
        WarnOnce("state:" + std::string(state), "Animator on \"" + gameObject().name + "\": controller \"" +
                                                    controller_->name + "\" has no state \"" + std::string(state) + "\"");
    return index;
}

bool Animator::HasState(std::string_view state) const {
    return controller_ != nullptr && controller_->StateIndex(state) >= 0;
}

// The generation alone is not enough: switching the animator off does not change it, so the active
// state is tested too. Call this only while the animator is known to exist, since it reads
// members.
bool Animator::StillIn(unsigned generation) const {
    return generation == generation_ && isActiveAndEnabled() && controller_ != nullptr;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = FindState(state);
    if (index < 0) return;
    if (!isActiveAndEnabled()) {
        WarnOnce("inactive", "Animator on \"" + gameObject().name + "\" is switched off; \"" + std::string(state) +
                                 "\" is not played");
        return;
    }
    Enter(index, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    // The lookup here is silent because Play reports a missing state itself. A share of 0.25 of a
    // 2 second state is recorded as 0.5 seconds, and a negative share as 0. Recording comes before
    // Play, so the hooks that Play raises can already read the new fade length.
    const int index = controller_ != nullptr ? controller_->StateIndex(state) : -1;
    if (index >= 0)
        lastFadeSeconds_ = std::max(0.0f, normalizedDuration) * controller_->states[static_cast<std::size_t>(index)].length;
    Play(state);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
    if (HasState(state)) lastFadeSeconds_ = std::max(0.0f, seconds);
    Play(state);
}

bool Animator::Enter(int state, float normalizedTime) {
    Ref<Animator> self(this);
    // While the entry hook is still pending, no enter was ever raised for the current state, so no
    // exit is raised for it either. This has to be read before the flag is cleared and state_ is
    // overwritten.
    const AnimatorState* leaving = entryEnterPending_ ? nullptr : CurrentState();
    entryEnterPending_ = false;
    state_ = state;
    const AnimatorState& entering = controller_->states[static_cast<std::size_t>(state)];
    // Infinite, NaN and negative times start at 0. A start of 0.5 in a 2 second state sets time_
    // to 1.0; values above 1 are kept, so a looping state can start in a later loop.
    const float start = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    time_ = double(start) * entering.length;
    fresh_ = true;
    // State, time and generation are all in place before a hook runs, so a hook that asks for the
    // current state sees the new one, and a nested Play is noticed by its higher generation.
    const unsigned generation = ++generation_;
    if (leaving != nullptr) {
        onStateExit.Invoke(leaving->name);
        // self is tested first, since generation_ cannot be read once the animator is destroyed.
        // After a nested move the enter hook below is skipped, because that state is no longer the
        // one being entered.
        if (!self || generation != generation_) return static_cast<bool>(self);  // an exit hook moved on
    }
    onStateEnter.Invoke(entering.name);
    return static_cast<bool>(self);
}

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    const AnimatorState* s = CurrentState();
    return s != nullptr ? s->name : kNone;
}

AnimatorStateInfo Animator::GetCurrentState() const {
    const AnimatorState* s = CurrentState();
    if (s == nullptr) return {};
    const int speedParameter = controller_->resolved.speedParameter[static_cast<std::size_t>(state_)];
    // An index below 0 means that the state has no speed parameter, which counts as a factor of 1.
    // The animator's own speed is left out of the reported value, unlike in EffectiveSpeed.
    const float factor = speedParameter >= 0 ? values_[static_cast<std::size_t>(speedParameter)].f : 1.0f;
    return {s->name, static_cast<float>(time_ / s->length), s->length, s->loop, s->speed * factor};
}

// ---------------------------------------------------------------- parameters

int Animator::FindParameter(std::string_view parameter, AnimatorParameterType a, AnimatorParameterType b) const {
    // The failing paths return -1, on which setters do nothing and getters give false or zero.
    // Callers that accept a single type pass it twice; the mismatch warning names only the first.
    if (controller_ == nullptr) {
        WarnOnce("controller", "Animator on \"" + gameObject().name + "\" has no controller; parameter \"" +
                                   std::string(parameter) + "\" is not set");
        return -1;
    }
    const int index = controller_->ParameterIndex(parameter);
    if (index < 0) {
        WarnOnce("parameter:" + std::string(parameter), "Animator on \"" + gameObject().name + "\": controller \"" +
                                                            controller_->name + "\" has no parameter \"" +
                                                            std::string(parameter) + "\"");
        return -1;
    }
    const AnimatorParameterType type = controller_->parameters[static_cast<std::size_t>(index)].type;
    if (type != a && type != b) {
        WarnOnce("type:" + std::string(parameter), "Animator on \"" + gameObject().name + "\": parameter \"" +
                                                       std::string(parameter) + "\" is a " + TypeName(type) +
                                                       ", not a " + TypeName(a));
        return -1;
    }
    return index;
}

bool Animator::HasParameter(std::string_view parameter) const {
    return controller_ != nullptr && controller_->ParameterIndex(parameter) >= 0;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const int i = FindParameter(parameter, AnimatorParameterType::Bool, AnimatorParameterType::Bool);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    const int i = FindParameter(parameter, AnimatorParameterType::Int, AnimatorParameterType::Int);
    if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const int i = FindParameter(parameter, AnimatorParameterType::Float, AnimatorParameterType::Float);
    if (i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}

void Animator::SetTrigger(std::string_view parameter) {
    const int i = FindParameter(parameter, AnimatorParameterType::Trigger, AnimatorParameterType::Trigger);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view parameter) {
    const int i = FindParameter(parameter, AnimatorParameterType::Trigger, AnimatorParameterType::Trigger);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}

bool Animator::GetBool(std::string_view parameter) const {
    const int i = FindParameter(parameter, AnimatorParameterType::Bool, AnimatorParameterType::Trigger);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

int Animator::GetInteger(std::string_view parameter) const {
    const int i = FindParameter(parameter, AnimatorParameterType::Int, AnimatorParameterType::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

float Animator::GetFloat(std::string_view parameter) const {
    const int i = FindParameter(parameter, AnimatorParameterType::Float, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

// ---------------------------------------------------------------- playback

float Animator::EffectiveSpeed() const {
    // Needs a current state, which Advance has checked. An animator speed of 2, a state speed of
    // 1.5 and a parameter at 0.5 multiply to 1.5 clip seconds per second.
    const AnimatorState& s = *CurrentState();
    const int speedParameter = controller_->resolved.speedParameter[static_cast<std::size_t>(state_)];
    const float factor = speedParameter >= 0 ? values_[static_cast<std::size_t>(speedParameter)].f : 1.0f;
    const float v = speed * s.speed * factor;
    return v > 0.0f && std::isfinite(v) ? v : 0.0f;  // NaN and negative speeds hold the pose
}

void Animator::Advance(float gameDelta, float realDelta) {
    if (CurrentState() == nullptr) return;
    Ref<Animator> self(this);
    if (entryEnterPending_) {
        // Cleared before the hook runs, so a Play from inside it treats the entry state as entered
        // and raises its exit.
        entryEnterPending_ = false;
        const unsigned generation = generation_;
        onStateEnter.Invoke(CurrentState()->name);
        if (!self || !StillIn(generation)) return;
    }
    const AnimatorState& s = *CurrentState();
    const double step = double(useUnscaledTime ? realDelta : gameDelta) * EffectiveSpeed();
    const bool moved = step > 0.0;
    // Positions are counted in clip lengths and keep growing over loops. With a length of 2, time_
    // at 1.5 and a step of 0.5, from is 0.75 and to is 1.0.
    const double from = time_ / s.length;
    // A step of zero leaves fresh_ set, so an event at the very start waits for the first real
    // movement instead of being lost.
    const bool includeStart = fresh_ && moved;
    if (moved) {
        time_ += step;
        fresh_ = false;
    }
    const double to = time_ / s.length;
    if (moved && !RaiseEvents(from, to, includeStart)) return;
    // Runs even when time stood still, so a held pose can still leave its state when a parameter
    // changes. It is skipped when a handler has already moved the animator on.
    TakeTransitions(from, to, includeStart);
}

bool Animator::RaiseEvents(double from, double to, bool includeStart) {
    const AnimatorState& s = *CurrentState();
    if (s.events.empty()) return true;
    const unsigned generation = generation_;
    // The range excludes from and includes to, so an event exactly on a frame boundary is raised
    // by the step that reaches it and not again by the next. Only a fresh state includes its
    // starting point.
    auto due = [&](double at) { return (at > from || (includeStart && at >= from)) && at <= to; };
    long long first = 0, last = 0;
    if (s.loop) {
        // Walks every loop the step touches. From 0.9 to 1.3 covers loops 0 and 1: an event at 0.2
        // gives 0.2, which is not due, then 1.2, which is. A state that does not loop makes a
        // single pass with loop at 0.
        first = static_cast<long long>(std::floor(from));
        last = static_cast<long long>(std::floor(to));
        if (last - first > kMaxLoopsPerStep) {
            WarnOnce("loops:" + s.name, "Animator on \"" + gameObject().name + "\": state \"" + s.name +
                                            "\" looped more than " + std::to_string(kMaxLoopsPerStep) +
                                            " times in one frame; only the last loops raise their events");
            first = last - kMaxLoopsPerStep;
        }
    }
    for (long long loop = first; loop <= last; ++loop) {
        for (const ClipEvent& e : s.events) {
            if (!due(double(loop) + e.time)) continue;
            // This result has to be tested before StillIn, because false means that the animator
            // no longer exists.
            if (!CallHandlers(e)) return false;
            if (!StillIn(generation)) return false;  // interrupted: the rest of this state's events are dropped
        }
    }
    return true;
}

bool Animator::CallHandlers(const ClipEvent& event) {
    Ref<Animator> self(this);
    // Receivers are collected before any is called, since a handler may add or remove components
    // and disturb the list being walked. The refs are tested again before each call, in case an
    // earlier handler destroyed a later receiver.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : gameObject().components())
        if (!c->IsDestroyPending() && dynamic_cast<AnimationEventReceiver*>(c.get()) != nullptr) receivers.emplace_back(c.get());
    bool handled = false;
    // Copied, because a handler may change the state or the controller while the name is still
    // needed for the messages below.
    const std::string stateName = CurrentState()->name;
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.Get();
        if (c == nullptr || c->IsDestroyPending()) continue;
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
        const AnimationEventTable::Call* call = receiver->AnimationEvents().Find(event.function);
        if (call == nullptr) continue;
        handled = true;
        Guarded("clip event \"" + event.function + "\" of state \"" + stateName + "\"", [&] { (*call)(*receiver, event); });
        if (!self) return false;
    }
    if (!handled)
        WarnOnce("event:" + event.function, "Animator on \"" + gameObject().name + "\": no component handles the clip event \"" +
                                                event.function + "\" of state \"" + stateName + "\"");
    return true;
}

bool Animator::ExitTimeReached(float exitTime, double from, double to, bool includeStart) const {
    // Exit times of 1 or more count total playback, even in a looping state: 2.0 holds from the
    // end of the second loop onwards. In a state that does not loop, any exit time keeps holding
    // once reached.
    if (!CurrentState()->loop || exitTime >= 1.0f) return to >= exitTime;
    // A looping state passes its exit time once in every loop.
    const double loop = std::floor(to - exitTime);
    if (loop < 0.0) return false;
    // This is the latest passing of the exit time at or before to, and it counts only if this step
    // made it. For an exit time of 0.75, a step from 1.6 to 1.8 gives 1.75 and holds; the next,
    // from 1.8 to 1.9, gives 1.75 again and does not.
    const double at = loop + exitTime;
    return at > from || (includeStart && at >= from);
}

bool Animator::ConditionsHold(const AnimatorController::Resolved::Transition& t) const {
    // All conditions must hold, so a transition without any passes at once and depends on its exit
    // time alone, if it has one.
    for (const auto& c : t.conditions) {
        const Value& v = values_[static_cast<std::size_t>(c.parameter)];
        const bool isInt = controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Fire(const AnimatorController::Resolved::Transition& t) {
    // A transition uses up the triggers it tested.
    for (const auto& c : t.conditions)
        if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)].b = false;
    // Triggers are cleared and the fade is recorded before Enter raises its hooks. A hook that
    // sets the same trigger again therefore keeps it set for a later step.
    lastFadeSeconds_ = t.duration;
    Enter(t.to, 0.0f);
}

void Animator::TakeTransitions(double from, double to, bool includeStart) {
    const auto& r = controller_->resolved;
    auto ready = [&](const AnimatorController::Resolved::Transition& t) {
        return (!t.hasExitTime || ExitTimeReached(t.exitTime, from, to, includeStart)) && ConditionsHold(t);
    };
    // Transitions from any state are tried before those of the current state, and within each list
    // the first one ready wins.
    for (int i : r.fromAny) {
        const auto& t = r.transitions[static_cast<std::size_t>(i)];
        // Without this skip, a condition that stays true would enter the same state again on every
        // step and hold it at its start.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        // Returns straight after firing, since the hooks may have changed the state or destroyed
        // the animator. The new state starts at 0, and the time by which the step overshot is not
        // carried into it.
        if (ready(t)) return Fire(t);
    }
    for (int i : r.fromState[static_cast<std::size_t>(state_)]) {
        const auto& t = r.transitions[static_cast<std::size_t>(i)];
        if (ready(t)) return Fire(t);
    }
}

void Animator::WarnOnce(const std::string& key, const std::string& line) const {
    // insert reports whether the key was new, so repeats stay silent. Restart does not clear the
    // set, which makes this once per animator and key.
    if (warned_.insert(key).second) Log::Warning(line);
}

}  // namespace engine
