/*
 * Steps animators and playbacks once per frame from two lists that keep the order of joining.
 * Leaving a list only empties the entry and raises a hole counter; the entry itself is erased at
 * the start of the next Animate. That split lets objects join or leave from inside the walk, since
 * no index shifts under it.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/support/Guard.h"
#include "engine/support/Time.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<AnimationSystem>()) return *existing;
    return *world.AddSystem(std::make_unique<AnimationSystem>());
}

void AnimationSystem::Add(Animator& animator) { animators_.emplace_back(&animator); }

// Blanks the entry instead of erasing it, because a clip event handler may switch an animator off
// while Animate is walking the list; erasing would shift the later entries and skip one. An
// animator that is not listed changes nothing.
void AnimationSystem::Remove(Animator& animator) {
    for (Ref<Animator>& ref : animators_)
        if (ref.Get() == &animator) {
            ref.Reset();
            ++holes_;
            return;
        }
}

std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& ref) { return ref.Get() != nullptr; }));
}

void AnimationSystem::AddPlayback(Component& component) {
    InterfaceRef<Playback> ref(&component);
    if (!ref) return;
    for (const InterfaceRef<Playback>& existing : playbacks_)
        if (existing.component() == &component) return;
    playbacks_.push_back(ref);
}

void AnimationSystem::RemovePlayback(const Component& component) {
    for (InterfaceRef<Playback>& ref : playbacks_)
        if (ref.component() == &component) {
            ref.Reset();
            ++playbackHoles_;
            return;
        }
}

std::size_t AnimationSystem::PlaybackCount() const {
    return static_cast<std::size_t>(std::count_if(playbacks_.begin(), playbacks_.end(),
                                                  [](const InterfaceRef<Playback>& ref) { return ref.Get() != nullptr; }));
}

void AnimationSystem::Animate() {
    // Compacting has to come before the walks, while no index into the lists is in use. A counter
    // of zero spares the scan.
    if (holes_ > 0) {
        std::erase_if(animators_, [](const Ref<Animator>& ref) { return ref.Get() == nullptr; });
        holes_ = 0;
    }
    if (playbackHoles_ > 0) {
        std::erase_if(playbacks_, [](const InterfaceRef<Playback>& ref) { return ref.Get() == nullptr; });
        playbackHoles_ = 0;
    }
    // Animators switched on during the walk start moving at the next frame.
    const std::size_t count = animators_.size();
    // Entries are fetched by index on each pass, since an Add during the walk can reallocate the
    // vector and would invalidate an iterator.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].Get();
        if (animator == nullptr || !animator->isActiveAndEnabled()) continue;
        // The try block sits inside the loop, so an animator that throws does not keep the later
        // ones from moving this frame.
        try {
            animator->Advance(Time::deltaTime, Time::unscaledDeltaTime);
        } catch (...) {
            ReportException("animator of \"" + animator->gameObject().name + "\"", std::current_exception());
        }
    }
    // Playbacks that start during the walk first move at the next frame, as animators do.
    const std::size_t playing = playbacks_.size();
    for (std::size_t i = 0; i < playing; ++i) {
        Playback* playback = playbacks_[i].Get();
        if (playback == nullptr) continue;
        Component* owner = playbacks_[i].component();
        if (!owner->isActiveAndEnabled()) continue;
        try {
            playback->AdvancePlayback(Time::deltaTime, Time::unscaledDeltaTime);
        } catch (...) {
            ReportException("playback of \"" + owner->gameObject().name + "\"", std::current_exception());
        }
    }
}

}  // namespace engine
