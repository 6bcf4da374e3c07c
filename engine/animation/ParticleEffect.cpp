/*
 * Counts game time for an effect and ends or wraps it at its length. Play joins the
 * AnimationSystem, whose AdvancePlayback calls move time_ until Stop leaves it again.
 */
#include "engine/animation/ParticleEffect.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/support/Log.h"

namespace engine {

float ParticleEffect::Length() const { return std::isfinite(duration) && duration > 0.0f ? duration : 0.0f; }

void ParticleEffect::Play() {
    if (!isActiveAndEnabled()) {
        if (!warnedInactive_)
            Log::Warning("ParticleEffect on \"" + gameObject().name + "\" is switched off; it does not play");
        // Stays set for the component's life, so only the first refusal is logged.
        warnedInactive_ = true;
        return;
    }
    time_ = 0.0f;
    ++playCount_;
    // A restart while playing keeps the existing entry instead of adding a second one.
    if (!playing_) AnimationSystem::Of(World::Current()).AddPlayback(*this);
    playing_ = true;
}

void ParticleEffect::Stop() {
    if (!playing_) return;
    playing_ = false;
    time_ = 0.0f;
    if (World* world = World::TryCurrent())
        if (auto* system = world->GetSystem<AnimationSystem>()) system->RemovePlayback(*this);
}

void ParticleEffect::OnActivated() {
    if (playOnActivation) Play();
}

void ParticleEffect::OnDeactivated() { Stop(); }

void ParticleEffect::AdvancePlayback(float gameDelta, float /*realDelta*/) {
    if (!playing_) return;
    const float length = Length();
    time_ += gameDelta;
    // With a length of 2, a time of 1.75 plus a step of 0.5 wraps to 0.25.
    if (loop) {
        // A looping effect without a length simply plays on.
        if (length > 0.0f) time_ = std::fmod(time_, length);
        return;
    }
    if (time_ >= length) Stop();
}

}  // namespace engine
