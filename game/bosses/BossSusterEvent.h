#pragma once
// The Suster model's relay: its knife-throw clips call "ThrowKnife" at the frame the knife
// leaves the hand. The knife of the current phase comes from a pool under knifeParent.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/support/Math.h"
#include "game/bosses/AnimationEvent.h"
#include "game/bosses/BossSusterController.h"

namespace game::Velkarino {

class BossSusterEvent : public AnimationEvent {
public:
    engine::Ref<BossSusterController> susterBossController;
    engine::Prefab currentPhaseKnifeThrowTemplate;  // set by the Suster as each phase is applied
    engine::Ref<engine::GameObject> knifeParent;    // the knives' pool
    engine::Ref<engine::GameObject> knifeSpawnPoint;  // the hand
    engine::Vec2 spawnKnifeAngleOffset{0.0f, 0.0f};   // degrees of yaw off the line to the player

    // One knife from the pool, at the hand, level, turned toward the player plus a random offset.
    // Without a template, pool, hand or controller it is logged and no knife is thrown.
    void ThrowKnife();

    const engine::AnimationEventTable& AnimationEvents() const override;
};

}  // namespace game::Velkarino
