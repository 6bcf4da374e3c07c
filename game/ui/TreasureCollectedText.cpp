/*
 * Counts the ids in GameManager's treasure collection on each activation and passes the formatted
 * number to the binding found at creation; if either is missing, it logs an error and leaves the
 * text alone.
 */
#include "game/ui/TreasureCollectedText.h"

#include "engine/core/GameObject.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/ui/StatTextArgument.h"

namespace game {

void TreasureCollectedText::OnCreate() { treasureCollectedTextLoc = gameObject().GetComponent<engine::LocalizedText>(); }

void TreasureCollectedText::OnActivated() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr || !treasureCollectedTextLoc) {
        engine::Log::Error(std::string("TreasureCollectedText: cannot show the treasures: no ") +
                           (gm == nullptr ? "GameManager" : "localized text binding"));
        return;
    }
    treasureCollectedString = engine::Format("{0:N0}", static_cast<std::int64_t>(gm->collectedTreasuresId.size()));
    // The localized entry has to use this exact member name to receive the count.
    SetStatArgument(*treasureCollectedTextLoc, "treasureCollectedString", treasureCollectedString);
}

}  // namespace game
