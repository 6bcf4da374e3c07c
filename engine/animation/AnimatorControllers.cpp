/*
 * Turns a controller written with names into one linked by indices and keeps it in a table for the
 * rest of the run. Register moves the controller to the heap, lets Resolve repair its states and
 * fill `resolved`, and only then enters it under its name, where Find looks it up. Faulty data is
 * logged and then repaired or dropped rather than reported to the caller, so Register does not
 * return null.
 */
#include "engine/animation/AnimatorControllers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/support/Log.h"

namespace engine {
namespace {

// In seconds. Replaces a clip length that is zero, negative, infinite or not a number, so after
// CheckStates a state's length is finite and above 0.
constexpr float kShortestClip = 0.001f;

struct Table {
    // Each controller has its own heap block, so its address stays the same when this vector
    // grows; byName and the pointers Register returns depend on that.
    std::vector<std::unique_ptr<AnimatorController>> all;  // every version ever registered
    // The transparent std::less<> lets Find search with a string_view without building a string.
    std::map<std::string, const AnimatorController*, std::less<>> byName;
};

// The table is built on the first call, so a static initialiser in another source file can
// register a controller whatever the initialisation order.
Table& Controllers() {
    static Table table;
    return table;
}

void Warn(const AnimatorController& c, const std::string& what) {
    Log::Warning("animator controller \"" + c.name + "\": " + what);
}

bool NumericType(AnimatorParameterType t) { return t == AnimatorParameterType::Float || t == AnimatorParameterType::Int; }

void CheckStates(AnimatorController& c) {
    for (AnimatorState& s : c.states) {
        // The negated comparison is also true for NaN; isfinite adds positive infinity.
        if (!(s.length > 0.0f) || !std::isfinite(s.length)) {
            Warn(c, "state \"" + s.name + "\" has clip length " + std::to_string(s.length) + "; using " +
                        std::to_string(kShortestClip) + " s");
            s.length = kShortestClip;
        }
        // Only infinite and NaN speeds are replaced, without a log line; zero and negative speeds
        // pass through.
        if (!std::isfinite(s.speed)) s.speed = 1.0f;
        for (ClipEvent& e : s.events) {
            if (!std::isfinite(e.time) || e.time < 0.0f || e.time > 1.0f) {
                Warn(c, "event \"" + e.function + "\" of state \"" + s.name + "\" is outside its clip; kept within 0 to 1");
                // 1.3 becomes 1 and -0.2 becomes 0, while NaN and both infinities become 0.
                e.time = std::isfinite(e.time) ? std::clamp(e.time, 0.0f, 1.0f) : 0.0f;
            }
        }
        // Sorting comes after the repair because a NaN time would break the ordering
        // std::stable_sort needs. Events with equal times keep the order they were added in.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
}

int ResolveSpeedParameter(AnimatorController& c, const AnimatorState& s) {
    if (s.speedParameter.empty()) return -1;
    const int p = c.ParameterIndex(s.speedParameter);
    if (p < 0 || c.parameters[static_cast<std::size_t>(p)].type != AnimatorParameterType::Float) {
        Warn(c, "state \"" + s.name + "\" takes its speed from \"" + s.speedParameter +
                    "\", which is no float parameter; it plays at its own speed");
        return -1;
    }
    return p;
}

bool ResolveCondition(AnimatorController& c, const AnimatorCondition& in, AnimatorController::Resolved::Condition& out) {
    const int p = c.ParameterIndex(in.parameter);
    if (p < 0) {
        Warn(c, "a transition tests the unknown parameter \"" + in.parameter + "\"; the transition is dropped");
        return false;
    }
    const AnimatorParameterType type = c.parameters[static_cast<std::size_t>(p)].type;
    const bool flagTest = in.mode == AnimatorConditionMode::If || in.mode == AnimatorConditionMode::IfNot;
    // Mode and type fit when exactly one side is true: a flag test on a Bool or Trigger, or a
    // comparison on a Float or Int. If on a Float gives true == true and Greater on a Bool gives
    // false == false, so both are refused.
    if (flagTest == NumericType(type)) {
        Warn(c, "a transition tests \"" + in.parameter + "\" in a way its type does not allow; the transition is dropped");
        return false;
    }
    out = {p, in.mode, in.threshold};
    return true;
}

void ResolveTransitions(AnimatorController& c) {
    auto& r = c.resolved;
    r.fromState.assign(c.states.size(), {});
    std::vector<AnimatorController::Resolved::Transition> fromAny, fromStates;
    for (const AnimatorTransition& t : c.transitions) {
        AnimatorController::Resolved::Transition out;
        // -1 stands for any state here but also for a name not found, so the check below looks at
        // t.from again to tell them apart.
        out.from = t.from.empty() ? -1 : c.StateIndex(t.from);
        out.to = c.StateIndex(t.to);
        if ((!t.from.empty() && out.from < 0) || out.to < 0) {
            Warn(c, "a transition from \"" + (t.from.empty() ? std::string("any state") : t.from) + "\" to \"" + t.to +
                        "\" names an unknown state; it is dropped");
            continue;
        }
        bool ok = true;
        for (const AnimatorCondition& cond : t.conditions) {
            AnimatorController::Resolved::Condition rc;
            // One bad condition drops the whole transition; leaving out just the condition would
            // let the transition fire more easily than its data says.
            if (!ResolveCondition(c, cond, rc)) {
                ok = false;
                break;
            }
            out.conditions.push_back(rc);
        }
        if (!ok) continue;
        out.hasExitTime = t.hasExitTime;
        // Exit times above 1 are kept; negative ones become 0 and non-finite ones 1.
        out.exitTime = std::isfinite(t.exitTime) ? std::max(0.0f, t.exitTime) : 1.0f;
        out.duration = std::isfinite(t.duration) ? std::max(0.0f, t.duration) : 0.0f;
        out.canTransitionToSelf = t.canTransitionToSelf;
        if (!out.hasExitTime && out.conditions.empty()) {
            // It would fire on every frame; it waits for the end of its state instead.
            Warn(c, "a transition to \"" + t.to + "\" has neither conditions nor an exit time; it waits for the end of its state");
            out.hasExitTime = true;
            out.exitTime = 1.0f;
        }
        (out.from < 0 ? fromAny : fromStates).push_back(std::move(out));
    }
    // Any-state transitions take the lowest indices. With one of them and two from state 0,
    // fromAny is {0} and fromState[0] is {1, 2}.
    r.transitions = std::move(fromAny);
    for (std::size_t i = 0; i < r.transitions.size(); ++i) r.fromAny.push_back(static_cast<int>(i));
    for (auto& t : fromStates) {
        // The size before the push is the index this transition is about to get.
        r.fromState[static_cast<std::size_t>(t.from)].push_back(static_cast<int>(r.transitions.size()));
        r.transitions.push_back(std::move(t));
    }
}

void Resolve(AnimatorController& c) {
    // The steps below append to these lists, so anything the caller's copy already held must go
    // first.
    c.resolved = {};
    CheckStates(c);
    for (std::size_t i = 0; i < c.parameters.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (c.parameters[j].name == c.parameters[i].name)
                Warn(c, "parameter \"" + c.parameters[i].name + "\" is declared twice; the first one is used");
    // Pushes one entry per state, -1 included, so the list can be indexed by state.
    for (const AnimatorState& s : c.states) c.resolved.speedParameter.push_back(ResolveSpeedParameter(c, s));
    if (c.states.empty()) {
        Warn(c, "has no states; its animators play nothing");
    } else if (c.entryState.empty()) {
        c.resolved.entry = 0;
    } else {
        c.resolved.entry = c.StateIndex(c.entryState);
        if (c.resolved.entry < 0) {
            Warn(c, "entry state \"" + c.entryState + "\" is unknown; \"" + c.states.front().name + "\" is used");
            c.resolved.entry = 0;
        }
    }
    ResolveTransitions(c);
}

}  // namespace

const AnimatorController* AnimatorControllers::Register(AnimatorController controller) {
    Table& table = Controllers();
    auto stored = std::make_unique<AnimatorController>(std::move(controller));
    Resolve(*stored);
    const AnimatorController* raw = stored.get();
    table.all.push_back(std::move(stored));
    // A repeated name only redirects this entry; the earlier controller stays owned by `all`, so
    // pointers to it remain valid.
    table.byName[raw->name] = raw;
    return raw;
}

const AnimatorController* AnimatorControllers::Find(std::string_view name) {
    const Table& table = Controllers();
    auto it = table.byName.find(name);
    return it == table.byName.end() ? nullptr : it->second;
}

}  // namespace engine
