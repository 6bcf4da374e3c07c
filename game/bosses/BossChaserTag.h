#pragma once
// Marks a chasing ghost of the chase level: it registers with the level's manager at its first
// frame, and at the finish plays one of the death states of the manager's controller and loses
// what makes it move, kill and trigger; its model stays where it stopped.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavAgent.h"
#include "game/hazards/ChasingGhost.h"
#include "game/hazards/DamageObject.h"
#include "game/player/BaseTrigger.h"

namespace game {

class BossChaserTag : public engine::Component {
public:
    static constexpr const char* kDeadStateFormat = "Dead {0}";
    static constexpr int kDeadStateCount = 3;  // "Dead 1" to "Dead 3"
    static constexpr float kDeathCrossFade = 0.1f;  // normalized

    // All taken from the ghost's own object at creation (the animator also from its children).
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<DamageObject> damageObject;
    engine::Ref<BaseTrigger> baseTrigger;
    engine::Ref<ChasingGhost> chasingGhost;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDeath();
};

}  // namespace game
