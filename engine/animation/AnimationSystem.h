#pragma once
// Advances every switched-on animator in the frame's animation phase, in the order they were
// switched on. Animators join and leave it themselves.
#include <vector>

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

    void Animate() override;

private:
    std::vector<Ref<Animator>> animators_;
    std::size_t holes_ = 0;
};

}  // namespace engine
