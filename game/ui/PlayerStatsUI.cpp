/*
 * Writes GameManager's death total into the text element, or logs which of the two is missing.
 * Later deaths show after another SetStatsUI call.
 */
#include "game/ui/PlayerStatsUI.h"

#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"

namespace game {

void PlayerStatsUI::SetStatsUI() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr || !totalDeathText) {
        engine::Log::Error(std::string("PlayerStatsUI: cannot show the total deaths: no ") +
                           (gm == nullptr ? "GameManager" : "text element"));
        return;
    }
    totalDeathText->text = engine::Format("Total Mati: {0}", gm->totalDeath);
}

}  // namespace game
