/*
 * Each call looks its tween up again by id in the current world's system, so a handle never holds
 * a pointer that could dangle. An ended tween, or one from another world, is simply not found, and
 * the call does nothing.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/support/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

TweenState* TweenHandle::State() const {
    World* world = World::TryCurrent();
    if (world == nullptr || id_ == 0) return nullptr;
    TweenSystem* system = world->GetSystem<TweenSystem>();
    return system != nullptr ? system->Find(id_) : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenState* s = State()) s->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // An infinite delay would never pass, so it becomes 0 like a negative one.
    if (TweenState* s = State()) s->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (TweenState* s = State()) {
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
    if (TweenState* s = State()) s->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
    TweenState* s = State();
    // Starting turns the speed into seconds (10 units at speed 5 become 2), so the meaning of
    // duration can no longer change.
    if (s == nullptr || s->started) return *this;
    s->speedBased = speedBased;
    // Without a speed the tween would jump to its end at once (a patrol would teleport): it is
    // refused, and neither moves nor completes.
    if (speedBased && !(s->duration > 0.0f)) {
        Log::Warning("Tween: a speed-based tween needs a speed above 0; refused");
        // From here the lookup finds nothing, so setters chained after this have no effect.
        s->finished = true;
    }
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (TweenState* s = State()) s->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    // A state was found, so the world and its system both exist.
    if (TweenState* s = State()) World::Current().GetSystem<TweenSystem>()->Kill(*s, complete);
}

bool TweenHandle::IsActive() const { return State() != nullptr; }

}  // namespace engine
