/*
 * Fills one gallery spot from a treasure record. Initialize looks up the banked state once, and
 * that decides whether a model is built and which name ShowName writes; a null record or an
 * unbanked treasure returns early with the placeholder name.
 */
#include "game/level/TreasureSpotPoint.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Prefabs.h"
#include "engine/support/Log.h"
#include "game/level/TreasureBanked.h"

namespace game {

using engine::Log;

void TreasureSpotPoint::Initialize(const TreasureSo* treasure) {
    treasureSo = treasure;
    if (treasure == nullptr) {
        Log::Warning("TreasureSpotPoint on " + gameObject().name + ": no treasure record; shown as unknown");
        isTreasureCollected = false;
        ShowName(kUnknownName);
        return;
    }
    isTreasureCollected = IsTreasureBanked(*treasure);
    if (!isTreasureCollected) {
        ShowName(kUnknownName);
        return;
    }
    const engine::Prefab* model = engine::Prefabs::Find(treasure->treasureModel);
    // An unknown model name costs only the model: the code falls through to ShowName, so the
    // banked treasure still gets its name.
    if (model == nullptr) {
        Log::Warning("TreasureSpotPoint: treasure \"" + treasure->id + "\" names no known model \"" +
                     treasure->treasureModel + "\"; only its name is shown");
    } else {
        engine::GameObject* parent = treasureModelParent.Get();
        // With no parent set, the model hangs under the spot itself.
        engine::Instantiate(*model, parent != nullptr ? parent : &gameObject());
    }
    ShowName(treasure->Name());
}

void TreasureSpotPoint::ShowName(const std::string& name) {
    if (engine::Text* text = treasureNameText.Get()) text->text = name;
    else Log::Warning("TreasureSpotPoint on " + gameObject().name + ": no name text for \"" + name + "\"");
}

}  // namespace game
