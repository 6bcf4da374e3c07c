#pragma once
// The spider's look and sound as it spits a web; scenes bind OnShoot to its shooter's onShoot.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class SpiderWebShooter : public engine::Component {
public:
    static constexpr const char* kShootState = "Shoot";
    static constexpr float kShootCrossFade = 0.1f;  // normalized

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;  // its own, taken at creation

    void OnCreate() override;
    void OnShoot();
};

}  // namespace game
