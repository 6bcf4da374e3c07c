/*
 * Handles the player's arrival at the goal in a fixed order: the base trigger's own response, the
 * teleport effect, the banking of treasures and the level run's goal. A missing effect, player or
 * treasure holder does not stop the goal from being reached.
 */
#include "game/level/ChangeSceneTrigger.h"

#include "engine/support/Log.h"
#include "engine/support/Math.h"
#include "game/level/GameplayManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerTreasureCollect.h"

namespace game {

using engine::Log;

void ChangeSceneTrigger::OnContactEnter(engine::Collider& other) {
    if (!PassesGate(other)) return;
    // Lets the code notice if the base handler destroyed this trigger, before any member is used.
    const engine::Ref<ChangeSceneTrigger> self = this;
    BaseTrigger::OnContactEnter(other);
    if (!self) return;

    PlayerManager* player = PlayerManager::Instance.Get();
    if (engine::GameObject* vfx = vfxTeleport.Get(); vfx != nullptr && player != nullptr) {
        // Parented to the player so that it follows; the zeroed local position then centres it
        // there.
        vfx->transform().SetParent(&player->transform(), false);
        vfx->transform().localPosition = engine::kVecZero;
        vfx->SetActive(true);
    }
    // Banked before the goal so the finish screen counts them.
    if (player != nullptr && player->playerTreasure) player->playerTreasure->OnHitCheckpointWithTreasure();
    else Log::Warning(gameObject().name + ": no player treasure holder to bank at the goal");

    if (GameplayManager* run = GameplayManager::Instance.Get()) run->ReachGoal();
    else Log::Error(gameObject().name + ": there is no level run to finish");
}

}  // namespace game
