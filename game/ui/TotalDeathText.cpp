/*
 * Formats GameManager's death total on each activation and passes it to the binding found at
 * creation; if either is missing, it logs an error and leaves the text alone.
 */
#include "game/ui/TotalDeathText.h"

#include "engine/core/GameObject.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/ui/StatTextArgument.h"

namespace game {

void TotalDeathText::OnCreate() { totalDeathLoc = gameObject().GetComponent<engine::LocalizedText>(); }

void TotalDeathText::OnActivated() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr || !totalDeathLoc) {
        engine::Log::Error(std::string("TotalDeathText: cannot show the total deaths: no ") +
                           (gm == nullptr ? "GameManager" : "localized text binding"));
        return;
    }
    totalDeathString = engine::Format("{0:N0}", gm->totalDeath);
    // The localized entry has to use this exact member name to receive the value.
    SetStatArgument(*totalDeathLoc, "totalDeathString", totalDeathString);
}

}  // namespace game
