#pragma once
// Plays a cutscene's timeline on game time: markers that call their action when playback
// reaches them, and activation spans that keep an object switched on from their start to their
// end and off outside it. Scene builders fill the timeline with AddMarker and
// AddActivationSpan; markers usually call hooks of the cutscene's own components.
//
// Playback: Play starts (or resumes after Pause), Stop ends it and rewinds, and the end of the
// timeline stops it too; both raise `stopped`. Setting the time jumps: the spans are applied at
// the new time at once, markers passed over by the jump never fire, and playback goes on from
// there (a marker standing exactly at the new time is still ahead and fires). Switching the
// player off stops it quietly; with playOnActivation it plays from the start when switched on.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Playback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine {

struct CutsceneMarker {
    float time = 0.0f;
    std::string name;
    std::function<void()> action;  // may be empty: `markerReached` still hears it
};

struct ActivationSpan {
    Ref<GameObject> target;
    float start = 0.0f;
    float end = 0.0f;  // the span holds from start up to, not including, end
};

class CutscenePlayer : public Component, public Playback {
public:
    enum class State { Stopped, Playing, Paused };

    bool playOnActivation = true;
    bool loop = false;  // at the end, start over instead of stopping

    Event<> stopped;
    // Each marker as it fires, after its action.
    Event<const std::string&> markerReached;

    // Markers fire in time order; two at the same time fire in the order they were added.
    void AddMarker(float time, std::string name, std::function<void()> action = {});
    void AddActivationSpan(GameObject* target, float start, float end);
    // The timeline's length: at least the last marker or span end. Bad values are logged and ignored.
    void SetDuration(float seconds);
    float duration() const;

    void Play();
    void Pause();
    void Stop();
    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }

    double time() const { return time_; }
    // The jump. Held within [0, duration]; a value that is no number is refused with a log line.
    void SetTime(double seconds);

    const std::vector<CutsceneMarker>& markers() const { return markers_; }
    const std::vector<ActivationSpan>& spans() const { return spans_; }

    void OnActivated() override;
    void OnDeactivated() override;
    void AdvancePlayback(float gameDelta, float realDelta) override;

private:
    void ApplySpans(double at, bool atEnd);
    // Fires the markers in [from, to] (or (from, to]); false once a marker's action moved the
    // playback on (stopped, paused, jumped) or ended the player.
    bool FireMarkers(double from, double to, bool includeFrom);
    void Join();
    void Leave();
    void End();

    std::vector<CutsceneMarker> markers_;
    std::vector<ActivationSpan> spans_;
    float length_ = 0.0f;
    State state_ = State::Stopped;
    double time_ = 0.0;
    bool markersAtTimeAhead_ = true;  // playback has not yet passed the markers standing at time_
    unsigned generation_ = 0;         // counts starts, stops and jumps, so a marker can tell
    bool joined_ = false;
};

}  // namespace engine
