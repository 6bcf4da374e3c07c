#pragma once
// A creature that fires pooled bullets at the player: one shot, then a drawn pause, then the
// next on the first frame it may shoot again. With useShootRange it shoots only while the
// player is within shootRange (leaving the range lets the next entry shoot at once). It may
// turn toward the player, start its bullets at random points of a box, and make them home in.
// Switched off, it destroys its whole pool.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/core/records/HostileSo.h"

namespace game {

class HOSTILEShooter : public engine::Component {
public:
    bool useShootRange = false;
    bool useShootLookAtTarget = false;  // faces the player about the vertical axis while it may shoot
    bool useRandomSpawnPoint = false;
    bool useBulletHoming = false;
    float shootRange = 10.0f;                    // units; a player at exactly this distance is in range
    engine::Vec2 bulletSpeed{5.0f, 5.0f};        // units per second, drawn per bullet, both ends included
    engine::Vec2 shootDelay{0.0f, 0.0f};         // seconds of game time, drawn after each shot
    const HostileSo* hostileData = nullptr;      // its checkRange replaces shootRange at the first frame
    engine::Ref<engine::GameObject> bulletParent;  // the pool
    engine::Prefab bulletTemplate;
    engine::Ref<engine::GameObject> bulletSpawnPoint;
    engine::Ref<engine::GameObject> bulletSpawnPointRandomArea;  // its scale is the box's size
    bool isShooting = false;
    engine::Ref<engine::GameObject> targetPlayer;  // taken at the first frame
    engine::Event<> onShoot;

    void OnFirstFrame() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

private:
    void CheckDistance();
    void TryShoot();
    // What a shot needs and lacks (the player it aims at, the pool, the template), logged once.
    bool CanShoot();
    engine::Routine ShotRoutine();

    bool reportedCannotShoot_ = false;
};

}  // namespace game
