#pragma once
// A telegraphed strike from a pool: each activation marks a spot (on the player, in a box, or
// both), then a damaging collider stands there for a while, then the piece switches itself off.
// It lands where the player was at activation, not where the player is when it lands.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/hazards/SpawnType.h"

namespace game {

class ObstacleLava : public engine::Component {
public:
    engine::Ref<engine::GameObject> indicator;
    engine::Ref<engine::GameObject> obstacleCol;
    engine::Vec2 delayUntilEngage{0.0f, 0.0f};  // seconds from the warning to the strike
    engine::Vec2 delayLifetime{0.0f, 0.0f};     // seconds the collider stands
    bool disableIndicator = false;
    SpawnType spawnType = SpawnType::SPAWN_ON_PLAYER;
    engine::Ref<engine::GameObject> spawnPos;  // its scale is the box of random points
    float delayDestroy = 0.0f;                 // seconds from the strike's end to switching off
    engine::Event<> onSpawnIndicator;
    engine::Event<> onEngageCollider;
    engine::Event<> onFinishLifetime;
    engine::Event<> onDelayDestroy;
    engine::Ref<engine::GameObject> player;  // taken at the first activation

    void OnActivated() override;
    void OnFirstFrame() override;

    // Places the indicator by spawnType and starts the strike.
    void InitSpawn();
    void SpawnOnPlayer();
    void SpawnOnRandom();
    void SpawnOnPlayerAndRandom();
    void SpawnObstacle();

private:
    void TakePlayer();
    // False, with a log line, when a placement on the player has no player.
    bool HasPlayer() const;
    // False, with a log line, when a box placement has no box.
    bool HasSpawnBox() const;
    engine::Routine StrikeRoutine();
};

}  // namespace game
