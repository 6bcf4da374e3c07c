/*
 * Plays a strike in timed stages: warning, standing collider, closing delay, switch-off.
 * Activation finds the player and picks a placement by spawnType; the placements end in
 * SpawnObstacle, which starts StrikeRoutine. The indicator carries the position between the two
 * halves: placement moves it, and the routine later puts the collider where it stands.
 */
#include "game/hazards/ObstacleLava.h"

#include <exception>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/support/Log.h"
#include "game/services/PlayerLocator.h"
#include "game/services/UtilityCode.h"

namespace game {

void ObstacleLava::TakePlayer() {
    // A player once found is kept; while there is none, each activation looks again.
    if (!player) player = FindPlayerObject();
}

void ObstacleLava::OnFirstFrame() { TakePlayer(); }

void ObstacleLava::OnActivated() {
    // An exception from the lookup or the placement ends as a log line that names the piece.
    try {
        TakePlayer();
        InitSpawn();
    } catch (const std::exception& e) {
        engine::Log::Error("ObstacleLava on \"" + gameObject().name + "\": " + e.what());
    }
}

void ObstacleLava::InitSpawn() {
    switch (spawnType) {
        case SpawnType::SPAWN_ON_PLAYER: SpawnOnPlayer(); break;
        case SpawnType::SPAWN_ON_RANDOM_AREA: SpawnOnRandom(); break;
        case SpawnType::SPAWN_ON_PLAYER_AND_RANDOM_AREA: SpawnOnPlayerAndRandom(); break;
        // No placement: the strike lands wherever the indicator already stands.
        case SpawnType::NONE: SpawnObstacle(); break;
    }
}

bool ObstacleLava::HasPlayer() const {
    if (player) return true;
    engine::Log::Error("ObstacleLava on \"" + gameObject().name + "\": no player to strike at; no strike this time");
    return false;
}

bool ObstacleLava::HasSpawnBox() const {
    if (spawnPos) return true;
    engine::Log::Error("ObstacleLava on \"" + gameObject().name + "\": no spawnPos for a random strike; it does not strike");
    return false;
}

void ObstacleLava::SpawnOnPlayer() {
    if (!HasPlayer()) return;
    if (engine::GameObject* mark = indicator.Get()) mark->transform().SetPosition(player->transform().position());
    SpawnObstacle();
}

void ObstacleLava::SpawnOnRandom() {
    if (!HasSpawnBox()) return;
    if (engine::GameObject* mark = indicator.Get())
        mark->transform().SetPosition(UtilityCode::RandomPointInBox(spawnPos->transform()));
    SpawnObstacle();
}

void ObstacleLava::SpawnOnPlayerAndRandom() {
    // Both checks come before any move, so a strike that is called off leaves piece and indicator
    // in place.
    if (!HasPlayer() || !HasSpawnBox()) return;
    // The piece goes to the player, but the strike lands at the indicator's random point. The
    // piece moves first, since moving it afterwards would drag along an indicator attached to it.
    transform().SetPosition(player->transform().position());
    if (engine::GameObject* mark = indicator.Get())
        mark->transform().SetPosition(UtilityCode::RandomPointInBox(spawnPos->transform()));
    SpawnObstacle();
}

void ObstacleLava::SpawnObstacle() {
    // The indicator is required because the collider takes its position from it.
    if (!indicator) {
        engine::Log::Error("ObstacleLava on \"" + gameObject().name + "\": no indicator to warn with; no strike this time");
        return;
    }
    engine::StartRoutine(*this, StrikeRoutine());
}

// With drawn waits of 1 and 2 seconds and a delayDestroy of 0.5, the collider stands from second 1
// to second 3 and the piece switches off at 3.5.
engine::Routine ObstacleLava::StrikeRoutine() {
    // A piece switched off mid-strike comes back from its pool with the collider still on.
    if (engine::GameObject* col = obstacleCol.Get()) col->SetActive(false);
    if (engine::GameObject* mark = indicator.Get()) mark->SetActive(true);
    onSpawnIndicator.Invoke();
    const float engage = UtilityCode::GetRandomNumberVector2(delayUntilEngage);
    co_await engine::WaitSeconds{engage};

    engine::GameObject* strike = obstacleCol.Get();
    if (engine::GameObject* mark = indicator.Get()) {
        // Position first, then activation below, so the collider does not appear at the place of
        // its last strike.
        if (strike != nullptr) strike->transform().SetPosition(mark->transform().position());
        if (disableIndicator) mark->SetActive(false);
    }
    if (strike != nullptr) strike->SetActive(true);
    onEngageCollider.Invoke();
    const float standing = UtilityCode::GetRandomNumberVector2(delayLifetime);
    co_await engine::WaitSeconds{standing};

    if (engine::GameObject* col = obstacleCol.Get()) col->SetActive(false);
    onFinishLifetime.Invoke();
    const float ending = delayDestroy;
    co_await engine::WaitSeconds{ending};

    onDelayDestroy.Invoke();
    // Comes last, after the listeners of onDelayDestroy have run on a piece that is still active.
    gameObject().SetActive(false);
}

}  // namespace game
