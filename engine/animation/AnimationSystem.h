#pragma once
// Advances every switched-on animator in the frame's animation phase, in the order they were
// switched on, then every playing playback (cutscene players, particle effects) in the order
// they started. Both join and leave it themselves.
#include <vector>

#include "engine/animation/Playback.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class Animator;

class AnimationSystem : public WorldSystem {
public:
    // The world's animation system, added when it has none yet.
    static AnimationSystem& Of(World& world);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t Count() const;

    // `component` is the playback's own component; a second Add of the same one is ignored.
    void AddPlayback(Component& component);
    void RemovePlayback(const Component& component);
    std::size_t PlaybackCount() const;

    void Animate() override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<InterfaceRef<Playback>> playbacks_;
    std::size_t holes_ = 0;
    std::size_t playbackHoles_ = 0;
};

}  // namespace engine
