#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/support/Time.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"

namespace engine {
namespace {

// Ids run across worlds, so a handle kept from an earlier world finds nothing.
std::uint64_t g_nextTweenId = 1;

bool ObjectDoomed(const GameObject& go) {
    for (const Transform* t = &go.transform(); t != nullptr; t = t->parent())
        if (t->gameObject().IsDestroyPending()) return true;
    return false;
}

// Where the last loop leaves the value: a yoyo with an even number of legs ends back at the start.
float FinalProgress(const TweenState& tween) {
    if (tween.loopType == LoopType::Yoyo && tween.loops > 0 && tween.loops % 2 == 0) return 0.0f;
    return 1.0f;
}

}  // namespace

TweenSystem& TweenSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<TweenSystem>()) return *existing;
    return *world.AddSystem(std::make_unique<TweenSystem>());
}

TweenState& TweenSystem::Add(std::unique_ptr<TweenDriver> driver, Object* target, float duration) {
    auto tween = std::make_unique<TweenState>();
    tween->id = g_nextTweenId++;
    tween->driver = std::move(driver);
    tween->target = target;
    tween->hasTarget = target != nullptr;
    tween->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    tweens_.push_back(std::move(tween));
    return *tweens_.back();
}

TweenState* TweenSystem::Find(std::uint64_t id) {
    if (id == 0) return nullptr;
    for (auto& t : tweens_)
        if (t->id == id) return t->finished ? nullptr : t.get();
    return nullptr;
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished && !TargetGone(*t); }));
}

bool TweenSystem::TargetGone(const TweenState& tween) {
    if (!tween.hasTarget) return false;
    Object* target = tween.target.Get();
    // An object whose destruction is under way counts as gone: it gets no more writes and no completion.
    if (target == nullptr || target->IsDestroyPending()) return true;
    if (auto* go = dynamic_cast<GameObject*>(target)) return ObjectDoomed(*go);
    if (auto* c = dynamic_cast<Component*>(target)) return ObjectDoomed(c->gameObject());
    return false;
}

void TweenSystem::Start(TweenState& tween) {
    tween.started = true;
    if (!Guarded("tween start", [&] { tween.driver->Begin(); })) {
        tween.finished = true;
        return;
    }
    if (tween.speedBased) {
        // SetSpeedBased refuses a speed of 0 or less; the duration was made finite at creation.
        const float length = tween.driver->Distance() / tween.duration;
        tween.duration = std::isfinite(length) ? length : 0.0f;
    }
}

void TweenSystem::Apply(TweenState& tween, float progress) {
    const float k = EaseValue(tween.ease, progress);
    // A throwing setter would throw again every frame: it ends its tween.
    if (!Guarded("tween", [&] { tween.driver->Apply(k); })) tween.finished = true;
}

bool TweenSystem::Advance(TweenState& tween, double played) {
    const double length = tween.duration;
    const bool forever = tween.loops < 0;
    if (length <= 0.0) {
        Apply(tween, forever ? 1.0f : FinalProgress(tween));
        return !forever;
    }
    if (!forever && played >= length * tween.loops) {
        Apply(tween, FinalProgress(tween));
        return true;
    }
    const double loop = std::floor(played / length);
    float progress = static_cast<float>((played - loop * length) / length);
    if (tween.loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) progress = 1.0f - progress;
    Apply(tween, progress);
    return false;
}

void TweenSystem::Complete(TweenState& tween) {
    tween.finished = true;
    std::function<void()> callback = std::move(tween.onComplete);
    tween.onComplete = nullptr;
    if (callback) Guarded("tween completion", callback);
}

void TweenSystem::Kill(TweenState& tween, bool complete) {
    if (tween.finished) return;
    if (!complete || TargetGone(tween)) {
        tween.finished = true;
        return;
    }
    if (!tween.started) Start(tween);
    if (tween.finished) return;
    Apply(tween, FinalProgress(tween));
    if (!tween.finished) Complete(tween);
}

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
    int killed = 0;
    // Tweens that a completion starts on the same target are left running.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (tween.finished || !tween.hasTarget || tween.target.Get() != &target) continue;
        Kill(tween, complete);
        ++killed;
    }
    return killed;
}

void TweenSystem::UpdateTweens() {
    if (updating_) return;
    updating_ = true;
    // Tweens made during this update (by a completion, say) first move at the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (tween.finished) continue;
        if (TargetGone(tween)) {
            tween.finished = true;
            continue;
        }
        tween.elapsed += tween.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        if (tween.elapsed < tween.delay) continue;
        if (!tween.started) Start(tween);
        if (tween.finished) continue;
        if (Advance(tween, tween.elapsed - tween.delay) && !tween.finished) Complete(tween);
    }
    updating_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<TweenState>& t) { return t->finished; });
}

}  // namespace engine
