#pragma once
// A ghost that flies straight at the player once they come within checkRange, without
// turning, and never gives up; lifeTime seconds after its first frame it switches itself off,
// chase or no chase.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/core/records/HostileSo.h"
#include "game/player/PlayerManager.h"

namespace game {

class HOSTILEDeadFollow : public engine::Component {
public:
    const HostileSo* hostileData = nullptr;  // replaces checkRange and moveSpeed at the first frame
    engine::Ref<PlayerManager> player;       // the scene's hub when left empty
    float lifeTime = 4.0f;                   // seconds of game time from the first frame
    float checkRange = 5.0f;                 // units
    float moveSpeed = 8.0f;                  // units per second
    bool isChasing = false;
    float distanceToPlayer = 0.0f;
    engine::Ref<engine::GameObject> targetPlayer;

    void OnFirstFrame() override;
    void Tick() override;

private:
    engine::Routine LifeTimeRoutine(float seconds);
};

}  // namespace game
