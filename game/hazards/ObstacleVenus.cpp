/*
 * Extends the base hit with the plant's own reaction: the open shape gives way to the biting one,
 * then the player's model may be hidden.
 */
#include "game/hazards/ObstacleVenus.h"

#include "game/player/PlayerManager.h"
#include "game/player/PlayerModelController.h"

namespace game {

void ObstacleVenus::DamagePlayer() {
    DamageObject::DamagePlayer();
    if (engine::GameObject* open = venusOpen.Get()) open->SetActive(false);
    if (engine::GameObject* bite = venusBite.Get()) bite->SetActive(true);
    if (!disablePlayerModel) return;
    const PlayerManager* hub = PlayerManager::Instance.Get();
    // A missing hub or model just skips the hiding.
    if (PlayerModelController* model = hub != nullptr ? hub->playerModel.Get() : nullptr)
        model->gameObject().SetActive(false);
}

}  // namespace game
