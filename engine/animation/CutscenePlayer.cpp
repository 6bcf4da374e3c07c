/*
 * Moves a timeline forward by game time, switching objects by their spans and firing the markers
 * in the stretch just covered. Play joins the AnimationSystem, which drives the player through
 * AdvancePlayback until a pause, a stop or the end makes it leave. Marker actions, event listeners
 * and SetActive can run code that stops, jumps or destroys this player. The playback steps
 * therefore hold a Ref to the player and a copy of generation_, and give up when either shows a
 * change.
 */
#include "engine/animation/CutscenePlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"

namespace engine {
namespace {
bool Finite(double v) { return std::isfinite(v); }
}  // namespace

void CutscenePlayer::AddMarker(float time, std::string name, std::function<void()> action) {
    if (!Finite(time)) {
        Log::Warning("CutscenePlayer on \"" + gameObject().name + "\": marker \"" + name + "\" has no time; ignored");
        return;
    }
    CutsceneMarker marker{std::max(0.0f, time), std::move(name), std::move(action)};
    // upper_bound gives the place after markers of equal time: with 1, 2, 2, 3 a new 2 goes in at
    // index 3. duration() and FireMarkers rely on this order.
    auto at = std::upper_bound(markers_.begin(), markers_.end(), marker.time,
                               [](float t, const CutsceneMarker& m) { return t < m.time; });
    markers_.insert(at, std::move(marker));
}

void CutscenePlayer::AddActivationSpan(GameObject* target, float start, float end) {
    if (target == nullptr || !Finite(start) || !Finite(end)) {
        Log::Warning("CutscenePlayer on \"" + gameObject().name + "\": an activation span without an object or times; ignored");
        return;
    }
    // Reversed times are accepted: 5 to 2 is stored as 2 to 5.
    if (end < start) std::swap(start, end);
    spans_.push_back({target, std::max(0.0f, start), std::max(0.0f, end)});
}

void CutscenePlayer::SetDuration(float seconds) {
    if (!Finite(seconds) || seconds < 0.0f) {
        Log::Warning("CutscenePlayer on \"" + gameObject().name + "\": a duration must be a number of 0 or more; ignored");
        return;
    }
    length_ = seconds;
}

float CutscenePlayer::duration() const {
    float d = length_;
    // Markers are sorted, so the last is the latest; spans are not, so the loop below looks at
    // each. A set length of 5, a last marker at 7 and a span ending at 6 give 7.
    if (!markers_.empty()) d = std::max(d, markers_.back().time);
    for (const ActivationSpan& s : spans_) d = std::max(d, s.end);
    return d;
}

// ---------------------------------------------------------------- control

void CutscenePlayer::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("CutscenePlayer on \"" + gameObject().name + "\" is switched off; it does not play");
        return;
    }
    if (state_ == State::Playing) return;
    // Resuming from Paused leaves markersAtTimeAhead_ as it was, so markers already fired at time_
    // do not fire again.
    if (state_ == State::Stopped) {
        ++generation_;
        markersAtTimeAhead_ = true;
    }
    // The state is set before the spans are applied, since SetActive may run code that calls Stop,
    // and Stop does nothing while the state is still Stopped.
    state_ = State::Playing;
    Join();
    ApplySpans(time_, false);
}

void CutscenePlayer::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    Leave();
}

void CutscenePlayer::Stop() {
    if (state_ == State::Stopped) return;
    End();
}

// All state is reset before `stopped` is raised, so a listener may call Play and start again from
// 0. The Invoke stays last because a listener may also destroy the player. Objects keep the active
// state the spans last gave them.
void CutscenePlayer::End() {
    state_ = State::Stopped;
    time_ = 0.0;
    markersAtTimeAhead_ = true;
    ++generation_;
    Leave();
    stopped.Invoke();
}

void CutscenePlayer::SetTime(double seconds) {
    if (!Finite(seconds)) {
        Log::Warning("CutscenePlayer on \"" + gameObject().name + "\": a time must be a number; the jump is refused");
        return;
    }
    const double end = duration();
    time_ = std::clamp(seconds, 0.0, static_cast<double>(end));
    markersAtTimeAhead_ = true;
    ++generation_;
    // Stopped, the timeline holds nothing; the next Play applies the spans from here.
    if (state_ != State::Stopped) ApplySpans(time_, time_ >= end);
}

void CutscenePlayer::OnActivated() {
    if (playOnActivation) Play();
}

// Does the same reset as End but does not raise `stopped`.
void CutscenePlayer::OnDeactivated() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    time_ = 0.0;
    markersAtTimeAhead_ = true;
    ++generation_;
    Leave();
}

void CutscenePlayer::Join() {
    if (joined_) return;
    joined_ = true;
    AnimationSystem::Of(World::Current()).AddPlayback(*this);
}

// joined_ makes Join and Leave repeatable: Pause followed by Stop calls Leave twice but removes
// the player once.
void CutscenePlayer::Leave() {
    if (!joined_) return;
    joined_ = false;
    if (World* world = World::TryCurrent())
        if (auto* system = world->GetSystem<AnimationSystem>()) system->RemovePlayback(*this);
}

// ---------------------------------------------------------------- playback

void CutscenePlayer::AdvancePlayback(float gameDelta, float /*realDelta*/) {
    if (state_ != State::Playing) return;
    const double from = time_;
    // Copied now because time_ and the flag are updated before outside code runs, while
    // FireMarkers still needs the old values.
    const bool includeFrom = markersAtTimeAhead_;
    const double end = duration();
    const double to = from + std::max(0.0f, gameDelta);
    const unsigned generation = generation_;
    Ref<CutscenePlayer> self(this);
    // The self check must come first: the other two read members, which are gone if the player was
    // destroyed.
    auto interrupted = [&] { return self.Get() == nullptr || generation != generation_ || state_ != State::Playing; };

    if (to < end) {
        time_ = to;
        markersAtTimeAhead_ = false;
        ApplySpans(to, false);
        if (interrupted()) return;
        FireMarkers(from, to, includeFrom);
        return;
    }
    // A timeline of length 0 cannot wrap, as fmod by 0 gives NaN; it ends below even with loop
    // set.
    if (loop && end > 0.0) {
        time_ = end;
        markersAtTimeAhead_ = false;
        if (!FireMarkers(from, end, includeFrom)) return;
        // Whole passes inside one long frame are skipped rather than replayed.
        const double rest = std::fmod(to - end, end);
        time_ = rest;
        ApplySpans(rest, false);
        if (interrupted()) return;
        FireMarkers(0.0, rest, true);
        return;
    }
    time_ = end;
    markersAtTimeAhead_ = false;
    ApplySpans(end, true);
    if (interrupted()) return;
    // A marker here that pauses, jumps or stops returns false, so End does not run on top of it.
    if (!FireMarkers(from, end, includeFrom)) return;
    End();
}

bool CutscenePlayer::FireMarkers(double from, double to, bool includeFrom) {
    const unsigned generation = generation_;
    Ref<CutscenePlayer> self(this);
    // Actions may add markers; walk by index over what stands now.
    const std::size_t count = markers_.size();
    for (std::size_t i = 0; i < count && i < markers_.size(); ++i) {
        const double t = markers_[i].time;
        // Later markers cannot be due either, as the list is sorted by time.
        if (t > to) break;
        // A frame normally covers from (excluded) to `to` (included), so a marker at 2.0 fires in
        // the frame 1.9 to 2.0 and not again in 2.0 to 2.1.
        if (t < from || (t == from && !includeFrom)) continue;
        // Copied because the action may add a marker, and a growing vector would move the function
        // while it runs.
        const std::function<void()> action = markers_[i].action;
        const std::string name = markers_[i].name;
        if (action) Guarded("cutscene marker \"" + name + "\"", action);
        if (self.Get() == nullptr) return false;
        markerReached.Invoke(name);
        if (self.Get() == nullptr || generation != generation_) return false;
        if (state_ != State::Playing) {
            time_ = t;  // paused at this marker: the rest of the frame's markers are still ahead
            return false;
        }
    }
    return true;
}

void CutscenePlayer::ApplySpans(double at, bool atEnd) {
    if (spans_.empty()) return;
    const double end = duration();
    // An object with several spans is on when any of them holds.
    std::vector<std::pair<Ref<GameObject>, bool>> wanted;
    for (const ActivationSpan& s : spans_) {
        GameObject* target = s.target.Get();
        if (target == nullptr) continue;
        // With spans 0 to 2 and 2 to 5, only the second holds at 2. At the end of a timeline of
        // length 5 the atEnd case keeps it on, although 5 is excluded otherwise.
        const bool holds = s.start <= at && (at < s.end || (atEnd && s.end >= end));
        auto it = std::find_if(wanted.begin(), wanted.end(), [&](const auto& w) { return w.first.Get() == target; });
        if (it == wanted.end()) {
            wanted.emplace_back(target, holds);
        } else {
            it->second = it->second || holds;
        }
    }
    Ref<CutscenePlayer> self(this);
    const unsigned generation = generation_;
    // Works from the collected list, so each object is switched once and spans_ is not read while
    // outside code runs.
    for (const auto& [ref, on] : wanted) {
        if (GameObject* target = ref.Get()) target->SetActive(on);
        // Switching objects runs their steps, which may stop, jump or end this player.
        if (self.Get() == nullptr || generation != generation_ || !isActiveAndEnabled()) return;
    }
}

}  // namespace engine
